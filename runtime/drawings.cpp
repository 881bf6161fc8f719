/*
 * Turns the leaves of the tree into draw items: a sprite by number, a plain square stretched over
 * an area, or a stored list replayed under a new brush.
 */
#include "runtime/drawings.h"

#include "runtime/stage.h"

namespace rt {
namespace {

DrawItem rectangle(const Rect& area, const Brush& brush) {
  // The matrix stretches the unit square: for an area of 30 by 40 at (10, 20), the corner (1, 1)
  // lands on (40, 60).
  return {DrawItem::kSquare, brush.moved({area.w, 0, 0, area.h, area.x, area.y})};
}

}  // namespace

Rect Drawing::extent() const {
  return sprite_ < 0 ? Rect{} : stage().art().sprites[sprite_].bounds;
}

void Drawing::paintContent(DrawList& list, const Brush& brush) const {
  if (sprite_ >= 0) list.push_back({sprite_, brush});
}

void Drawing::followKeys(int time, bool all) {
  DisplayObject::followKeys(time, all);
  for (const Track& track : placement()->tracks)
    if (track.property == Property::Sprite) sprite_ = int(track.keyAt(time).numbers[0]);
}

void Fill::paintContent(DrawList& list, const Brush& brush) const {
  list.push_back(rectangle(extent(), brush));
}

Snapshot::Snapshot(Stage& stage, float width, float height)
    : DisplayObject(stage), area_{0, 0, width, height}, picture_{rectangle(area_, {})} {}

void Snapshot::draw(const DisplayObject& source) {
  // Keeps only the white square at the bottom, so each drawing replaces the one before.
  picture_.resize(1);
  source.paint(picture_, {});
}

void Snapshot::paintContent(DrawList& list, const Brush& brush) const {
  const Brush framed = brush.masked(area_);
  for (const auto& [sprite, frozen] : picture_) {
    // The frozen clip is in the snapshot's coordinates, so it must be applied before the item's
    // own matrix.
    const Brush clipped = frozen.clip ? framed.masked(*frozen.clip) : framed;
    list.push_back({sprite, clipped.moved(frozen.matrix).tinted(frozen.color)});
  }
}

}  // namespace rt
