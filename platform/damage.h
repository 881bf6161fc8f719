#pragma once

#include <vector>

#include "runtime/art.h"
#include "runtime/draw_list.h"

namespace platform {

// Where a picture differs from the last one, so that a kept picture can be mended in place of
// being painted again. An item drawn as it was, at the same depth among the others that stay,
// leaves its pixels as they were.
class Damage {
 public:
  explicit Damage(const rt::Art& art) : art_(art) {}

  // Whole pixels within `bounds`, none overlapping another. All of `bounds` the first time, after
  // `forget`, and when `toScreen` or `bounds` change.
  const std::vector<rt::Rect>& changes(const rt::DrawList& list, const rt::Matrix& toScreen,
                                       const rt::Rect& bounds);
  void forget() { last_.clear(); }

 private:
  struct Drawn {
    rt::DrawItem item;
    rt::Rect box;  // the whole pixels that it may paint
    std::size_t hash;
  };

  // Changes are gathered on a grid of squares this many pixels wide: finer, and there are more
  // rectangles to paint; coarser, and more pixels.
  static constexpr int kTile = 8;

  rt::Rect boxOf(const rt::DrawItem& item) const;
  void match();
  void changed(const rt::Rect& box);
  void gather();

  const rt::Art& art_;
  rt::Matrix toScreen_;
  rt::Rect bounds_;
  std::vector<Drawn> last_, next_;
  std::vector<std::ptrdiff_t> match_;  // for each of next_, its index in last_, or -1
  std::vector<bool> kept_;             // for each of last_, whether it is still drawn
  int columns_ = 0, rows_ = 0;
  std::vector<bool> tiles_;
  std::vector<rt::Rect> changes_;
};

}  // namespace platform
