#include "platform/sdl/sub_buffer_copy.h"

#include <SDL_syswm.h>

#include <string_view>

namespace platform {

#if defined(SDL_VIDEO_DRIVER_X11)

// What is needed of Xlib, from the copy that SDL has loaded, so that the game links to no more.
struct SubBufferCopy::X {
  using Copy = void (*)(Display*, ::Window, int x, int y, int width, int height);
  using Geometry = int (*)(Display*, Drawable, ::Window*, int*, int*, unsigned*, unsigned*,
                           unsigned*, unsigned*);
  using ErrorHandler = int (*)(Display*, XErrorEvent*);
  using SetErrorHandler = ErrorHandler (*)(ErrorHandler);

  void* library;
  Copy copy;
  Geometry geometry;
  SetErrorHandler setErrorHandler;
  Display* display;
  ::Window window;

  static inline bool refused = false;
  static int refuse(Display*, XErrorEvent*) {
    refused = true;
    return 0;
  }
};

namespace {

bool drawsOnProcessors(std::string_view renderer) {
  for (const std::string_view name : {"llvmpipe", "softpipe", "Software Rasterizer"})
    if (renderer.find(name) != std::string_view::npos) return true;
  return false;
}

}  // namespace

std::unique_ptr<SubBufferCopy> SubBufferCopy::find(SDL_Window* window, SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl")
    return nullptr;
  SDL_SysWMinfo system{};
  SDL_VERSION(&system.version);
  if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return nullptr;

  // The renderer's context is the current one.
  constexpr unsigned kRenderer = 0x1F01;
  const auto glGetString =
      reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
  const auto extensions = reinterpret_cast<const char* (*)(Display*, int)>(
      SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  const auto copy = reinterpret_cast<X::Copy>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
  if (!glGetString || !extensions || !copy) return nullptr;
  const char* name = glGetString(kRenderer);
  const char* known = extensions(system.info.x11.display, 0);
  if (!name || !drawsOnProcessors(name) || !known ||
      std::string_view(known).find("GLX_MESA_copy_sub_buffer") == std::string_view::npos)
    return nullptr;

  void* library = SDL_LoadObject("libX11.so.6");
  if (!library) return nullptr;
  auto x = std::make_unique<X>(
      X{library, copy, reinterpret_cast<X::Geometry>(SDL_LoadFunction(library, "XGetGeometry")),
        reinterpret_cast<X::SetErrorHandler>(SDL_LoadFunction(library, "XSetErrorHandler")),
        system.info.x11.display, system.info.x11.window});
  if (!x->geometry || !x->setErrorHandler) {
    SDL_UnloadObject(library);
    return nullptr;
  }
  return std::unique_ptr<SubBufferCopy>(new SubBufferCopy(std::move(x)));
}

SubBufferCopy::SubBufferCopy(std::unique_ptr<X> x)
    : x_(x.release(), [](X* x) {
        SDL_UnloadObject(x->library);
        delete x;
      }) {}

SDL_Rect SubBufferCopy::size() const {
  ::Window root = 0;
  int x = 0, y = 0;
  unsigned width = 0, height = 0, border = 0, depth = 0;
  if (!x_->geometry(x_->display, x_->window, &root, &x, &y, &width, &height, &border, &depth))
    return {};
  return {0, 0, int(width), int(height)};
}

bool SubBufferCopy::copy(const rt::Rect& part, int height) {
  if (part.empty()) return true;
  // The driver waits for the X server, so a copy that the window's new size makes too large is
  // refused within the call; unheeded, it would end the program.
  X::refused = false;
  const X::ErrorHandler before = x_->setErrorHandler(X::refuse);
  // From the bottom left, as GL counts.
  x_->copy(x_->display, x_->window, static_cast<int>(part.x),
           height - static_cast<int>(part.bottom()), static_cast<int>(part.w),
           static_cast<int>(part.h));
  x_->setErrorHandler(before);
  return !X::refused;
}

#else

struct SubBufferCopy::X {};

std::unique_ptr<SubBufferCopy> SubBufferCopy::find(SDL_Window*, SDL_Renderer*) { return nullptr; }
SubBufferCopy::SubBufferCopy(std::unique_ptr<X> x) : x_(x.release(), [](X* x) { delete x; }) {}
SDL_Rect SubBufferCopy::size() const { return {}; }
bool SubBufferCopy::copy(const rt::Rect&, int) { return false; }

#endif

}  // namespace platform
