#pragma once

#include <optional>
#include <vector>

#include "runtime/geometry.h"

namespace rt {

// Where and how something is painted on the stage.
struct Brush {
  Matrix matrix;
  Color color;
  std::optional<Rect> clip;  // on the stage

  Brush moved(const Matrix& inner) const { return {matrix * inner, color, clip}; }
  Brush tinted(const Color& tint) const { return {matrix, color * tint, clip}; }
  Brush masked(const Rect& area) const {
    const Rect onStage = matrix * area;
    return {matrix, color, clip ? clip->intersection(onStage) : onStage};
  }
};

struct DrawItem {
  static constexpr int kSquare = -1;  // a plain unit square in place of a sprite

  int sprite;
  Brush brush;
};

// All that the platform needs to paint a picture, bottom first.
using DrawList = std::vector<DrawItem>;

}  // namespace rt
