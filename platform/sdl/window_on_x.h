#pragma once

#include <SDL.h>

#include <functional>
#include <memory>

namespace platform {

// The game's window as the X server has it, through the copy of Xlib that SDL has loaded, so that
// the game links to no more.
class WindowOnX {
 public:
  // Null where the window is not on an X server.
  static std::unique_ptr<WindowOnX> find(SDL_Window* window);
  ~WindowOnX();

  // The server has a new size first, and SDL hears of it a moment later.
  SDL_Rect size() const;
  // Xlib's `Display*` and the window's id.
  void* display() const { return display_; }
  unsigned long id() const { return id_; }
  // Runs `request`; false if the server refused it, which unheeded would end the program. The
  // request must wait for the server's answer.
  bool accepts(const std::function<void()>& request) const;

 private:
  using Geometry = int (*)(void*, unsigned long, unsigned long*, int*, int*, unsigned*, unsigned*,
                           unsigned*, unsigned*);
  using ErrorHandler = int (*)(void*, void*);
  using SetErrorHandler = ErrorHandler (*)(ErrorHandler);

  WindowOnX(void* library, void* display, unsigned long id)
      : library_(library), display_(display), id_(id) {}

  void* library_;
  void* display_;
  unsigned long id_;
  Geometry geometry_ = nullptr;
  SetErrorHandler setErrorHandler_ = nullptr;
};

}  // namespace platform
