#include "platform/sdl/sub_buffer_copy.h"

#include <SDL_syswm.h>

#include <string_view>

namespace platform {
namespace {

bool drawsOnProcessors(std::string_view renderer) {
  for (const std::string_view name : {"llvmpipe", "softpipe", "Software Rasterizer"})
    if (renderer.find(name) != std::string_view::npos) return true;
  return false;
}

}  // namespace

std::unique_ptr<SubBufferCopy> SubBufferCopy::find(SDL_Window* window, SDL_Renderer* renderer) {
#if defined(SDL_VIDEO_DRIVER_X11)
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
  const auto copy = reinterpret_cast<Copy>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
  if (!glGetString || !extensions || !copy) return nullptr;
  const char* name = glGetString(kRenderer);
  const char* known = extensions(system.info.x11.display, 0);
  if (!name || !drawsOnProcessors(name) || !known ||
      std::string_view(known).find("GLX_MESA_copy_sub_buffer") == std::string_view::npos)
    return nullptr;
  return std::unique_ptr<SubBufferCopy>(
      new SubBufferCopy(copy, system.info.x11.display, system.info.x11.window));
#else
  (void)window;
  (void)renderer;
  return nullptr;
#endif
}

void SubBufferCopy::copy(const rt::Rect& part, int height) {
  if (part.empty()) return;
  // From the bottom left, as GL counts.
  copy_(display_, window_, static_cast<int>(part.x), height - static_cast<int>(part.bottom()),
        static_cast<int>(part.w), static_cast<int>(part.h));
}

}  // namespace platform
