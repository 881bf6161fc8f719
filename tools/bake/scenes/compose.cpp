#include "tools/bake/scenes/compose.h"

#include <array>
#include <climits>
#include <cmath>
#include <map>
#include <optional>

#include "runtime/archive.h"
#include "tools/bake/packed_pixels.h"
#include "tools/bake/sheet/image.h"

namespace bake {
namespace {

using Kind = rt::Placement::Kind;
using Colour = std::array<float, 4>;    // not premultiplied
using Reach = std::optional<rt::Rect>;  // none: anywhere

constexpr float kDensity = 2;  // pixels a point, as the drawings are baked
constexpr int kMargin = 2;
// A backdrop of its own is worth its memory and its bytes only if this share of it is painted on.
constexpr float kWorthComposing = 0.25f;

// What its keys make of it at that time, as a display object takes them on.
rt::Matrix placed(const rt::Placement& placement, int time) {
  rt::Point at, scale{1, 1};
  float rotation = 0;
  for (const rt::Track& track : placement.tracks) {
    const rt::Numbers v = track.sample(time);
    if (track.property == rt::Property::At) at = {v[0], v[1]};
    if (track.property == rt::Property::Move) at = at + rt::Point{v[0], v[1]};
    if (track.property == rt::Property::Scale) scale = {v[0], v[1]};
    if (track.property == rt::Property::Rot) rotation = v[0];
  }
  return rt::Matrix::place(at, rotation, scale.x, scale.y);
}

Colour colourOf(const rt::Placement& placement) {
  Colour colour{1, 1, 1, 1};
  for (const rt::Track& track : placement.tracks) {
    const rt::Numbers v = track.sample(1);
    if (track.property == rt::Property::Tint) colour = {v[0], v[1], v[2], colour[3]};
    if (track.property == rt::Property::Alpha) colour[3] = std::min(v[0], 1.f);
  }
  return colour;
}

int spriteOf(const rt::Placement& placement, int time) {
  for (const rt::Track& track : placement.tracks)
    if (track.property == rt::Property::Sprite) return int(track.keyAt(time).numbers[0]);
  return -1;
}

// A time by which its keys have all been seen.
int lastTime(const rt::Placement& placement, int frames) {
  int last = std::max(frames, placement.loop + 1);
  for (const rt::Track& track : placement.tracks)
    for (const rt::Key& key : track.keys) last = std::max(last, key.frame + 1);
  return last;
}

// A drawing that nothing can reach by name, that stands on every frame and never changes.
bool still(const rt::Placement& placement) {
  return placement.kind == Kind::Drawing && placement.name.empty() && !placement.hidden &&
         placement.frames.empty() && placement.clock == rt::Placement::Clock::Timeline &&
         std::ranges::none_of(placement.tracks, [](const rt::Track& track) {
           return track.moving || track.property == rt::Property::Mask;
         });
}

bool samePresses(const rt::PressFlags& a, const rt::PressFlags& b) {
  return a.self == b.self && a.children == b.children && a.button == b.button;
}

bool inside(const rt::Rect& outer, const rt::Rect& inner) {
  return outer.x <= inner.x && outer.y <= inner.y && outer.right() >= inner.right() &&
         outer.bottom() >= inner.bottom();
}

// All the places that a placed thing may cover, over all its frames.
class Reaches {
 public:
  explicit Reaches(const rt::Art& art) : art_(art) {}

  Reach of(const rt::Placement& placement, int frames) {
    if (!placement.name.empty()) return {};  // the code may move it
    rt::Rect shape;
    switch (placement.kind) {
      case Kind::HitArea: return rt::Rect{};
      case Kind::Text:
      case Kind::Actor: return {};
      case Kind::Fill: shape = placement.area; break;
      case Kind::Clip:
        if (const Reach inner = ofClass(placement.clip))
          shape = *inner;
        else
          return {};
        break;
      case Kind::Drawing: break;
    }
    rt::Rect all;
    for (int time = 1; time <= lastTime(placement, frames); ++time) {
      if (placement.kind == Kind::Drawing) {
        const int sprite = spriteOf(placement, time);
        if (sprite < 0) continue;
        shape = art_.sprites[sprite].quad;
      }
      all = all.joined(placed(placement, time) * shape);
    }
    return all;
  }

 private:
  Reach ofClass(int index) {
    if (const auto found = known_.find(index); found != known_.end()) return found->second;
    const rt::ClipClass& clip = art_.clips[index];
    Reach all = rt::Rect{};
    for (const rt::Placement& placement : clip.placements) {
      const Reach one = of(placement, clip.frames);
      if (!one) {
        all.reset();
        break;
      }
      all = all->joined(*one);
    }
    return known_[index] = all;
  }

  const rt::Art& art_;
  std::map<int, Reach> known_;
};

// The sheets' pixels, as the renderer filters them.
class Sheets {
 public:
  Sheets(const rt::Art& art, std::filesystem::path folder)
      : art_(art), folder_(std::move(folder)) {}

  // At a point of the sprite's quad.
  Colour sample(const rt::Sprite& sprite, rt::Point local) {
    const rt::Sheet& sheet = art_.sheets[sprite.sheet];
    const std::string& pixels = pixelsOf(sprite.sheet);
    const float u = sprite.pixels.x + (local.x - sprite.quad.x) * sprite.pixels.w / sprite.quad.w;
    const float v = sprite.pixels.y + (local.y - sprite.quad.y) * sprite.pixels.h / sprite.quad.h;
    const int left = std::floor(u - 0.5f), top = std::floor(v - 0.5f);
    const float across = u - 0.5f - left, down = v - 0.5f - top;
    Colour mixed{};
    for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
      const int x = std::clamp(left + dx, 0, sheet.width - 1);
      const int y = std::clamp(top + dy, 0, sheet.height - 1);
      const float weight = (dx ? across : 1 - across) * (dy ? down : 1 - down);
      const auto* texel =
          reinterpret_cast<const unsigned char*>(&pixels[4 * (y * sheet.width + x)]);
      for (int channel = 0; channel < 4; ++channel)
        mixed[channel] += weight * texel[channel] / 255.f;
    }
    return mixed;
  }

  // Calls `visit(point)` at the middle of each of the sprite's pixels that has any ink, in the
  // quad's terms, and of those around its edge that filtering reads.
  void forEachInk(const rt::Sprite& sprite, auto visit) {
    const rt::Sheet& sheet = art_.sheets[sprite.sheet];
    const auto* texels = reinterpret_cast<const unsigned char*>(pixelsOf(sprite.sheet).data());
    const float across = sprite.quad.w / sprite.pixels.w, down = sprite.quad.h / sprite.pixels.h;
    const int top = std::max(0, int(std::floor(sprite.pixels.y)) - 1);
    const int bottom = std::min(sheet.height, int(std::ceil(sprite.pixels.bottom())) + 1);
    const int left = std::max(0, int(std::floor(sprite.pixels.x)) - 1);
    const int right = std::min(sheet.width, int(std::ceil(sprite.pixels.right())) + 1);
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x)
        if (texels[4 * (y * sheet.width + x) + 3] > 0)
          visit(rt::Point{sprite.quad.x + (x + 0.5f - sprite.pixels.x) * across,
                          sprite.quad.y + (y + 0.5f - sprite.pixels.y) * down});
  }

 private:
  const std::string& pixelsOf(int index) {
    std::string& pixels = unpacked_[index];
    if (pixels.empty()) {
      const rt::Sheet& sheet = art_.sheets[index];
      std::string& file = files_[sheet.file];
      if (file.empty()) file = rt::readFile(folder_ / sheet.file);
      pixels = unpackPixels(file, sheet.offset, sheet.bytes());
    }
    return pixels;
  }

  const rt::Art& art_;
  std::filesystem::path folder_;
  std::map<std::string, std::string> files_;
  std::map<int, std::string> unpacked_;
};

// The backdrop being composed, at the drawings' own density.
class Canvas {
 public:
  explicit Canvas(const rt::Rect& area)
      : area_(area),
        width_(std::max(1, int(std::lround(area.w * kDensity)))),
        height_(std::max(1, int(std::lround(area.h * kDensity)))),
        colours_(width_ * height_),
        touched_(width_ * height_) {}

  const rt::Rect& area() const { return area_; }

  // Calls `visit(pixel, point)` for each pixel whose middle lies in the quad, in the quad's terms.
  void forEach(const rt::Matrix& matrix, const rt::Rect& quad, auto visit) const {
    const rt::Rect box = (matrix * quad).intersection(area_);
    if (box.empty()) return;
    const rt::Matrix toQuad = matrix.inverse();
    for (int y = pixelOf(box.y, area_.y); y < std::min(height_, pixelOf(box.bottom(), area_.y) + 1);
         ++y)
      for (int x = pixelOf(box.x, area_.x); x < std::min(width_, pixelOf(box.right(), area_.x) + 1);
           ++x) {
        const rt::Point local =
            toQuad * rt::Point{area_.x + (x + 0.5f) / kDensity, area_.y + (y + 0.5f) / kDensity};
        if (local.x >= quad.x && local.x < quad.right() && local.y >= quad.y &&
            local.y < quad.bottom())
          visit(y * width_ + x, local);
      }
  }

  // As the renderer blends, with the colours kept premultiplied.
  void blend(int pixel, const Colour& over) {
    Colour& under = colours_[pixel];
    for (int channel = 0; channel < 3; ++channel)
      under[channel] = over[channel] * over[3] + under[channel] * (1 - over[3]);
    under[3] = over[3] + under[3] * (1 - over[3]);
  }
  // As an opaque drawing is drawn: its colour, whatever its edge's alpha.
  void set(int pixel, const Colour& colour) {
    colours_[pixel] = {colour[0], colour[1], colour[2], 1};
  }
  bool touched(int pixel) const { return touched_[pixel]; }

  // Where one thing's ink falls over all its frames, spread at the end as far as filtering
  // carries a pixel of it: marking each of its pixels on each frame would take long.
  class Spots {
   public:
    explicit Spots(const Canvas& canvas) : canvas_(canvas), at_(canvas.width_ * canvas.height_) {}

    // `reach`: in points, across and down, from the middle of a pixel of ink.
    void add(rt::Point point, rt::Point reach) {
      reach_ = std::max({reach_, reach.x, reach.y});
      const float x = (point.x - canvas_.area_.x) * kDensity,
                  y = (point.y - canvas_.area_.y) * kDensity;
      const float margin = reach_ * kDensity + 1;
      if (x < -margin || y < -margin || x > canvas_.width_ + margin || y > canvas_.height_ + margin)
        return;
      // Moved in from beyond the edge, it still marks all within reach that lie inside.
      const int column = std::clamp(int(std::floor(x)), 0, canvas_.width_ - 1);
      const int row = std::clamp(int(std::floor(y)), 0, canvas_.height_ - 1);
      at_[row * canvas_.width_ + column] = true;
      box_ = {std::min(box_[0], column), std::min(box_[1], row), std::max(box_[2], column),
              std::max(box_[3], row)};
    }

   private:
    friend class Canvas;
    const Canvas& canvas_;
    std::vector<bool> at_;
    std::array<int, 4> box_{INT_MAX, INT_MAX, -1, -1};  // left, top, right, bottom
    float reach_ = 0;
  };

  // The pixels whose middles lie within reach of a spot: a spot's pixel middle is within half a
  // pixel of the ink that put it there.
  void touch(const Spots& spots) {
    const int radius = int(std::ceil(spots.reach_ * kDensity + 0.5f));
    for (int y = spots.box_[1]; y <= spots.box_[3]; ++y)
      for (int x = spots.box_[0]; x <= spots.box_[2]; ++x) {
        if (!spots.at_[y * width_ + x]) continue;
        for (int row = std::max(0, y - radius); row <= std::min(height_ - 1, y + radius); ++row)
          for (int column = std::max(0, x - radius); column <= std::min(width_ - 1, x + radius);
               ++column)
            touched_[row * width_ + column] = true;
      }
  }

  // A filtered lookup reads a pixel's neighbours too, so the pixels next to the area count.
  void touch(const rt::Rect& reach) {
    const rt::Rect box = reach.intersection(area_);
    if (box.empty()) return;
    for (int y = std::max(0, pixelOf(box.y, area_.y) - 1);
         y < std::min(height_, pixelOf(box.bottom(), area_.y) + 2); ++y)
      for (int x = std::max(0, pixelOf(box.x, area_.x) - 1);
           x < std::min(width_, pixelOf(box.right(), area_.x) + 2); ++x)
        touched_[y * width_ + x] = true;
  }

  // The whole pixels around the part, within the canvas.
  rt::Rect snapped(const rt::Rect& part) const {
    const rt::Rect pixels = rt::Rect{(part.x - area_.x) * kDensity, (part.y - area_.y) * kDensity,
                                     part.w * kDensity, part.h * kDensity}
                                .pixelsAround()
                                .intersection({0, 0, float(width_), float(height_)});
    return {area_.x + pixels.x / kDensity, area_.y + pixels.y / kDensity, pixels.w / kDensity,
            pixels.h / kDensity};
  }

  // Of a part that `snapped` gave.
  Image image(const rt::Rect& part) const {
    const int left = std::lround((part.x - area_.x) * kDensity);
    const int top = std::lround((part.y - area_.y) * kDensity);
    Image image(std::lround(part.w * kDensity), std::lround(part.h * kDensity));
    const auto byte = [](float channel) {
      return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.f, 1.f) * 255));
    };
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x)
        if (const auto [r, g, b, a] = colours_[(top + y) * width_ + left + x]; byte(a) > 0)
          image.at(x, y) = {byte(r / a), byte(g / a), byte(b / a), byte(a)};
    return image;
  }

 private:
  static int pixelOf(float edge, float origin) {
    return std::max(0, int(std::floor((edge - origin) * kDensity)));
  }

  rt::Rect area_;
  int width_, height_;
  std::vector<Colour> colours_;
  std::vector<bool> touched_;
};

class Composer {
 public:
  Composer(rt::Art& art, const std::filesystem::path& folder, std::string sheetFile)
      : art_(art), sheets_(art, folder), reaches_(art), sheetFile_(std::move(sheetFile)) {}

  void compose(int index) {
    rt::ClipClass& clip = art_.clips[index];
    if (clip.placements.size() < 2) return;
    const rt::Placement& bottom = clip.placements.front();
    const int backdrop = spriteOf(bottom, 1);
    const rt::Matrix matrix = placed(bottom, 1);
    if (!still(bottom) || backdrop < 0 || !art_.sprites[backdrop].opaque ||
        colourOf(bottom)[3] < 1 || matrix.b != 0 || matrix.c != 0)
      return;

    // What takes no presses as a whole does not care which of its parts would, nor where their
    // boxes end; otherwise all that is painted on must lie within the backdrop.
    presses_ = clip.presses.self || clip.presses.children ? &bottom.presses : nullptr;
    rt::Rect area = matrix * art_.sprites[backdrop].bounds;
    if (!presses_) reachOfStill(index, 1, {}, clip.frames, area);
    Canvas canvas(area);
    paint(canvas, bottom, {}, {1, 1, 1, 1}, true);
    taken_.clear();
    painted_ = 0;
    paintedBox_ = {};
    walk(canvas, index, 1, {}, {1, 1, 1, 1}, clip.frames);
    if (painted_ < kWorthComposing * area.w * area.h) return;

    for (auto& [owner, places] : taken_)
      for (auto i = places.rbegin(); i != places.rend(); ++i)
        art_.clips[owner].placements.erase(art_.clips[owner].placements.begin() + *i);
    const std::string name = clip.name.empty() ? "#" + std::to_string(index) : clip.name;
    // Where what is painted on covers a band of a backdrop that takes few pixels of its own (a sky
    // stretched from a strip), the band alone is kept, over the backdrop: less to hold in memory.
    const rt::Sprite& under = art_.sprites[backdrop];
    const rt::Rect band = canvas.snapped(
        {paintedBox_.x - kMargin / kDensity, paintedBox_.y - kMargin / kDensity,
         paintedBox_.w + 2 * kMargin / kDensity, paintedBox_.h + 2 * kMargin / kDensity});
    const auto pixels = [](const rt::Rect& r) { return r.w * r.h * kDensity * kDensity; };
    rt::Track sprite{.property = rt::Property::Sprite, .name = "draw"};
    if (pixels(band) + under.pixels.w * under.pixels.h < pixels(area)) {
      sprite.keys = {{.numbers = {float(addPicture(canvas.image(band), band, name))}}};
      rt::Placement over = clip.placements.front();
      over.tracks = {sprite};
      clip.placements.insert(clip.placements.begin() + 1, over);
    } else {
      sprite.keys = {{.numbers = {float(addPicture(canvas.image(area), area, name))}}};
      clip.placements.front().tracks = {sprite};
    }
  }

  void save(const std::filesystem::path& folder) const {
    rt::writeFile(folder / sheetFile_, bytes_);
  }

 private:
  // Goes up through the placements of a class from `first`, and into groups that are still as a
  // whole. Returns false once it meets something that may go anywhere.
  bool walk(Canvas& canvas, int owner, std::size_t first, const rt::Matrix& outer,
            const Colour& tint, int frames) {
    const rt::ClipClass& clip = art_.clips[owner];
    for (std::size_t i = first; i < clip.placements.size(); ++i) {
      const rt::Placement& placement = clip.placements[i];
      if (fits(canvas, placement, outer)) {
        paint(canvas, placement, outer, tint, false);
        taken_[owner].push_back(i);
        const rt::Rect box =
            outer * placed(placement, 1) * art_.sprites[spriteOf(placement, 1)].quad;
        painted_ += box.w * box.h;
        paintedBox_ = paintedBox_.joined(box);
      } else if (isStillGroup(placement)) {
        const Colour own = colourOf(placement);
        const Colour both{tint[0] * own[0], tint[1] * own[1], tint[2] * own[2], tint[3] * own[3]};
        if (!walk(canvas, placement.clip, 0, outer * placed(placement, 1), both, frames))
          return false;
      } else if (const Reach reach = reaches_.of(placement, frames)) {
        if (placement.kind == Kind::Drawing)
          touchInk(canvas, placement, outer, frames);
        else
          canvas.touch(outer * *reach);
      } else {
        return false;
      }
    }
    return true;
  }

  // Where a drawing's ink shows on any of its frames, as far as the filtering of it and of the
  // backdrop carries each of its pixels: a turning thing reaches less than the box around it.
  void touchInk(Canvas& canvas, const rt::Placement& placement, const rt::Matrix& outer,
                int frames) {
    Canvas::Spots spots(canvas);
    for (int time = 1; time <= lastTime(placement, frames); ++time) {
      const int index = spriteOf(placement, time);
      if (index < 0) continue;
      const rt::Matrix m = outer * placed(placement, time);
      const rt::Sprite& sprite = art_.sprites[index];
      const float across = sprite.quad.w / sprite.pixels.w, down = sprite.quad.h / sprite.pixels.h;
      const rt::Point reach{std::abs(m.a * across) + std::abs(m.c * down) + 1 / kDensity,
                            std::abs(m.b * across) + std::abs(m.d * down) + 1 / kDensity};
      sheets_.forEachInk(sprite, [&](rt::Point local) { spots.add(m * local, reach); });
    }
    canvas.touch(spots);
  }

  // Joins to `area` the boxes of the still drawings that `walk` will come to.
  bool reachOfStill(int owner, std::size_t first, const rt::Matrix& outer, int frames,
                    rt::Rect& area) {
    const rt::ClipClass& clip = art_.clips[owner];
    for (std::size_t i = first; i < clip.placements.size(); ++i) {
      const rt::Placement& placement = clip.placements[i];
      if (still(placement) && spriteOf(placement, 1) >= 0) {
        area =
            area.joined(outer * placed(placement, 1) * art_.sprites[spriteOf(placement, 1)].quad);
      } else if (isStillGroup(placement)) {
        if (!reachOfStill(placement.clip, 0, outer * placed(placement, 1), frames, area))
          return false;
      } else if (!reaches_.of(placement, frames)) {
        return false;
      }
    }
    return true;
  }

  // Made in place, so that no script can reach into it.
  bool isStillGroup(const rt::Placement& placement) const {
    return placement.kind == Kind::Clip && placement.name.empty() && !placement.hidden &&
           placement.frames.empty() && placement.clock == rt::Placement::Clock::Timeline &&
           art_.clips[placement.clip].name.empty() &&
           (!presses_ || samePresses(placement.presses, *presses_)) &&
           std::ranges::none_of(placement.tracks, [](const rt::Track& track) {
             return track.moving || track.property == rt::Property::Mask;
           });
  }

  // A still drawing that lies on the backdrop, takes presses as it does, and whose ink keeps clear
  // of everything that can move or change beneath it.
  bool fits(const Canvas& canvas, const rt::Placement& placement, const rt::Matrix& outer) {
    if (!still(placement) || (presses_ && !samePresses(placement.presses, *presses_))) return false;
    const int sprite = spriteOf(placement, 1);
    if (sprite < 0) return false;
    const rt::Matrix matrix = outer * placed(placement, 1);
    if (!inside(canvas.area(), matrix * art_.sprites[sprite].quad)) return false;
    bool clear = true;
    canvas.forEach(matrix, art_.sprites[sprite].quad, [&](int pixel, rt::Point local) {
      if (clear && canvas.touched(pixel) && sheets_.sample(art_.sprites[sprite], local)[3] > 0)
        clear = false;
    });
    return clear;
  }

  void paint(Canvas& canvas, const rt::Placement& placement, const rt::Matrix& outer,
             const Colour& tint, bool opaque) {
    const rt::Sprite& sprite = art_.sprites[spriteOf(placement, 1)];
    const Colour own = colourOf(placement);
    canvas.forEach(outer * placed(placement, 1), sprite.quad, [&](int pixel, rt::Point local) {
      Colour colour = sheets_.sample(sprite, local);
      for (int channel = 0; channel < 4; ++channel) colour[channel] *= tint[channel] * own[channel];
      opaque ? canvas.set(pixel, colour) : canvas.blend(pixel, colour);
    });
  }

  int addPicture(const Image& picture, const rt::Rect& area, const std::string& name) {
    const bool opaque = picture.opaque();
    const Image image = picture.withMargin(kMargin);
    const float pixel = area.w / picture.width;
    std::vector<rt::Rect> solid;
    for (const auto [x, y, width, height] : picture.solidAreas())
      solid.push_back({area.x + x * pixel, area.y + y * pixel, width * pixel, height * pixel});
    art_.sheets.push_back({sheetFile_, bytes_.size(), image.width, image.height});
    bytes_ += packPixels(image.pixels.data(), image.pixels.size() * sizeof(Pixel));
    art_.sprites.push_back(
        {.name = "composed/" + name,
         .sheet = int(art_.sheets.size()) - 1,
         .pixels = {float(kMargin), float(kMargin), float(image.width - 2 * kMargin),
                    float(image.height - 2 * kMargin)},
         .quad = area,
         .bounds = area,
         .opaque = opaque,
         .solid = solid});
    return int(art_.sprites.size()) - 1;
  }

  rt::Art& art_;
  Sheets sheets_;
  Reaches reaches_;
  std::string sheetFile_;
  std::string bytes_;
  const rt::PressFlags* presses_ = nullptr;        // those of the backdrop, where they matter
  std::map<int, std::vector<std::size_t>> taken_;  // by class, the placements painted on
  float painted_ = 0;                              // square points
  rt::Rect paintedBox_;                            // around all that is painted on
};

}  // namespace

void composeBackdrops(rt::Art& art, const std::filesystem::path& folder,
                      const std::string& sheetFile) {
  Composer composer(art, folder, sheetFile);
  for (std::size_t i = 0; i < art.clips.size(); ++i) composer.compose(int(i));
  composer.save(folder);
}

}  // namespace bake
