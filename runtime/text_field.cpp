/*
 * Turns a string into sprites laid out in ems, and scales them to the placement's size only when
 * the line is measured or painted. setText fills the glyphs and the width; paintContent takes its
 * left edge from extent, so that what is measured and what is painted agree.
 */
#include "runtime/text_field.h"

#include "runtime/stage.h"

namespace rt {
namespace {

constexpr float kDrawnSize = 32;
// Every digit is as wide as the next, so that a running clock stands still.
constexpr float kDigitWidth = 0.61f, kColonWidth = 0.3f;

}  // namespace

void TextField::setText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  glyphs_.clear();
  width_ = 0;
  for (const char letter : text) {
    const std::string id = letter == ':' ? "colon" : std::string(1, letter);
    const float advance = letter == ':' ? kColonWidth : kDigitWidth;
    const int sprite = stage().art().findSprite("common/digit_" + id);
    if (sprite < 0)
      stage().report(name + " cannot show \"" + id + '"');
    else
      glyphs_.push_back({sprite, width_ + advance / 2});
    // The width grows even for a letter without a drawing, which leaves a gap. "1:2" has its
    // middles at 0.305, 0.76 and 1.215 and is 1.52 ems wide.
    width_ += advance;
  }
}

Rect TextField::extent() const {
  const float size = placement()->size;
  // An align of 0 starts the line at the origin, 0.5 centres it there and 1 ends it there.
  return {-width_ * size * placement()->align, -size / 2, width_ * size, size};
}

void TextField::paintContent(DrawList& list, const Brush& brush) const {
  const float size = placement()->size, scale = size / kDrawnSize, left = extent().x;
  for (const Glyph& glyph : glyphs_)
    list.push_back({glyph.sprite, brush.moved({scale, 0, 0, scale, left + glyph.x * size, 0})});
}

Hit TextField::hitContent(Point point) {
  const Hit hit = DisplayObject::hitContent(point);
  return hit.kind == Hit::Drawn && !name.empty() ? Hit{Hit::Taken, this} : hit;
}

}  // namespace rt
