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

}  // namespace bake
