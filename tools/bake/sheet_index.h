#pragma once

#include "runtime/art.h"

namespace bake {

// What the sheet baker tells the scene baker about one SVG file.
struct SheetIndex {
  rt::Sheet sheet;
  std::vector<rt::Sprite> sprites;

  void fields(auto& archive) { archive(sheet, sprites); }
};

}  // namespace bake
