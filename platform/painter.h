#pragma once

#include "platform/sheet_cache.h"
#include "runtime/draw_list.h"

namespace platform {

// Paints draw lists, in as few calls to the renderer as their order allows.
class Painter {
 public:
  Painter(SDL_Renderer* renderer, const rt::Art& art, std::filesystem::path assets);

  // Stretches the `view` of the stage over `screen`. Throws if a sheet cannot be loaded.
  void paint(const rt::DrawList& list, const rt::Rect& view, const SDL_Rect& screen);
  // After the GPU has lost them.
  void forgetTextures() { sheets_.clear(); }
  // How many times over the last picture painted the view, layer upon layer.
  float screenfuls() const { return screenfuls_; }

 private:
  // What a run of quads shares.
  struct Batch {
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    rt::Rect clip;

    bool operator==(const Batch&) const = default;
  };

  // An item of which something can be seen.
  struct Shown {
    const rt::DrawItem* item;
    const rt::Sprite* sprite;  // null for a plain square
    rt::Rect clip;
    bool opaque;
  };

  void choose(const rt::DrawList& list, const rt::Rect& view);
  void add(const Shown& shown, const rt::Matrix& toScreen);
  void flush();

  SDL_Renderer* renderer_;
  const rt::Art& art_;
  SheetCache sheets_;
  std::vector<Shown> shown_;  // top first
  Batch batch_;
  std::vector<SDL_Vertex> vertices_;
  float screenfuls_ = 0;
};

}  // namespace platform
