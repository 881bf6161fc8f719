#pragma once

#include <vector>

#include "runtime/art.h"
#include "runtime/draw_list.h"

namespace platform {

// Where a picture differs from the last one, so that a kept picture can be mended in place of
// being painted again. An item drawn as it was, at the same depth among the others that stay,
// leaves its pixels as they were, and so does what such an item hides where it is solid.
class Damage {
 public:
  // A plain square that grows more opaque, as a veil fading in: where nothing under it changes,
  // a thinner square of its colour laid over the kept pixels makes them what painting them again
  // would. Whole pixels, apart from the changes.
  struct Veil {
    rt::Color color;  // its alpha a whole number of 255ths
    std::vector<rt::Rect> areas;
  };

  explicit Damage(const rt::Art& art) : art_(art) {}

  // Whole pixels within `bounds`, none overlapping another. All of `bounds` the first time, after
  // `forget`, and when `toScreen` or `bounds` change.
  const std::vector<rt::Rect>& changes(const rt::DrawList& list, const rt::Matrix& toScreen,
                                       const rt::Rect& bounds);
  // What is to be laid over the picture besides mending the changes; of the last `changes`.
  const Veil& veil() const { return veil_; }
  void forget() { last_.clear(); }

 private:
  struct Drawn {
    rt::DrawItem item;
    rt::Rect box;  // the whole pixels that it may paint
    std::size_t hash;
    float alpha;   // as it stands in the picture, in 255ths: a veil's differs a little
    int laid = 0;  // the times in a row that it was laid over the kept picture
  };

  // Changes are gathered on a grid of squares this many pixels wide: finer, and there are more
  // rectangles to paint; coarser, and more pixels.
  static constexpr int kTile = 8;
  // Each time that a veil is laid over, its pixels may round a little further from what painting
  // them again would give: after this many times in a row, it is painted again.
  static constexpr int kMostLaid = 8;

  rt::Rect boxOf(const rt::DrawItem& item) const;
  void match();
  rt::Rect innerOf(const rt::DrawItem& square) const;
  void findVeil();
  void changed(const rt::Rect& box, const std::vector<bool>* covered = nullptr);
  void cover(const Drawn& drawn, std::vector<bool>& covered) const;
  void coverAndMark(const std::vector<bool>& rising);
  void layVeil();
  void gather(const std::vector<bool>& tiles, std::vector<rt::Rect>& into) const;

  const rt::Art& art_;
  rt::Matrix toScreen_;
  rt::Rect bounds_;
  std::vector<Drawn> last_, next_;
  std::vector<std::ptrdiff_t> match_;  // for each of next_, its index in last_, or -1
  std::vector<bool> kept_;             // for each of last_, whether it is still drawn
  std::vector<std::size_t> gone_;      // the plain squares of last_ that are not
  int columns_ = 0, rows_ = 0;
  std::vector<bool> tiles_;
  // Squares that a solid item which stays covers wholly, above the one being marked; and above
  // the veil, now and before.
  std::vector<bool> covered_, veilCovered_;
  std::vector<rt::Rect> changes_;
  // The square that becomes the veil, in next_ and in last_ (-1 if it was not there).
  std::ptrdiff_t veilNext_ = -1, veilLast_ = -1;
  Veil veil_;
  std::vector<bool> veiled_;
};

}  // namespace platform
