// bake-sheet: the drawings of one SVG file to a file of sprite sheets and its index.

#include <iostream>
#include <memory>

#include "runtime/archive.h"
#include "tools/bake/packed_pixels.h"
#include "tools/bake/sheet/packing.h"
#include "tools/bake/sheet/svg.h"
#include "tools/bake/sheet_index.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

// A sprite's rectangle reaches at most one pixel into this margin, in describe(). The other pixel
// is there for the filter to read, instead of a neighbour's.
constexpr int kMargin = 2;
// A drawing of more pixels gets a sheet to itself, so that it is loaded only where it is seen.
constexpr std::size_t kLargeDrawing = 300 * 300;

std::string compressed(const Image& image) {
  return packPixels(image.pixels.data(), image.pixels.size() * sizeof(Pixel));
}

rt::Sprite describe(const RenderedDrawing& drawing, const Box& box, const std::string& folder) {
  const bool opaque = drawing.image.opaque();
  // One clear pixel is drawn around the ink, so that turned edges stay smooth.
  const float rim = opaque ? 0 : 1;
  const float w = drawing.image.width, h = drawing.image.height;
  const auto toPoints = rt::Matrix::place({}, 0, 1 / drawing.density, 1 / drawing.density);
  std::vector<rt::Rect> solid;
  for (const auto [x, y, width, height] : drawing.image.solidAreas())
    solid.push_back(toPoints * rt::Rect{float(drawing.left + x), float(drawing.top + y),
                                        float(width), float(height)});
  // `pixels` and `quad` grow by the same rim, or the picture would be stretched; `bounds` leaves
  // it out. Take an image with clear parts, 20 pixels wide at density 2, with its left at -20 and
  // its box at x 10: `pixels` starts at 11 and is 22 wide, and `quad` starts at -10.5 points and
  // is 11 wide.
  return {
      .name = folder + "/" + drawing.id,
      .pixels = {box.x + kMargin - rim, box.y + kMargin - rim, w + 2 * rim, h + 2 * rim},
      .quad = toPoints * rt::Rect{drawing.left - rim, drawing.top - rim, w + 2 * rim, h + 2 * rim},
      .bounds = toPoints * rt::Rect{float(drawing.left), float(drawing.top), w, h},
      .opaque = opaque,
      .solid = solid};
}

using Group = std::vector<RenderedDrawing>;

// Small drawings share the last group, and each larger one has its own. Exactly 300 by 300 pixels
// still counts as small. An empty `small` is dropped, since pack() needs at least one box.
std::vector<Group> groupBySheet(std::vector<RenderedDrawing> drawings) {
  std::vector<Group> groups;
  Group small;
  for (RenderedDrawing& drawing : drawings)
    (drawing.image.pixels.size() > kLargeDrawing ? groups.emplace_back() : small)
        .push_back(std::move(drawing));
  if (!small.empty()) groups.push_back(std::move(small));
  return groups;
}

void bakeSheets(const fs::path& svg, const std::string& folder, const fs::path& sheetFile,
                const fs::path& indexFile) {
  SheetIndex index;
  std::string bytes;
  for (const Group& drawings : groupBySheet(renderDrawings(svg))) {
    std::vector<Box> boxes;
    for (auto& drawing : drawings)
      boxes.push_back({drawing.image.width + 2 * kMargin, drawing.image.height + 2 * kMargin});
    const Box size = pack(boxes);

    Image sheet(size.width, size.height);
    for (std::size_t i = 0; i < drawings.size(); ++i) {
      sheet.paste(drawings[i].image.withMargin(kMargin), boxes[i].x, boxes[i].y);
      index.sprites.push_back(describe(drawings[i], boxes[i], folder));
      // The sheet joins the index after this loop, so the count so far is the number it will have.
      index.sprites.back().sheet = index.sheets.size();
    }
    // `bytes` does not hold this sheet yet, so its size is where the sheet will start: if the
    // first takes 5000 bytes, the second starts at 5000.
    index.sheets.push_back({sheetFile.filename(), bytes.size(), size.width, size.height});
    bytes += compressed(sheet);
  }
  rt::writeFile(sheetFile, bytes);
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
    bake::bakeSheets(argv[1], argv[2], argv[3], argv[4]);
  } catch (const std::exception& error) {
    std::cerr << argv[1] << ": " << error.what() << '\n';
    return 1;
  }
}
