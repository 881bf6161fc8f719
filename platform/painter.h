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
  // How many times over the last picture painted the screen, layer upon layer.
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
    // The parts of it that nothing solid hides, in pieces_; none: the whole quad.
    std::size_t firstPiece = 0, pieces = 0;
  };

  void choose(const rt::DrawList& list, const rt::Rect& view, const rt::Matrix& toScreen);
  void cutAway(Shown& shown, const rt::Rect& box);
  void add(const Shown& shown, const rt::Matrix& toScreen);
  void addQuad(const rt::Point (&corners)[4], const rt::Rect& source, SDL_Color tint);
  void flush();

  SDL_Renderer* renderer_;
  const rt::Art& art_;
  SheetCache sheets_;
  std::vector<Shown> shown_;      // top first
  std::vector<rt::Rect> hiding_;  // on the screen: what is solid above the item in hand
  std::vector<rt::Rect> pieces_, sorted_;
  bool covered_ = false;  // the solid things leave nothing of the view to clear
  bool cuts_ = true;
  Batch batch_;
  std::vector<SDL_Vertex> vertices_;
  float screenfuls_ = 0;
};

}  // namespace platform
