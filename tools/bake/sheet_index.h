#pragma once

#include "runtime/art.h"

namespace bake {

// What the sheet baker tells the scene baker about one SVG file.
struct SheetIndex {
  std::vector<rt::Sheet> sheets;
  std::vector<rt::Sprite> sprites;

  void fields(auto& archive) { archive(sheets, sprites); }
};

}  // namespace bake
