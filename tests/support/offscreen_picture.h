#pragma once

#include "platform/painter.h"

// Present only under the leak checker.
extern "C" void __lsan_disable() __attribute__((weak));
extern "C" void __lsan_enable() __attribute__((weak));

namespace tests {

// How far a kept picture, mended, may be from one painted afresh, in 255ths of a channel: the
// pieces of a cut sprite round on their own, and a veil laid over in steps rounds at each of them.
constexpr int kMendedNear = 3;

// The largest difference between two pixels in any of their colour channels.
inline int worstChannel(Uint32 one, Uint32 other) {
  int worst = 0;
  for (const int shift : {0, 8, 16})
    worst = std::max(worst, std::abs(int(one >> shift & 255) - int(other >> shift & 255)));
  return worst;
}

// The game's own kind of renderer, as the tools take pictures with it. The GL driver keeps what it
// sets up to the end, which is not this game's leak.
struct OffscreenPicture {
  static constexpr SDL_Rect kFilm{0, 0, 200, 120};

  explicit OffscreenPicture(SDL_Rect size = kFilm) : size(size) {
    if (__lsan_disable) __lsan_disable();
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) window = SDL_CreateWindow("", 0, 0, 16, 16, 0);
    if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
    film = makeFilm();
  }
  ~OffscreenPicture() {
    SDL_DestroyTexture(film);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (__lsan_enable) __lsan_enable();
  }

  // Another, of the same size; the caller destroys it.
  SDL_Texture* makeFilm() const {
    return renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                        size.w, size.h)
                    : nullptr;
  }

  std::vector<Uint32> paint(platform::Painter& painter, const rt::DrawList& list,
                            const rt::Rect& view) {
    SDL_SetRenderTarget(renderer, film);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    painter.paint(list, view, size);
    return read(film);
  }

  std::vector<Uint32> read(SDL_Texture* from) {
    SDL_SetRenderTarget(renderer, from);
    std::vector<Uint32> pixels(size.w * size.h);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB888, pixels.data(), 4 * size.w);
    return pixels;
  }

  SDL_Rect size;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* film = nullptr;
};

}  // namespace tests
