#pragma once

#include <chrono>

#include "game/level/level.h"
#include "platform/windowless_device.h"
#include "runtime/stage.h"

namespace play {

// The real host, module and art on a windowless device, and a finger to play them with.
// Whatever it cannot do, it throws.
class Player {
 public:
  // Starts at the preloader; offline, unless it is given other advertising.
  explicit Player(std::uint32_t seed = 1, rt::Advertising* ads = nullptr);

  platform::WindowlessDevice device;
  rt::Stage stage;
  std::function<void()> onTick;
  // The time spent inside the stage, on ticks and taps.
  std::chrono::nanoseconds busy{};

  // Waits until the preloader's start button takes a tap.
  void waitForStart();
  // Waits for the start button and taps it.
  void startGame();
  // Starts the game and enters that level, before its first tick.
  void startLevel(int number);

  void tick(int count = 1);
  // Returns the ticks that it took.
  int waitUntil(const std::function<bool()>& done, int limit = 3000);

  game::Skollo* title() const;
  // The class of the screen that shows; "Container_Skollo" has no art, so a level gives its own.
  std::string screen() const;
  game::Level* level() const;  // null when none runs
  template <class L>
  L& levelAs() const {
    return dynamic_cast<L&>(*level());
  }

  // A path's first name may lie at any depth of the stage; the topmost one counts.
  rt::Clip* find(std::string_view path) const;
  rt::Clip& get(std::string_view path) const;
  // The point nearest its middle at which a press names that clip.
  rt::Point spotOn(const rt::Clip& clip);

  // Press and release; no time passes. Returns the name of what was pressed.
  std::string tap(rt::Point at);
  std::string tap(std::string_view path) { return tap(spotOn(get(path))); }
  void back() { stage.keyDown(rt::KeyCode::Back); }

  std::vector<std::string> errors() const;
  // The asset classes played since the last call.
  std::vector<std::string> heard();

 private:
  std::size_t heard_ = 0;
};

// Loaded once.
const rt::Art& art();

}  // namespace play
