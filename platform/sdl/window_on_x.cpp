/*
 * Finds the X connection under SDL's window and asks the server about that window directly. `find`
 * hands out an object only once both Xlib functions are resolved, so `size` and `accepts` call
 * them unchecked.
 */
#include "platform/sdl/window_on_x.h"

#include <SDL_syswm.h>

namespace platform {
namespace {

// Xlib gives an error handler no data of the caller's, so the verdict reaches `accepts` through
// here.
bool refused = false;

}  // namespace

std::unique_ptr<WindowOnX> WindowOnX::find(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo system{};
  // SDL refuses to fill in the structure unless it is told which version it was built for.
  SDL_VERSION(&system.version);
  if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return nullptr;
  void* library = SDL_LoadObject("libX11.so.6");
  if (!library) return nullptr;
  std::unique_ptr<WindowOnX> x(
      new WindowOnX(library, system.info.x11.display, system.info.x11.window));
  x->geometry_ = reinterpret_cast<Geometry>(SDL_LoadFunction(library, "XGetGeometry"));
  x->setErrorHandler_ =
      reinterpret_cast<SetErrorHandler>(SDL_LoadFunction(library, "XSetErrorHandler"));
  if (x->geometry_ && x->setErrorHandler_) return x;
#else
  (void)window;
#endif
  return nullptr;
}

WindowOnX::~WindowOnX() { SDL_UnloadObject(library_); }

SDL_Rect WindowOnX::size() const {
  unsigned long root = 0;
  int x = 0, y = 0;
  unsigned width = 0, height = 0, border = 0, depth = 0;
  if (!geometry_(display_, id_, &root, &x, &y, &width, &height, &border, &depth)) return {};
  return {0, 0, int(width), int(height)};
}

bool WindowOnX::accepts(const std::function<void()>& request) const {
  refused = false;
  const ErrorHandler before = setErrorHandler_([](void*, void*) {
    refused = true;
    return 0;
  });
  request();
  // Xlib has one handler for the whole process, so the former one is put back at once.
  setErrorHandler_(before);
  return !refused;
}

}  // namespace platform
