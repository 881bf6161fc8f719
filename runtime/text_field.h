#pragma once

#include "runtime/display_object.h"

namespace rt {

// A line of digits and colons, set from the drawings in art/common/digits.svg.
class TextField : public DisplayObject {
 public:
  using DisplayObject::DisplayObject;

  const std::string& text() const { return text_; }
  void setText(std::string_view text);

 private:
  struct Glyph {
    int sprite;
    float x;  // of its middle, in ems from the start of the line
  };

  Rect extent() const override;
  void paintContent(DrawList& list, const Brush& brush) const override;
  Hit hitContent(Point point) override;

  std::string text_;
  std::vector<Glyph> glyphs_;
  float width_ = 0;  // in ems
};

}  // namespace rt
