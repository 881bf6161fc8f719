#include "platform/sdl/sub_buffer_copy.h"

#include <string_view>

namespace platform {
namespace {

bool drawsOnProcessors(std::string_view renderer) {
  for (const std::string_view name : {"llvmpipe", "softpipe", "Software Rasterizer"})
    if (renderer.find(name) != std::string_view::npos) return true;
  return false;
}

}  // namespace

std::unique_ptr<SubBufferCopy> SubBufferCopy::find(const WindowOnX& window,
                                                   SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl")
    return nullptr;

  // The renderer's context is the current one.
  constexpr unsigned kRenderer = 0x1F01;
  const auto glGetString =
      reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
  const auto extensions = reinterpret_cast<const char* (*)(void*, int)>(
      SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  const auto copy = reinterpret_cast<Copy>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
  if (!glGetString || !extensions || !copy) return nullptr;
  const char* name = glGetString(kRenderer);
  const char* known = extensions(window.display(), 0);
  if (!name || !drawsOnProcessors(name) || !known ||
      std::string_view(known).find("GLX_MESA_copy_sub_buffer") == std::string_view::npos)
    return nullptr;
  return std::unique_ptr<SubBufferCopy>(new SubBufferCopy(window, copy));
}

bool SubBufferCopy::copy(const rt::Rect& part, int height) {
  if (part.empty()) return true;
  // The driver waits for the X server, so a copy that the window's new size makes too large is
  // refused within the call.
  return window_.accepts([&] {
    // From the bottom left, as GL counts.
    copy_(window_.display(), window_.id(), static_cast<int>(part.x),
          height - static_cast<int>(part.bottom()), static_cast<int>(part.w),
          static_cast<int>(part.h));
  });
}

}  // namespace platform
