#include "platform/sdl/sub_buffer_copy.h"

#include <SDL_syswm.h>

#include <string_view>

namespace platform {
namespace {

// Each copy waits for the drawing before it: a few larger ones cost less than many small ones.
constexpr std::size_t kMostCopies = 8;

bool drawsOnProcessors(std::string_view renderer) {
  for (const std::string_view name : {"llvmpipe", "softpipe", "Software Rasterizer"})
    if (renderer.find(name) != std::string_view::npos) return true;
  return false;
}

float area(const rt::Rect& r) { return r.w * r.h; }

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

void SubBufferCopy::copy(const std::vector<rt::Rect>& parts, int height) {
  // Each part goes with the copy that it enlarges least, once there are enough copies.
  joined_.clear();
  for (const rt::Rect& part : parts) {
    const auto growth = [&](const rt::Rect& copy) {
      return area(copy.joined(part)) - area(copy) - area(part);
    };
    const auto best = std::ranges::min_element(joined_, {}, growth);
    if (best != joined_.end() && (growth(*best) <= 0 || joined_.size() >= kMostCopies))
      *best = best->joined(part);
    else
      joined_.push_back(part);
  }
  // From the bottom left, as GL counts.
  for (const rt::Rect& part : joined_)
    copy_(display_, window_, static_cast<int>(part.x), height - static_cast<int>(part.bottom()),
          static_cast<int>(part.w), static_cast<int>(part.h));
}

}  // namespace platform
