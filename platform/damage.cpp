#include "platform/damage.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <span>
#include <utility>

namespace platform {
namespace {

// Bit for bit: a value equal in another form (0 and -0) only costs a needless repaint.
std::array<std::uint32_t, 15> bitsOf(const rt::DrawItem& item) {
  const auto& [m, c, clip] = item.brush;
  const rt::Rect mask = clip.value_or(rt::Rect{0, 0, -1, -1});
  std::array<std::uint32_t, 15> bits{};
  const float values[] = {m.a, m.b, m.c, m.d,    m.tx,   m.ty,   c.r,
                          c.g, c.b, c.a, mask.x, mask.y, mask.w, mask.h};
  std::ranges::transform(values, bits.begin(), [](float v) { return std::bit_cast<uint32_t>(v); });
  bits.back() = static_cast<std::uint32_t>(item.sprite);
  return bits;
}

// Where and in which hue a square lies: all but its alpha.
bool samePlaceAndHue(const rt::DrawItem& one, const rt::DrawItem& other) {
  std::array<std::uint32_t, 15> a = bitsOf(one), b = bitsOf(other);
  a[9] = b[9];
  return a == b;
}

// As the painter rounds it.
float inBytes(float alpha) { return std::round(std::clamp(alpha, 0.f, 1.f) * 255) / 255; }

std::size_t hashOf(const rt::DrawItem& item) {
  std::size_t hash = 0xcbf29ce484222325ull;
  for (const std::uint32_t bits : bitsOf(item)) hash = (hash ^ bits) * 0x100000001b3ull;
  return hash;
}

// Of the items that stay, in their new order, the most whose old places rise. Each of the others
// moved above or below one of these, so it is painted again where it lies.
std::vector<bool> longestRising(const std::vector<std::ptrdiff_t>& places) {
  std::vector<std::size_t> ends;  // for each length, where the run ending lowest ends
  std::vector<std::ptrdiff_t> before(places.size(), -1);
  for (std::size_t i = 0; i < places.size(); ++i) {
    if (places[i] < 0) continue;
    const auto at =
        std::ranges::lower_bound(ends, places[i], {}, [&](std::size_t j) { return places[j]; });
    if (at != ends.begin()) before[i] = static_cast<std::ptrdiff_t>(*(at - 1));
    if (at == ends.end())
      ends.push_back(i);
    else
      *at = i;
  }
  std::vector<bool> rising(places.size(), false);
  for (std::ptrdiff_t i = ends.empty() ? -1 : static_cast<std::ptrdiff_t>(ends.back()); i >= 0;
       i = before[i])
    rising[i] = true;
  return rising;
}

}  // namespace

rt::Rect Damage::boxOf(const rt::DrawItem& item) const {
  const auto& [matrix, color, clip] = item.brush;
  const rt::Rect quad = item.sprite >= 0 ? art_.sprites[item.sprite].quad : rt::Rect{0, 0, 1, 1};
  rt::Rect box = (toScreen_ * matrix) * quad;
  if (clip) box = box.intersection(toScreen_ * *clip);
  if (box.empty() || color.a <= 0) return {};
  // Only pixels whose middles lie inside are painted, and the masks' scissors round to the
  // nearest pixel: the whole pixels around hold them all.
  return box.pixelsAround().intersection(bounds_);
}

// Pairs each new item with an equal old one, first come first served.
void Damage::match() {
  std::vector<std::size_t> byHash(last_.size());
  for (std::size_t i = 0; i < last_.size(); ++i) byHash[i] = i;
  std::ranges::sort(byHash, {}, [&](std::size_t i) { return std::pair(last_[i].hash, i); });
  kept_.assign(last_.size(), false);
  match_.assign(next_.size(), -1);
  for (std::size_t j = 0; j < next_.size(); ++j) {
    const auto [from, to] = std::ranges::equal_range(byHash, next_[j].hash, {},
                                                     [&](std::size_t i) { return last_[i].hash; });
    for (auto at = from; at != to; ++at)
      if (!kept_[*at] && bitsOf(last_[*at].item) == bitsOf(next_[j].item)) {
        kept_[*at] = true;
        match_[j] = static_cast<std::ptrdiff_t>(*at);
        next_[j].alpha = last_[*at].alpha;
        next_[j].laid = last_[*at].laid;
        break;
      }
  }
}

// The whole pixels that a square surely paints.
rt::Rect Damage::innerOf(const rt::DrawItem& square) const {
  const auto& [matrix, color, clip] = square.brush;
  rt::Rect inside = ((toScreen_ * matrix) * rt::Rect{0, 0, 1, 1}).intersection(bounds_);
  if (clip) inside = inside.intersection(toScreen_ * *clip);
  return inside.pixelsWithin();
}

// The largest upright plain square that is new, or thicker than it was at the same place and in
// the same hue; and which it was.
void Damage::findVeil() {
  veilNext_ = veilLast_ = -1;
  gone_.clear();
  for (std::size_t i = 0; i < last_.size(); ++i)
    if (!kept_[i] && last_[i].item.sprite == rt::DrawItem::kSquare) gone_.push_back(i);
  float largest = 0;
  for (std::size_t j = 0; j < next_.size(); ++j) {
    const rt::DrawItem& square = next_[j].item;
    const rt::Matrix& matrix = square.brush.matrix;
    if (square.sprite != rt::DrawItem::kSquare || match_[j] >= 0 || matrix.b != 0 ||
        matrix.c != 0 || innerOf(square).empty())
      continue;
    const auto was = std::ranges::find_if(
        gone_, [&](std::size_t i) { return samePlaceAndHue(last_[i].item, square); });
    const std::ptrdiff_t from = was == gone_.end() ? -1 : static_cast<std::ptrdiff_t>(*was);
    if (from >= 0 && (last_[from].alpha >= next_[j].alpha || last_[from].laid >= kMostLaid))
      continue;
    const rt::Rect& box = next_[j].box;
    if (box.w * box.h > largest) {
      largest = box.w * box.h;
      veilNext_ = static_cast<std::ptrdiff_t>(j);
      veilLast_ = from;
    }
  }
}

// What lies above the veil, now or before, is painted again where the veil is, and so is its rim
// of pixels that it covers only in part; the rest of it is laid over what is kept.
void Damage::layVeil() {
  const Drawn& veil = next_[veilNext_];
  const rt::Rect& box = veil.box;
  for (std::size_t j = veilNext_ + 1; j < next_.size(); ++j)
    changed(next_[j].box.intersection(box), &veilCovered_);
  if (veilLast_ >= 0)
    for (std::size_t i = veilLast_ + 1; i < last_.size(); ++i)
      changed(last_[i].box.intersection(box), &veilCovered_);
  const rt::Rect inner = innerOf(veil.item);
  for (const rt::Rect& rim :
       {rt::Rect{box.x, box.y, box.w, inner.y - box.y},
        rt::Rect{box.x, inner.bottom(), box.w, box.bottom() - inner.bottom()},
        rt::Rect{box.x, inner.y, inner.x - box.x, inner.h},
        rt::Rect{inner.right(), inner.y, box.right() - inner.right(), inner.h}})
    changed(rim, &veilCovered_);

  veiled_.assign(tiles_.size(), false);
  const auto tile = [&](float at, float from) { return static_cast<int>(at - from) / kTile; };
  for (int y = tile(inner.y, bounds_.y); y * kTile < inner.bottom() - bounds_.y; ++y)
    for (int x = tile(inner.x, bounds_.x); x * kTile < inner.right() - bounds_.x; ++x)
      veiled_[y * columns_ + x] = !tiles_[y * columns_ + x] && !veilCovered_[y * columns_ + x];
  gather(veiled_, veil_.areas);
  for (rt::Rect& area : veil_.areas) area = area.intersection(inner);

  // Laid over a picture whose veil stood at alpha `was`, `over` leaves it at `now`.
  const float now = veil.alpha, was = veilLast_ >= 0 ? last_[veilLast_].alpha : 0;
  const float over = inBytes(1 - (1 - now) / (1 - was));
  next_[veilNext_].alpha = 1 - (1 - was) * (1 - over);
  next_[veilNext_].laid = veilLast_ >= 0 ? last_[veilLast_].laid + 1 : 1;
  veil_.color = veil.item.brush.color;
  veil_.color.a = over;
  if (over <= 0) veil_.areas.clear();
}

void Damage::changed(const rt::Rect& box, const std::vector<bool>* covered) {
  if (box.empty()) return;
  const int left = static_cast<int>(box.x - bounds_.x) / kTile;
  const int top = static_cast<int>(box.y - bounds_.y) / kTile;
  const int right = (static_cast<int>(box.right() - bounds_.x) + kTile - 1) / kTile;
  const int bottom = (static_cast<int>(box.bottom() - bounds_.y) + kTile - 1) / kTile;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x)
      if (!covered || !(*covered)[y * columns_ + x]) tiles_[y * columns_ + x] = true;
}

// The squares that lie wholly where an item is solid: the painter trusts the same areas.
void Damage::cover(const Drawn& drawn, std::vector<bool>& covered) const {
  const auto& [matrix, color, clip] = drawn.item.brush;
  if (drawn.box.w < kTile || drawn.box.h < kTile || color.a < 1 || matrix.b != 0 || matrix.c != 0)
    return;
  const rt::Rect quad{0, 0, 1, 1};
  const bool square = drawn.item.sprite == rt::DrawItem::kSquare;
  if (!square && drawn.item.sprite < 0) return;
  const rt::Matrix place = toScreen_ * matrix;
  for (const rt::Rect& area :
       square ? std::span(&quad, 1) : std::span(art_.sprites[drawn.item.sprite].solid)) {
    rt::Rect solid = (place * area).intersection(bounds_);
    if (clip) solid = solid.intersection(toScreen_ * *clip);
    solid = solid.pixelsWithin();
    if (solid.w < kTile || solid.h < kTile) continue;
    // A square at the far edge of the bounds may be cut short by it.
    const auto first = [&](float from, float edge) {
      return static_cast<int>(std::ceil((edge - from) / kTile));
    };
    const auto end = [&](float from, float edge, float boundsEnd, int count) {
      return edge >= boundsEnd ? count : static_cast<int>(std::floor((edge - from) / kTile));
    };
    const int left = first(bounds_.x, solid.x), top = first(bounds_.y, solid.y);
    const int right = end(bounds_.x, solid.right(), bounds_.right(), columns_);
    const int bottom = end(bounds_.y, solid.bottom(), bounds_.bottom(), rows_);
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) covered[y * columns_ + x] = true;
  }
}

// From the top down, so that what is below a solid item that stays is left where it covers. An
// item that changed depth marks all of its box: what covered it before may not now.
void Damage::coverAndMark(const std::vector<bool>& rising) {
  covered_.assign(tiles_.size(), false);
  veilCovered_.assign(tiles_.size(), false);
  // Nothing below the lowest change needs covering.
  std::size_t lowest = next_.size();
  for (std::size_t j = 0; j < next_.size() && lowest == next_.size(); ++j)
    if (!rising[j]) lowest = j;
  for (std::size_t j = next_.size(); j-- > lowest;) {
    if (rising[j]) {
      cover(next_[j], covered_);
      if (veilNext_ >= 0 && std::cmp_greater(j, veilNext_) && match_[j] > veilLast_)
        cover(next_[j], veilCovered_);
    } else if (std::cmp_not_equal(j, veilNext_)) {
      changed(next_[j].box, match_[j] < 0 ? &covered_ : nullptr);
    }
  }
  std::vector<bool> risingBefore(last_.size(), false);
  for (std::size_t j = 0; j < next_.size(); ++j)
    if (rising[j]) risingBefore[match_[j]] = true;
  lowest = last_.size();
  for (std::size_t i = 0; i < last_.size() && lowest == last_.size(); ++i)
    if (!kept_[i]) lowest = i;
  covered_.assign(tiles_.size(), false);
  for (std::size_t i = last_.size(); i-- > lowest;) {
    if (risingBefore[i])
      cover(last_[i], covered_);
    else if (!kept_[i] && std::cmp_not_equal(i, veilLast_))
      changed(last_[i].box, &covered_);
  }
}

// Runs of changed squares along each row; one that lies just under a run of the same span makes
// that one taller.
void Damage::gather(const std::vector<bool>& tiles, std::vector<rt::Rect>& into) const {
  const auto tile = static_cast<float>(kTile);
  into.clear();
  std::vector<std::pair<int, int>> runs, above;
  std::vector<std::size_t> owners, ownersAbove;  // their indices in changes_
  for (int y = 0; y < rows_; ++y) {
    runs.clear();
    owners.clear();
    for (int x = 0; x < columns_;) {
      if (!tiles[y * columns_ + x]) {
        ++x;
        continue;
      }
      const int from = x;
      while (x < columns_ && tiles[y * columns_ + x]) ++x;
      runs.emplace_back(from, x);
      const auto same = std::ranges::find(above, runs.back());
      if (same != above.end()) {
        owners.push_back(ownersAbove[same - above.begin()]);
        into[owners.back()].h += tile;
      } else {
        owners.push_back(into.size());
        into.push_back({bounds_.x + from * tile, bounds_.y + y * tile, (x - from) * tile, tile});
      }
    }
    std::swap(runs, above);
    std::swap(owners, ownersAbove);
  }
  for (rt::Rect& area : into) area = area.intersection(bounds_);
}

const std::vector<rt::Rect>& Damage::changes(const rt::DrawList& list, const rt::Matrix& toScreen,
                                             const rt::Rect& bounds) {
  const bool whole = last_.empty() || bounds != bounds_ ||
                     std::bit_cast<std::array<float, 6>>(toScreen) !=
                         std::bit_cast<std::array<float, 6>>(toScreen_);
  toScreen_ = toScreen;
  bounds_ = bounds;
  next_.clear();
  for (const rt::DrawItem& item : list)
    next_.push_back({item, boxOf(item), hashOf(item), inBytes(item.brush.color.a)});

  changes_.clear();
  veil_.areas.clear();
  if (whole) {
    changes_.push_back(bounds);
  } else {
    columns_ = static_cast<int>(std::ceil(bounds.w / kTile));
    rows_ = static_cast<int>(std::ceil(bounds.h / kTile));
    tiles_.assign(static_cast<std::size_t>(columns_) * rows_, false);
    match();
    findVeil();
    coverAndMark(longestRising(match_));
    if (veilNext_ >= 0) layVeil();
    gather(tiles_, changes_);
  }
  std::swap(last_, next_);
  return changes_;
}

}  // namespace platform
