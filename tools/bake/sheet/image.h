#pragma once

#include <cstdint>
#include <vector>

namespace bake {

struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;  // not premultiplied
};

struct Image {
  int width = 0, height = 0;
  std::vector<Pixel> pixels;

  Image() = default;
  Image(int width, int height) : width(width), height(height), pixels(width * height) {}

  Pixel& at(int x, int y) { return pixels[y * width + x]; }
  const Pixel& at(int x, int y) const { return pixels[y * width + x]; }

  bool opaque() const;
  struct Area {
    int x = 0, y = 0, width = 0, height = 0;
  };
  // A few large upright rectangles, apart, where the picture hides whatever lies beneath it even
  // when it is filtered: its pixels and theirs are fully opaque. Largest first.
  std::vector<Area> solidAreas() const;
  // Copies `source` with its corner at (left, top); what falls outside is lost.
  void paste(const Image& source, int left, int top);
  // A copy with a margin that filters cleanly: clear, but in the colours next to it, so that no
  // dark fringe shows. An opaque picture's edge is repeated instead.
  Image withMargin(int margin) const;
};

}  // namespace bake
