/*
 * Paints draw lists into an offscreen texture and writes them as one PNG. The constructor sets up
 * SDL's video, window and renderer, then a painter on top of them, and later saves reuse that set.
 * A save lays the shots out in a grid, reads the pixels back and hands them to libpng. If there is
 * no renderer or texture, or the file cannot be written, it throws.
 */
#include "tools/camera/camera.h"

#include <png.h>

#include "platform/assets.h"

namespace tools {

Camera::Camera(const rt::Art& art) {
  // Override priority beats an SDL_VIDEODRIVER set in the environment.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) window_ = SDL_CreateWindow("", 0, 0, 16, 16, 0);
  if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_TARGETTEXTURE);
  if (!renderer_) throw std::runtime_error(std::string("cannot draw: ") + SDL_GetError());
  painter_ = std::make_unique<platform::Painter>(renderer_, art, platform::assetsFolder());
}

// The window and the graphics driver stay until the program ends: unloading the driver strands
// memory that it never frees, and the leak checker would then blame us for it.
Camera::~Camera() {
  // The painter draws through the renderer, so it must go first; left to the member's own
  // destruction, it would go after it.
  painter_.reset();
  SDL_DestroyRenderer(renderer_);
}

void Camera::save(const std::filesystem::path& file, const std::vector<Shot>& shots, int width,
                  int height, int columns) {
  constexpr int kGap = 2;
  const int count = shots.size();
  columns = std::min(columns, count);
  // Rounds up: five shots in four columns take (5 + 3) / 4 = 2 rows. There must be at least one
  // shot, or this divides by zero.
  const int rows = (count + columns - 1) / columns;
  const int w = columns * (width + kGap) - kGap, h = rows * (height + kGap) - kGap;

  const std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> film(
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h),
      SDL_DestroyTexture);
  if (!film) throw std::runtime_error(std::string("cannot draw: ") + SDL_GetError());
  SDL_SetRenderTarget(renderer_, film.get());
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  for (int i = 0; i < count; ++i)
    painter_->paint(shots[i].list, shots[i].view,
                    {i % columns * (width + kGap), i / columns * (height + kGap), width, height});
  std::vector<char> pixels(3 * w * h);
  SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, pixels.data(), 3 * w);
  // The read above needs the film as its target; it is let go before the film is destroyed.
  SDL_SetRenderTarget(renderer_, nullptr);

  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = w;
  png.height = h;
  png.format = PNG_FORMAT_RGB;
  png.flags = PNG_IMAGE_FLAG_FAST;
  if (!png_image_write_to_file(&png, file.c_str(), 0, pixels.data(), 0, nullptr))
    throw std::runtime_error("cannot write " + file.string());
}

}  // namespace tools
