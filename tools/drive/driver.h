#pragma once

#include "host/main_class.h"
#include "platform/windowless_device.h"
#include "runtime/stage.h"
#include "tools/camera/camera.h"
#include "tools/drive/tree.h"

namespace tools {

// The real host, module and art on a windowless device, worked by one line of text at a time.
class Driver {
 public:
  Driver(rt::Resolution screen, std::uint32_t seed);

  // Goes from the preloader into a level, and stops before that level's first tick.
  void startAtLevel(int level);
  // A command that cannot be carried out is answered with an error.
  Json answer(const std::string& line);

 private:
  // What goes wrong in the game is written to stderr too, as the real program does.
  struct Device : platform::WindowlessDevice {
    explicit Device(rt::Resolution screen) { resolution = screen; }
    void reportError(const std::string& message) override;
  };

  Json carryOut(const std::string& line);
  Json tick(long count);
  Json takeLog();
  void shoot(const std::string& file);

  const rt::Art art_ = platform::loadArt();
  Device device_;
  rt::Stage stage_;
  host::MainClass& host_;
  std::optional<Camera> camera_;
  long ticks_ = 0;
};

}  // namespace tools
