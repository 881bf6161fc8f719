#pragma once

#include <SDL.h>

#include <memory>

#include "platform/sdl/window_on_x.h"
#include "runtime/geometry.h"

namespace platform {

// With GL on the processors under X, a swap copies the whole picture into the window. A picture
// mended in the back buffer needs only the parts that changed copied there, and the back buffer
// keeps what it holds for as long as it is not swapped, and its size does not change.
class SubBufferCopy {
 public:
  // Null where this cannot be done, or where it would not pay: a graphics card fills pixels for
  // next to nothing, and its copies may not wait for the screen. The window outlives it.
  static std::unique_ptr<SubBufferCopy> find(const WindowOnX& window, SDL_Renderer* renderer);

  // That part of the back buffer, in pixels from the top left, into the window. Each copy waits
  // on the display, which costs more than the pixels: one around all that changed costs least.
  // False if the window had changed size under it, so that the copy was refused.
  bool copy(const rt::Rect& part, int height);

 private:
  using Copy = void (*)(void* display, unsigned long window, int x, int y, int width, int height);

  SubBufferCopy(const WindowOnX& window, Copy copy) : window_(window), copy_(copy) {}

  const WindowOnX& window_;
  Copy copy_;
};

}  // namespace platform
