#pragma once

#include <SDL.h>

#include <optional>

#include "runtime/stage.h"

namespace platform {

// Tells a stage what SDL's events mean: presses, the back key, activation and orientation.
class Input {
 public:
  explicit Input(rt::Stage& stage) : stage_(stage) {}

  void handle(const SDL_Event& event);

  // Whether any of the window can be seen.
  bool shown() const { return shown_; }
  bool active() const { return shown_ && focused_; }

 private:
  void handleMouse(const SDL_Event& event);
  void handleFinger(const SDL_TouchFingerEvent& event);
  void handleKey(const SDL_KeyboardEvent& event);
  void handleWindow(const SDL_WindowEvent& event);
  void handleDisplay(const SDL_DisplayEvent& event);
  void setState(bool shown, bool focused);

  // Both ways from the screen to the stage: by shares of its sides, and by window coordinates.
  rt::Point atShare(float x, float y) const;
  rt::Point atWindow(int x, int y) const;

  rt::Stage& stage_;
  std::optional<std::pair<SDL_TouchID, SDL_FingerID>> leadingFinger_;
  bool shown_ = true, focused_ = true;
};

}  // namespace platform
