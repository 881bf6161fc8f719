#pragma once

#include <SDL.h>

#include <filesystem>

#include "runtime/art.h"
#include "runtime/draw_list.h"

namespace platform {

// Paints draw lists. A sheet is loaded when it is first needed and dropped when it has long been
// idle.
class Painter {
 public:
  Painter(SDL_Renderer* renderer, const rt::Art& art, std::filesystem::path assets);
  Painter(const Painter&) = delete;
  ~Painter() { forgetTextures(); }

  // Stretches the `view` of the stage over `screen`. Throws if a sheet cannot be loaded.
  void paint(const rt::DrawList& list, const rt::Rect& view, const SDL_Rect& screen);
  // After the GPU has lost them.
  void forgetTextures();

 private:
  struct LoadedSheet {
    SDL_Texture* texture = nullptr;
    long lastUsed = 0;
  };

  // What a run of quads shares.
  struct Batch {
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    rt::Rect clip;

    bool operator==(const Batch&) const = default;
  };

  SDL_Texture* texture(int sheet);
  void add(const rt::DrawItem& item, const rt::Matrix& toScreen, const rt::Rect& view);
  void flush();
  void dropSheetsIdleFor(long pictures);

  SDL_Renderer* renderer_;
  const rt::Art& art_;
  std::filesystem::path assets_;
  std::vector<LoadedSheet> sheets_;
  long pictures_ = 0;
  Batch batch_;
  std::vector<SDL_Vertex> vertices_;
};

}  // namespace platform
