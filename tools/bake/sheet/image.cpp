#include "tools/bake/sheet/image.h"

#include <algorithm>

namespace bake {
namespace {

Pixel clearInNeighboursColour(const Image& image, int x, int y) {
  Pixel strongest;
  for (int v = std::max(y - 1, 0); v <= std::min(y + 1, image.height - 1); ++v)
    for (int u = std::max(x - 1, 0); u <= std::min(x + 1, image.width - 1); ++u)
      if (image.at(u, v).a > strongest.a) strongest = image.at(u, v);
  strongest.a = 0;
  return strongest;
}

}  // namespace

bool Image::opaque() const {
  return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
}

void Image::paste(const Image& source, int left, int top) {
  for (int y = std::max(top, 0); y < std::min(top + source.height, height); ++y)
    for (int x = std::max(left, 0); x < std::min(left + source.width, width); ++x)
      at(x, y) = source.at(x - left, y - top);
}

Image Image::withMargin(int margin) const {
  const bool solid = opaque();
  Image wider(width + 2 * margin, height + 2 * margin);
  wider.paste(*this, margin, margin);
  for (int y = 0; y < wider.height; ++y)
    for (int x = 0; x < wider.width; ++x) {
      if (wider.at(x, y).a > 0) continue;
      wider.at(x, y) =
          solid ? at(std::clamp(x - margin, 0, width - 1), std::clamp(y - margin, 0, height - 1))
                : clearInNeighboursColour(wider, x, y);
    }
  return wider;
}

namespace {

// For each row, the run of opaque pixels above each column makes a skyline; the largest rectangle
// under a skyline is found with a stack of rising heights.
Image::Area largestArea(const std::vector<bool>& opaque, int width, int height) {
  Image::Area best;
  std::vector<int> heights(width + 1, 0);  // the last stays 0, to empty the stack
  std::vector<int> rising;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) heights[x] = opaque[y * width + x] ? heights[x] + 1 : 0;
    rising.clear();
    for (int x = 0; x <= width; ++x) {
      while (!rising.empty() && heights[rising.back()] >= heights[x]) {
        const int h = heights[rising.back()];
        rising.pop_back();
        const int left = rising.empty() ? 0 : rising.back() + 1;
        if (h * (x - left) > best.width * best.height) best = {left, y - h + 1, x - left, h};
      }
      rising.push_back(x);
    }
  }
  return best;
}

}  // namespace

std::vector<Image::Area> Image::solidAreas() const {
  if (opaque()) return {{0, 0, width, height}};
  constexpr int kMost = 4, kLeast = 64;  // pixels, after the edge is taken off
  std::vector<bool> left(pixels.size());
  for (std::size_t i = 0; i < pixels.size(); ++i) left[i] = pixels[i].a == 255;
  std::vector<Area> areas;
  while (std::ssize(areas) < kMost) {
    const Area found = largestArea(left, width, height);
    // A filtered pixel reads its neighbours too, so the rim of the rectangle does not count.
    const Area inner{found.x + 1, found.y + 1, found.width - 2, found.height - 2};
    if (inner.width <= 0 || inner.height <= 0 || inner.width * inner.height < kLeast) break;
    areas.push_back(inner);
    for (int y = found.y; y < found.y + found.height; ++y)
      for (int x = found.x; x < found.x + found.width; ++x) left[y * width + x] = false;
  }
  return areas;
}

}  // namespace bake
