// bare-window W H: the yardstick. It draws one backdrop 30 times a second for three seconds, and
// prints its median frame on the clock and on the processors, and its resident memory.

#include <SDL.h>

#include <cstdio>
#include <numeric>

#include "tools/bench/gauges.h"

namespace {

SDL_Texture* createBackdrop(SDL_Renderer* renderer) {
  constexpr int kWidth = 1600, kHeight = 960;
  std::vector<Uint32> pixels(kWidth * kHeight);
  std::iota(pixels.begin(), pixels.end(), 0xff000000);
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_STATIC, kWidth, kHeight);
  SDL_UpdateTexture(texture, nullptr, pixels.data(), 4 * kWidth);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window =
      SDL_CreateWindow("", 0, 0, std::atoi(argv[1]), std::atoi(argv[2]), SDL_WINDOW_OPENGL);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  if (!renderer) return 1;
  SDL_Texture* backdrop = createBackdrop(renderer);

  std::vector<bench::Cost> frames;
  bench::Pacer pacer;
  while (frames.size() < 90) {
    SDL_PumpEvents();
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, backdrop, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    frames.push_back(pacer.lap());
  }
  const bench::Cost frame = bench::median(frames);
  std::printf("%f %f %f\n", frame.clock, frame.cpu, bench::residentMebibytes());
  SDL_Quit();
}
