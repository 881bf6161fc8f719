// bake-sheet: the drawings of one SVG file to a sprite sheet and its index.

#include <zstd.h>

#include <iostream>

#include "runtime/archive.h"
#include "tools/bake/sheet/packing.h"
#include "tools/bake/sheet/svg.h"
#include "tools/bake/sheet_index.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr int kMargin = 2;

std::string compressed(const Image& image) {
  constexpr int kLevel = 9;
  const std::size_t size = image.pixels.size() * sizeof(Pixel);
  std::string bytes(ZSTD_compressBound(size), 0);
  bytes.resize(ZSTD_compress(bytes.data(), bytes.size(), image.pixels.data(), size, kLevel));
  return bytes;
}

rt::Sprite describe(const RenderedDrawing& drawing, const Box& box, const std::string& folder) {
  const bool opaque = drawing.image.opaque();
  // One clear pixel is drawn around the ink, so that turned edges stay smooth.
  const float rim = opaque ? 0 : 1;
  const float w = drawing.image.width, h = drawing.image.height;
  const auto toPoints = rt::Matrix::place({}, 0, 1 / drawing.density, 1 / drawing.density);
  return {
      .name = folder + "/" + drawing.id,
      .pixels = {box.x + kMargin - rim, box.y + kMargin - rim, w + 2 * rim, h + 2 * rim},
      .quad = toPoints * rt::Rect{drawing.left - rim, drawing.top - rim, w + 2 * rim, h + 2 * rim},
      .bounds = toPoints * rt::Rect{float(drawing.left), float(drawing.top), w, h},
      .opaque = opaque};
}

void bakeSheet(const fs::path& svg, const std::string& folder, const fs::path& sheetFile,
               const fs::path& indexFile) {
  const auto drawings = renderDrawings(svg);
  std::vector<Box> boxes;
  for (auto& drawing : drawings)
    boxes.push_back({drawing.image.width + 2 * kMargin, drawing.image.height + 2 * kMargin});
  const Box size = pack(boxes);

  Image sheet(size.width, size.height);
  SheetIndex index{{sheetFile.filename(), size.width, size.height}, {}};
  for (std::size_t i = 0; i < drawings.size(); ++i) {
    sheet.paste(drawings[i].image.withMargin(kMargin), boxes[i].x, boxes[i].y);
    index.sprites.push_back(describe(drawings[i], boxes[i], folder));
  }
  rt::writeFile(sheetFile, compressed(sheet));
  rt::savePack(indexFile, index);
}

}  // namespace
}  // namespace bake

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: bake-sheet SVG FOLDER SHEET INDEX\n";
    return 2;
  }
  try {
    bake::bakeSheet(argv[1], argv[2], argv[3], argv[4]);
  } catch (const std::exception& error) {
    std::cerr << argv[1] << ": " << error.what() << '\n';
    return 1;
  }
}
