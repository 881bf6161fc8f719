#pragma once

#include <SDL.h>

#include <memory>

#include "runtime/geometry.h"

namespace platform {

// With GL on the processors under X, a swap copies the whole picture into the window. A picture
// mended in the back buffer needs only the parts that changed copied there, and the back buffer
// keeps what it holds for as long as it is not swapped, and its size does not change.
class SubBufferCopy {
 public:
  // Null where this cannot be done, or where it would not pay: a graphics card fills pixels for
  // next to nothing, and its copies may not wait for the screen.
  static std::unique_ptr<SubBufferCopy> find(SDL_Window* window, SDL_Renderer* renderer);

  // The window's size as the X server has it, which the driver sizes the back buffer by at a swap,
  // and which SDL learns a moment later.
  SDL_Rect size() const;
  // That part of the back buffer, in pixels from the top left, into the window. Each copy waits
  // on the display, which costs more than the pixels: one around all that changed costs least.
  // False if the window had changed size under it, so that the copy was refused.
  bool copy(const rt::Rect& part, int height);

 private:
  struct X;

  explicit SubBufferCopy(std::unique_ptr<X> x);

  std::unique_ptr<X, void (*)(X*)> x_;
};

}  // namespace platform
