#pragma once

#include "platform/sheet_cache.h"
#include "runtime/draw_list.h"

namespace platform {

// Takes the `view` of the stage to `screen`, in pixels.
rt::Matrix screenMatrix(const rt::Rect& view, const SDL_Rect& screen);

// Paints draw lists, in as few calls to the renderer as their order allows.
class Painter {
 public:
  Painter(SDL_Renderer* renderer, const rt::Art& art, std::filesystem::path assets);

  // Stretches the `view` of the stage over `screen`. Throws if a sheet cannot be loaded.
  void paint(const rt::DrawList& list, const rt::Rect& view, const SDL_Rect& screen);
  // The same, but only within `areas`, whole pixels that do not overlap, and leaves the rest.
  void mend(const rt::DrawList& list, const rt::Rect& view, const SDL_Rect& screen,
            const std::vector<rt::Rect>& areas);
  // Blends `color` over `areas` of what is painted, as a square of it would be.
  void layOver(const std::vector<rt::Rect>& areas, const rt::Color& color, const SDL_Rect& screen);
  // Whether what `mend` paints meets what lies around it: the software renderer rounds where a
  // piece begins in the sheet.
  bool mends() const { return !software_; }
  // Makes the renderer ready for every way of drawing, without drawing anything: best once the
  // first picture is up.
  void rehearse();
  // After the GPU has lost them.
  void forgetTextures() { sheets_.clear(); }
  SheetCache& sheets() { return sheets_; }
  // How many times over the last picture painted the screen, layer upon layer.
  float screenfuls() const { return screenfuls_; }
  // The triangles of the last picture's drawings: each costs the renderer something of its own.
  long triangles() const { return triangles_; }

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
    bool opaque, upright;
    // The parts of it to be painted, on the screen, in pieces_; none: the whole quad.
    std::size_t firstPiece = 0, pieces = 0;
  };

  void draw(const rt::DrawList& list, const rt::Rect& view, const SDL_Rect& screen,
            const std::vector<rt::Rect>& areas, bool whole);
  // Everywhere, without `areas`.
  void choose(const rt::DrawList& list, const rt::Rect& view, const rt::Matrix& toScreen,
              const std::vector<rt::Rect>* areas);
  bool cutAway(Shown& shown, const rt::Rect& box);
  void clear(const std::vector<rt::Rect>& areas, const SDL_Rect& screen, bool whole);
  void add(const Shown& shown, const rt::Matrix& toScreen);
  void use(const Batch& batch);
  void addQuad(const rt::Point (&corners)[4], const rt::Rect& source, SDL_Color tint);
  void addPolygon(const std::vector<rt::Point>& corners, const rt::Matrix& toSource,
                  SDL_Color tint);
  void flush();

  SDL_Renderer* renderer_;
  const rt::Art& art_;
  SheetCache sheets_;
  std::vector<Shown> shown_;      // top first
  std::vector<rt::Rect> hiding_;  // on the screen: what is solid above the item in hand
  std::vector<rt::Rect> whole_, pieces_, sorted_, bare_;
  std::vector<rt::Point> polygon_, spare_;
  bool software_ = false;
  Batch batch_;
  std::vector<SDL_Vertex> vertices_;
  float screenfuls_ = 0;
  long triangles_ = 0;
};

}  // namespace platform
