#pragma once

#include <filesystem>
#include <string>

#include "tools/bake/sheet/image.h"

namespace bake {

struct RenderedDrawing {
  std::string id;
  float density;  // pixels a point
  Image image;    // cut to the ink
  int left, top;  // of the image, in pixels from the pivot
};

// Renders each top-level group of the file by itself.
std::vector<RenderedDrawing> renderDrawings(const std::filesystem::path& file);

}  // namespace bake
