#pragma once

#include <memory>

#include "platform/painter.h"
#include "runtime/stage.h"

namespace platform {

// The game's one window, with the stage stretched over all of it.
class Window {
 public:
  struct Options {
    rt::Resolution size{1200, 720};
    bool fullscreen = false;
  };

  // Throws if there is no display.
  Window(const rt::Art& art, const Options& options);

  // In the units of the mouse, which on a high-density screen are larger than its pixels.
  rt::Resolution size() const;
  void show(const rt::Stage& stage);
  void forgetTextures() { painter_.forgetTextures(); }
  float screenfuls() const { return painter_.screenfuls(); }

 private:
  struct Video {
    Video();
    ~Video() { SDL_Quit(); }
  };

  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;
  Painter painter_;
  rt::DrawList picture_;
};

}  // namespace platform
