/*
 * Packs boxes by trying a range of sheet widths: for each, the boxes are dropped, tallest first,
 * onto a skyline, and the width of least area wins. Sorting goes through pointers, so the caller's
 * order stays.
 */
#include "tools/bake/sheet/packing.h"

#include <algorithm>
#include <stdexcept>

namespace bake {
namespace {

constexpr int kLargestTexture = 4096;

// Drops each box where it comes to rest lowest, and returns the height of the pile.
int pile(const std::vector<Box*>& boxes, int width) {
  std::vector<int> skyline(width);
  for (Box* box : boxes) {
    box->y = -1;
    for (int x = 0; x + box->width <= width; ++x) {
      // Next to an equal column on its left, a box can rest no lower here than one step back.
      if (x > 0 && skyline[x] == skyline[x - 1]) continue;
      const int y = *std::max_element(&skyline[x], &skyline[x] + box->width);
      if (box->y < 0 || y < box->y) box->x = x, box->y = y;
    }
    std::fill_n(&skyline[box->x], box->width, box->y + box->height);
  }
  return std::ranges::max(skyline);
}

}  // namespace

Box pack(std::vector<Box>& boxes) {
  std::vector<Box*> tallestFirst;
  for (Box& box : boxes) tallestFirst.push_back(&box);
  std::ranges::stable_sort(tallestFirst, std::greater(), &Box::height);

  Box best;
  const int widest = std::ranges::max(boxes, {}, &Box::width).width;
  for (int width = widest; width <= kLargestTexture; width += 64) {
    const int height = pile(tallestFirst, width);
    if (height <= kLargestTexture && (!best.width || width * height < best.width * best.height))
      best = {width, height};
  }
  if (!best.width) throw std::runtime_error("too much for one sheet: split the file");
  // The boxes still hold their places for the last width tried, so the best one is piled again.
  pile(tallestFirst, best.width);
  return best;
}

}  // namespace bake
