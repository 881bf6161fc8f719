#include "platform/painter.h"

#include <bit>
#include <ranges>
#include <set>

namespace platform {
namespace {

Uint8 toByte(float channel) { return std::lround(std::clamp(channel, 0.f, 1.f) * 255); }

rt::Rect quadOf(const rt::Sprite* sprite) { return sprite ? sprite->quad : rt::Rect{0, 0, 1, 1}; }

bool covers(const rt::Rect& outer, const rt::Rect& inner) {
  return outer.x <= inner.x && outer.y <= inner.y && outer.right() >= inner.right() &&
         outer.bottom() >= inner.bottom();
}

// Shares of the view: smaller solid things hide too little to be worth the test, and smaller
// items are not worth cutting into pieces.
constexpr float kWorthHiding = 0.001f, kWorthCutting = 0.005f;
// An item is cut into no more pieces than about this.
constexpr std::size_t kMostPieces = 16;
// Pixels each way. Each piece costs the renderer triangles of its own, which a smaller hole does
// not pay back.
constexpr float kLeastHole = 48;

// Replaces the pieces from `first` on by what is left of them around `hole`.
void cutOut(std::vector<rt::Rect>& pieces, std::size_t first, const rt::Rect& hole) {
  // What is left over lies around the hole, though rounding may make it touch the hole's edge.
  std::size_t last = pieces.size();
  for (std::size_t i = first; i < last;) {
    const rt::Rect piece = pieces[i];
    const rt::Rect cut = piece.intersection(hole);
    if (!(cut.w > 0 && cut.h > 0)) {  // nor a quad squashed to nothing
      ++i;
      continue;
    }
    pieces.erase(pieces.begin() + i);
    --last;
    for (const rt::Rect& rest :
         {rt::Rect{piece.x, piece.y, cut.x - piece.x, piece.h},
          rt::Rect{cut.right(), piece.y, piece.right() - cut.right(), piece.h},
          rt::Rect{cut.x, piece.y, cut.w, cut.y - piece.y},
          rt::Rect{cut.x, cut.bottom(), cut.w, piece.bottom() - cut.bottom()}})
      if (rest.w > 0 && rest.h > 0) pieces.push_back(rest);
  }
}

// What lies of a convex polygon within `area`, one edge of it at a time.
void clipTo(std::vector<rt::Point>& polygon, std::vector<rt::Point>& spare, const rt::Rect& area) {
  const auto side = [&](auto inside, auto crossing) {
    spare.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const rt::Point from = polygon[i], to = polygon[(i + 1) % polygon.size()];
      if (inside(from)) spare.push_back(from);
      if (inside(from) != inside(to)) spare.push_back(crossing(from, to));
    }
    std::swap(polygon, spare);
  };
  const auto atX = [](float x) {
    return [x](rt::Point p, rt::Point q) {
      return rt::Point{x, p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x)};
    };
  };
  const auto atY = [](float y) {
    return [y](rt::Point p, rt::Point q) {
      return rt::Point{p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y), y};
    };
  };
  side([&](rt::Point p) { return p.x >= area.x; }, atX(area.x));
  side([&](rt::Point p) { return p.x <= area.right(); }, atX(area.right()));
  side([&](rt::Point p) { return p.y >= area.y; }, atY(area.y));
  side([&](rt::Point p) { return p.y <= area.bottom(); }, atY(area.bottom()));
}

// A large upright rectangle within where `place` puts `area`, around the same middle: a slightly
// turned solid thing hides almost as much as an upright one.
rt::Rect uprightWithin(const rt::Matrix& place, const rt::Rect& area) {
  if (place.b == 0 && place.c == 0) return place * area;
  if (!place.invertible()) return {};
  const rt::Rect around = place * area;
  // Corners of the upright box, halved, as shares of the area's sides: the rectangle is that box
  // shrunk until its corners fall within the area.
  const rt::Matrix back = place.inverse();
  const float halfW = around.w / 2, halfH = around.h / 2;
  float shrink = 1;
  for (const float sign : {1.f, -1.f}) {
    const float s = (back.a * halfW + back.c * sign * halfH) / area.w;
    const float t = (back.b * halfW + back.d * sign * halfH) / area.h;
    for (const float share : {s, t})
      if (std::abs(share) > 0) shrink = std::min(shrink, 0.5f / std::abs(share));
  }
  const rt::Point middle = place * area.centre();
  return {middle.x - shrink * halfW, middle.y - shrink * halfH, 2 * shrink * halfW,
          2 * shrink * halfH};
}

}  // namespace

rt::Matrix screenMatrix(const rt::Rect& view, const SDL_Rect& screen) {
  const float scaleX = screen.w / view.w, scaleY = screen.h / view.h;
  return rt::Matrix::place({screen.x - view.x * scaleX, screen.y - view.y * scaleY}, 0, scaleX,
                           scaleY);
}

Painter::Painter(SDL_Renderer* renderer, const rt::Art& art, std::filesystem::path assets)
    : renderer_(renderer), art_(art), sheets_(renderer, art, std::move(assets)) {
  // The software renderer rounds where a piece begins in the sheet, so its pieces would not meet.
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE);
}

// GL on the processors builds a shader for each way of drawing the first time that it is used,
// which takes it tens of milliseconds. So each way that the sheets need is tried once, off the
// screen, where it changes nothing: a sheet whose side is a power of two draws in a way of its own.
void Painter::rehearse() {
  std::set<std::pair<int, int>> sizes{{0, 0}};  // 0: no sheet; 2 or 3 pixels: a power of two or not
  for (const rt::Sheet& sheet : art_.sheets)
    sizes.insert({std::has_single_bit(unsigned(sheet.width)) ? 2 : 3,
                  std::has_single_bit(unsigned(sheet.height)) ? 2 : 3});
  constexpr SDL_Vertex kOff[] = {{{-3, -3}}, {{-2, -3}}, {{-2, -2}}};
  SDL_RenderSetClipRect(renderer_, nullptr);
  for (const auto& [width, height] : sizes) {
    const SheetCache::Texture texture = width ? sheets_.blank(width, height) : nullptr;
    for (const SDL_BlendMode blend : {SDL_BLENDMODE_NONE, SDL_BLENDMODE_BLEND}) {
      texture ? SDL_SetTextureBlendMode(texture.get(), blend)
              : SDL_SetRenderDrawBlendMode(renderer_, blend);
      SDL_RenderGeometry(renderer_, texture.get(), kOff, 3, nullptr, 0);
    }
    SDL_RenderFlush(renderer_);
  }
}

void Painter::paint(const rt::DrawList& list, const rt::Rect& view, const SDL_Rect& screen) {
  whole_.assign(1, screenMatrix(view, screen) * view);
  draw(list, view, screen, whole_, true);
}

void Painter::mend(const rt::DrawList& list, const rt::Rect& view, const SDL_Rect& screen,
                   const std::vector<rt::Rect>& areas) {
  draw(list, view, screen, areas, false);
}

void Painter::draw(const rt::DrawList& list, const rt::Rect& view, const SDL_Rect& screen,
                   const std::vector<rt::Rect>& areas, bool whole) {
  const rt::Matrix toScreen = screenMatrix(view, screen);
  choose(list, view, toScreen, whole ? nullptr : &areas);
  sheets_.beginPicture();
  for (const Shown& shown : shown_)
    if (shown.sprite) sheets_.keep(shown.sprite->sheet);
  clear(areas, screen, whole);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (const Shown& shown : shown_ | std::views::reverse) add(shown, toScreen);
  flush();
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void Painter::layOver(const std::vector<rt::Rect>& areas, const rt::Color& color,
                      const SDL_Rect& screen) {
  if (areas.empty()) return;
  flush();
  batch_ = {.clip = {float(screen.x), float(screen.y), float(screen.w), float(screen.h)}};
  const SDL_Color tint{toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
  for (const rt::Rect& area : areas) {
    const rt::Point corners[4] = {{area.x, area.y},
                                  {area.right(), area.y},
                                  {area.right(), area.bottom()},
                                  {area.x, area.bottom()}};
    addQuad(corners, {}, tint);
    screenfuls_ += area.w * area.h / (float(screen.w) * float(screen.h));
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  flush();
  SDL_RenderSetClipRect(renderer_, nullptr);
}

// Leaves out what lies off the screen, outside the areas, or behind something solid, as a level
// does behind the pause screen, and cuts away the parts of large items that solid things above
// them hide. The pieces are on the screen, and the holes are whole pixels, so that every renderer
// fills each pixel once.
void Painter::choose(const rt::DrawList& list, const rt::Rect& view, const rt::Matrix& toScreen,
                     const std::vector<rt::Rect>* areas) {
  shown_.clear();
  hiding_.clear();
  pieces_.clear();
  screenfuls_ = 0;
  triangles_ = 0;
  const rt::Rect screen = toScreen * view;
  const float screenArea = screen.w * screen.h;
  const auto hidden = [&](const rt::Rect& part) {
    return std::ranges::any_of(hiding_, [&](const rt::Rect& solid) { return covers(solid, part); });
  };
  for (const rt::DrawItem& item : list | std::views::reverse) {
    const auto& [matrix, color, mask] = item.brush;
    const rt::Sprite* sprite = item.sprite >= 0 ? &art_.sprites[item.sprite] : nullptr;
    const rt::Rect clip = mask ? mask->intersection(view) : view;
    const rt::Matrix place = toScreen * matrix;
    const rt::Rect box = (toScreen * clip).intersection(place * quadOf(sprite));
    if (box.empty()) continue;

    // All of it, or the parts of it within the areas.
    const std::size_t first = pieces_.size();
    if (!areas) {
      if (!hidden(box)) pieces_.push_back(box);
    } else {
      // Drawn whole where the areas hold all of its pixels and nothing hides a part: each piece
      // costs the renderer a quad of its own, and a changed thing lies within the areas anyway.
      const rt::Rect pixels = box.pixelsAround();
      float held = 0;
      bool cut = false;
      for (const rt::Rect& area : *areas) {
        const rt::Rect part = box.intersection(area);
        if (part.empty()) continue;
        if (hidden(part)) {
          cut = true;
          continue;
        }
        pieces_.push_back(part);
        const rt::Rect heldPixels = pixels.intersection(area);
        held += heldPixels.w * heldPixels.h;
      }
      if (!cut && pieces_.size() > first + 1 && held == pixels.w * pixels.h) {
        pieces_.resize(first);
        pieces_.push_back(box);
      }
    }
    if (pieces_.size() == first) continue;
    const bool opaque = (!sprite || sprite->opaque) && color.a >= 1;
    const bool upright = matrix.b == 0 && matrix.c == 0;
    Shown& shown = shown_.emplace_back(Shown{&item, sprite, clip, opaque, upright});
    if (pieces_.size() == first + 1 && pieces_.back() == box) {
      pieces_.pop_back();
    } else {
      shown.firstPiece = first;
      shown.pieces = pieces_.size() - first;
    }
    if (!software_ && upright && box.w * box.h >= kWorthCutting * screenArea &&
        !cutAway(shown, box)) {
      shown_.pop_back();
      continue;
    }

    const rt::Rect quad = quadOf(sprite);
    float drawn =
        std::min(std::abs(place.a * place.d - place.b * place.c) * quad.w * quad.h, box.w * box.h);
    if (shown.pieces > 0) {
      drawn = 0;
      for (std::size_t i = 0; i < shown.pieces; ++i)
        drawn += pieces_[shown.firstPiece + i].w * pieces_[shown.firstPiece + i].h;
    }
    screenfuls_ += drawn / screenArea;

    if (color.a < 1) continue;
    for (const rt::Rect& area : sprite ? sprite->solid : std::vector{quad}) {
      const rt::Rect pixels = box.intersection(uprightWithin(place, area)).pixelsWithin();
      if (pixels.w * pixels.h >= kWorthHiding * screenArea) hiding_.push_back(pixels);
    }
  }
}

// The largest holes first; what is left once there are enough pieces is drawn as it is. False if
// nothing is left.
bool Painter::cutAway(Shown& shown, const rt::Rect& box) {
  const bool whole = shown.pieces == 0;
  if (whole) {
    shown.firstPiece = pieces_.size();
    pieces_.push_back(box);
  }
  const std::size_t first = shown.firstPiece;
  const std::size_t most = whole ? kMostPieces : pieces_.size() - first + kMostPieces;
  sorted_.clear();
  for (const rt::Rect& solid : hiding_)
    if (solid.w >= kLeastHole && solid.h >= kLeastHole) sorted_.push_back(solid);
  std::ranges::sort(sorted_, std::greater{}, [](const rt::Rect& hole) { return hole.w * hole.h; });
  for (const rt::Rect& solid : sorted_) {
    if (pieces_.size() - first >= most) break;
    cutOut(pieces_, first, solid);
  }
  shown.pieces = pieces_.size() - first;
  if (whole && shown.pieces == 1 && pieces_.back() == box) {
    pieces_.pop_back();
    shown.pieces = 0;
    return true;
  }
  return shown.pieces > 0;
}

// Black where nothing solid covers.
void Painter::clear(const std::vector<rt::Rect>& areas, const SDL_Rect& screen, bool whole) {
  // The largest first, or the small ones would use up the pieces before a backdrop is reached.
  sorted_ = hiding_;
  std::ranges::sort(sorted_, std::greater{}, [](const rt::Rect& hole) { return hole.w * hole.h; });
  bare_ = areas;
  for (const rt::Rect& solid : sorted_) {
    // What it covers goes however many areas there are; cutting the rest makes more of them.
    std::erase_if(bare_, [&](const rt::Rect& area) { return covers(solid, area); });
    if (bare_.size() <= 4 * kMostPieces) cutOut(bare_, 0, solid);
  }
  if (bare_.empty()) return;

  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  if (whole) {
    // Clearing the whole picture costs the renderer less than filling it.
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const bool all = !SDL_GetRenderTarget(renderer_) && screen.x <= 0 && screen.y <= 0 &&
                     screen.x + screen.w >= width && screen.y + screen.h >= height;
    all ? SDL_RenderClear(renderer_) : SDL_RenderFillRect(renderer_, &screen);
    screenfuls_ += 1;
    return;
  }
  for (const rt::Rect& piece : bare_) {
    const SDL_FRect pixels{piece.x, piece.y, piece.w, piece.h};
    SDL_RenderFillRectF(renderer_, &pixels);
    screenfuls_ += piece.w * piece.h / (float(screen.w) * float(screen.h));
  }
}

void Painter::add(const Shown& shown, const rt::Matrix& toScreen) {
  const auto& [item, sprite, clip, opaque, upright, firstPiece, pieces] = shown;
  const auto& [matrix, color, mask] = item->brush;
  const rt::Rect quad = quadOf(sprite);

  Batch batch{.clip = toScreen * clip};
  rt::Rect source;
  if (sprite) {
    const rt::Sheet& sheet = art_.sheets[sprite->sheet];
    source = rt::Matrix::place({}, 0, 1.f / sheet.width, 1.f / sheet.height) * sprite->pixels;
    batch.texture = sheets_.texture(sprite->sheet);
    if (opaque) batch.blend = SDL_BLENDMODE_NONE;
  }
  use(batch);

  const SDL_Color tint{toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
  const rt::Matrix place = toScreen * matrix;
  const rt::Point corners[4] = {
      place * rt::Point{quad.x, quad.y}, place * rt::Point{quad.right(), quad.y},
      place * rt::Point{quad.right(), quad.bottom()}, place * rt::Point{quad.x, quad.bottom()}};
  if (pieces == 0) return addQuad(corners, source, tint);
  // What a piece shows of the sprite follows from where it lies in the quad.
  const rt::Matrix toQuad = place.inverse();
  if (!upright) {
    // Where a point of the screen falls on the sheet.
    const float toSheetX = source.w / quad.w, toSheetY = source.h / quad.h;
    const rt::Matrix toSource =
        rt::Matrix::place({source.x - quad.x * toSheetX, source.y - quad.y * toSheetY}, 0, toSheetX,
                          toSheetY) *
        toQuad;
    for (std::size_t i = firstPiece; i < firstPiece + pieces; ++i) {
      polygon_.assign(std::begin(corners), std::end(corners));
      clipTo(polygon_, spare_, pieces_[i]);
      addPolygon(polygon_, toSource, tint);
    }
    return;
  }
  const auto share = [&](rt::Point onScreen) {
    const rt::Point local = toQuad * onScreen;
    return rt::Point{(local.x - quad.x) / quad.w, (local.y - quad.y) / quad.h};
  };
  // The pieces within its solid areas first, and unblended, which costs the renderer less.
  const auto first = pieces_.begin() + firstPiece, end = first + pieces;
  auto blended = first;
  if (sprite && !opaque && color.a >= 1)
    blended = std::partition(first, end, [&](const rt::Rect& piece) {
      return std::ranges::any_of(sprite->solid, [&](const rt::Rect& area) {
        return covers((place * area).pixelsWithin(), piece);
      });
    });
  for (auto at = first; at != end; ++at) {
    if (at == first && blended != first) use({batch.texture, SDL_BLENDMODE_NONE, batch.clip});
    if (at == blended && blended != first) use(batch);
    const rt::Rect& piece = *at;
    const rt::Point from = share({piece.x, piece.y}), to = share({piece.right(), piece.bottom()});
    const rt::Point onScreen[4] = {{piece.x, piece.y},
                                   {piece.right(), piece.y},
                                   {piece.right(), piece.bottom()},
                                   {piece.x, piece.bottom()}};
    addQuad(onScreen,
            {source.x + from.x * source.w, source.y + from.y * source.h, (to.x - from.x) * source.w,
             (to.y - from.y) * source.h},
            tint);
  }
}

void Painter::use(const Batch& batch) {
  if (batch != batch_) flush();
  batch_ = batch;
}

// The corners go clockwise from the one that shows the source's top left.
void Painter::addQuad(const rt::Point (&corners)[4], const rt::Rect& source, SDL_Color tint) {
  constexpr int kTwoTriangles[] = {0, 1, 2, 0, 2, 3};
  constexpr rt::Point kShares[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (const int corner : kTwoTriangles) {
    const auto [u, v] = kShares[corner];
    vertices_.push_back({{corners[corner].x, corners[corner].y},
                         tint,
                         {source.x + u * source.w, source.y + v * source.h}});
  }
}

// A convex polygon on the screen, as a fan of triangles.
void Painter::addPolygon(const std::vector<rt::Point>& corners, const rt::Matrix& toSource,
                         SDL_Color tint) {
  for (std::size_t i = 2; i < corners.size(); ++i)
    for (const rt::Point& corner : {corners[0], corners[i - 1], corners[i]}) {
      const rt::Point source = toSource * corner;
      vertices_.push_back({{corner.x, corner.y}, tint, {source.x, source.y}});
    }
}

void Painter::flush() {
  if (vertices_.empty()) return;
  const auto pixel = [](float edge) { return static_cast<int>(std::lround(edge)); };
  const rt::Rect& clip = batch_.clip;
  const SDL_Rect scissors{pixel(clip.x), pixel(clip.y), pixel(clip.right()) - pixel(clip.x),
                          pixel(clip.bottom()) - pixel(clip.y)};
  if (!SDL_RectEmpty(&scissors)) {
    // The software renderer cuts each corner down to a whole pixel, so that a picture stretched to
    // a window's edge could stop a pixel short of it; rounded, it reaches the edge.
    if (software_)
      for (SDL_Vertex& vertex : vertices_)
        vertex.position = {std::round(vertex.position.x), std::round(vertex.position.y)};
    SDL_RenderSetClipRect(renderer_, &scissors);
    if (batch_.texture) SDL_SetTextureBlendMode(batch_.texture, batch_.blend);
    SDL_RenderGeometry(renderer_, batch_.texture, vertices_.data(), vertices_.size(), nullptr, 0);
    triangles_ += std::ssize(vertices_) / 3;
  }
  vertices_.clear();
}

}  // namespace platform
