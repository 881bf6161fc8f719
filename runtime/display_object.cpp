/*
 * Places, paints and hit-tests one node of the display tree. Position on the stage is composed
 * upwards through the parents, while painting and presses come down: each object applies its own
 * matrix and mask, then hands over to its virtual content method. Keys from the scene data write
 * into the same public fields that code may set.
 */
#include "runtime/display_object.h"

#include "runtime/stage.h"

namespace rt {

bool DisplayObject::onStage() const {
  return parent_ ? parent_->onStage() : this == &stage().root();
}

Matrix DisplayObject::stageMatrix() const {
  return parent_ ? parent_->stageMatrix() * matrix() : matrix();
}

Point DisplayObject::pointer() const {
  return stageMatrix().inverse() * stage().pointer().position();
}

Rect DisplayObject::boundsUnder(const Matrix& toStage) const {
  const Rect whole = contentBounds(toStage);
  // The mask goes through the same matrix as the content. If the two lie apart, the result has a
  // negative size, which counts as empty.
  return mask ? whole.intersection(toStage * *mask) : whole;
}

void DisplayObject::startDrag() { stage().pointer().drag(this); }

void DisplayObject::stopDrag() {
  if (stage().pointer().dragged() == this) stage().pointer().drag(nullptr);
}

void DisplayObject::paint(DrawList& list, const Brush& outer) const {
  if (!visible || alpha <= 0) return;
  // The alpha field replaces whatever alpha the tint carries, and anything above 1 is cut to 1.
  const Brush brush = outer.moved(matrix()).tinted({tint.r, tint.g, tint.b, std::min(alpha, 1.f)});
  paintContent(list, mask ? brush.masked(*mask) : brush);
}

Hit DisplayObject::hit(Point inParent) {
  const Matrix toParent = matrix();
  // A scale of 0 flattens the object and leaves no inverse to take the point through.
  if (!visible || !toParent.invertible()) return {};
  const Point point = toParent.inverse() * inParent;
  return mask && !mask->contains(point) ? Hit{} : hitContent(point);
}

Hit DisplayObject::hitContent(Point point) {
  return {mouseEnabled && contentBounds({}).contains(point) ? Hit::Drawn : Hit::Miss};
}

void DisplayObject::followKeys(int time, bool all) {
  for (const Track& track : placement_->tracks) {
    if (track.property == Property::Acting || !(all || track.moving)) continue;
    const Numbers v = track.sample(time);
    switch (track.property) {
      case Property::At: x = v[0], y = v[1]; break;
      // Adds to what x and y hold at this moment, so the order of the tracks matters: an At coming
      // later would overwrite it.
      case Property::Move: x += v[0], y += v[1]; break;
      case Property::Scale: scaleX = v[0], scaleY = v[1]; break;
      case Property::Rot: rotation = v[0]; break;
      case Property::Alpha: alpha = v[0]; break;
      case Property::Tint: tint = {v[0], v[1], v[2]}; break;
      case Property::Mask: mask = Rect{v[0], v[1], v[2], v[3]}; break;
      case Property::Sprite:
      case Property::Acting: break;
    }
  }
}

}  // namespace rt
