#include "platform/sdl/input.h"

namespace platform {

void Input::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return handleMouse(event);
    case SDL_FINGERMOTION:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP: return handleFinger(event.tfinger);
    case SDL_KEYDOWN: return handleKey(event.key);
    case SDL_WINDOWEVENT: return handleWindow(event.window);
    case SDL_DISPLAYEVENT: return handleDisplay(event.display);
    case SDL_APP_WILLENTERBACKGROUND: return setState(false, false);
    case SDL_APP_DIDENTERFOREGROUND: return setState(true, true);
    case SDL_QUIT: return stage_.device().quit();
  }
}

// SDL repeats each touch as a mouse event, which would make it count twice.
void Input::handleMouse(const SDL_Event& event) {
  rt::Pointer& pointer = stage_.pointer();
  if (event.type == SDL_MOUSEMOTION) {
    const SDL_MouseMotionEvent& motion = event.motion;
    if (motion.which != SDL_TOUCH_MOUSEID) pointer.move(atWindow(motion.x, motion.y));
    return;
  }
  const SDL_MouseButtonEvent& button = event.button;
  if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
  if (event.type == SDL_MOUSEBUTTONDOWN)
    pointer.press(atWindow(button.x, button.y));
  else
    pointer.release();
}

// The newest finger is the pointer. Children hold a tablet with a thumb on the glass, and that
// thumb must neither block a tap nor tug at what is being carried.
void Input::handleFinger(const SDL_TouchFingerEvent& event) {
  const std::pair finger{event.touchId, event.fingerId};
  const rt::Point at = atShare(event.x, event.y);
  if (event.type == SDL_FINGERDOWN) {
    leadingFinger_ = finger;
    stage_.pointer().press(at);
  } else if (leadingFinger_ == finger && event.type == SDL_FINGERMOTION) {
    stage_.pointer().move(at);
  } else if (leadingFinger_ == finger) {
    leadingFinger_.reset();
    stage_.pointer().release();
  }
}

void Input::handleKey(const SDL_KeyboardEvent& event) {
  if (event.repeat) return;
  const bool isBack = event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_AC_BACK;
  const bool unclaimed = stage_.keyDown(isBack ? rt::KeyCode::Back : rt::KeyCode::Other);
  if (isBack && unclaimed) stage_.device().quit();
}

void Input::handleWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return setState(shown_, true);
    case SDL_WINDOWEVENT_FOCUS_LOST: return setState(shown_, false);
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED: return setState(false, focused_);
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: return setState(true, focused_);
  }
}

void Input::handleDisplay(const SDL_DisplayEvent& event) {
  if (event.event != SDL_DISPLAYEVENT_ORIENTATION) return;
  using enum rt::Orientation;
  switch (event.data1) {
    case SDL_ORIENTATION_PORTRAIT: stage_.changeOrientation(Default); break;
    case SDL_ORIENTATION_PORTRAIT_FLIPPED: stage_.changeOrientation(UpsideDown); break;
    case SDL_ORIENTATION_LANDSCAPE: stage_.changeOrientation(RotatedRight); break;
    case SDL_ORIENTATION_LANDSCAPE_FLIPPED: stage_.changeOrientation(RotatedLeft); break;
  }
}

void Input::setState(bool shown, bool focused) {
  const bool wasActive = active();
  shown_ = shown;
  focused_ = focused;
  if (active() && !wasActive) stage_.activate();
  if (!active() && wasActive) stage_.deactivate();
}

rt::Point Input::atShare(float x, float y) const {
  const rt::Rect& view = stage_.view;
  return {view.x + x * view.w, view.y + y * view.h};
}

rt::Point Input::atWindow(int x, int y) const {
  const auto [width, height] = stage_.device().screenResolution();
  return atShare((x + 0.5f) / width, (y + 0.5f) / height);
}

}  // namespace platform
