/*
 * Checks which parts of the screen have to be painted again when one list of squares follows
 * another. Damage compares each list with the one from the call before, so a test first hands over
 * a starting list and then looks at the answer to the next. Besides the areas to repaint it may
 * give a veil, a colour laid over areas that are otherwise left as they are. Lists are in units of
 * two pixels, areas and points in screen pixels.
 */
#include "platform/damage.h"

#include <gmock/gmock.h>

#include "platform/assets.h"

using platform::Damage;

namespace {

constexpr rt::Rect kBounds{0, 0, 160, 96};

rt::DrawItem square(float x, float y, float size, rt::Color color = {}) {
  return {rt::DrawItem::kSquare, {rt::Matrix::place({x, y}, 0, size, size), color}};
}

// Whole pixels, none overlapping another.
void expectSeparate(const std::vector<rt::Rect>& changes) {
  for (std::size_t i = 0; i < changes.size(); ++i) {
    const rt::Rect& change = changes[i];
    EXPECT_EQ(change.x, std::floor(change.x));
    EXPECT_EQ(change.w, std::floor(change.w));
    for (std::size_t j = i + 1; j < changes.size(); ++j)
      EXPECT_FALSE(change.overlaps(changes[j])) << i << " and " << j;
  }
}

bool covered(const std::vector<rt::Rect>& changes, rt::Point point) {
  return std::ranges::any_of(changes, [&](const rt::Rect& r) { return r.contains(point); });
}

// The sum is the covered area as long as no two rectangles overlap, which expectSeparate checks.
float area(const std::vector<rt::Rect>& changes) {
  float sum = 0;
  for (const rt::Rect& change : changes) sum += change.w * change.h;
  return sum;
}

struct DamageTest : testing::Test {
  const std::vector<rt::Rect>& changes(const rt::DrawList& list) {
    // The reference comes from damage itself, so read it before the next call; mended returns a
    // copy that can be kept.
    return damage.changes(list, rt::Matrix::place({}, 0, 2, 2), kBounds);
  }
  // What is painted again, and what a veil is laid over.
  std::vector<rt::Rect> mended(const rt::DrawList& list) {
    // The veil belongs to the call just made, so changes has to run before it is read.
    std::vector<rt::Rect> all = changes(list);
    all.insert(all.end(), damage.veil().areas.begin(), damage.veil().areas.end());
    return all;
  }

  const rt::Art art = platform::loadArt();
  platform::Damage damage{art};
};

TEST_F(DamageTest, IsAllAtFirstAfterForgettingAndWhenTheScaleChanges) {
  const rt::DrawList list{square(10, 10, 5)};
  EXPECT_THAT(changes(list), testing::ElementsAre(kBounds));
  EXPECT_THAT(changes(list), testing::IsEmpty());
  damage.forget();
  EXPECT_THAT(changes(list), testing::ElementsAre(kBounds));
  EXPECT_THAT(damage.changes(list, rt::Matrix::place({}, 0, 3, 3), kBounds),
              testing::ElementsAre(kBounds));
}

// On the screen the squares are twice as large.
TEST_F(DamageTest, HoldsWhereSomethingWasAndIsAndLittleElse) {
  const rt::DrawItem still = square(50, 10, 10), moving = square(10.3f, 10, 5);
  changes({still, moving});
  const auto moved = mended({still, square(20, 30, 5)});
  expectSeparate(moved);
  for (const rt::Point inside : {rt::Point{20.6f, 20}, {30, 29.9f}, {40, 60}, {49.9f, 69.9f}})
    EXPECT_TRUE(covered(moved, inside)) << inside.x << ", " << inside.y;
  EXPECT_FALSE(covered(moved, {110, 30})) << "the square that stays";
  // A square of 5 is 10 pixels wide on the screen, so two patches of 16 by 16 leave room for
  // rounding outwards but not for much more.
  EXPECT_LE(area(moved), 2 * 16 * 16);

  // Sets a new starting point without the second square, so that the red one counts as newly come.
  changes({still});
  EXPECT_TRUE(covered(mended({still, square(60, 20, 4, {1, 0, 0})}), {125, 45}))
      << "what comes, or changes colour";
}

TEST_F(DamageTest, HoldsTheOverlapOfTwoThatChangeDepth) {
  // On the screen these reach from 20 to 60 and from 40 to 80, so they share 40 to 60, where the
  // point 50, 50 lies.
  const rt::DrawItem under = square(10, 10, 20), over = square(20, 20, 20);
  const rt::DrawItem elsewhere = square(60, 5, 3);
  changes({under, over, elsewhere});
  const auto& swapped = changes({over, under, elsewhere});
  expectSeparate(swapped);
  EXPECT_TRUE(covered(swapped, {50, 50}));
  EXPECT_FALSE(covered(swapped, {121, 11})) << "what kept its depth among the rest";
}

TEST_F(DamageTest, LeavesWhatASolidThingThatStaysHides) {
  const rt::DrawItem lid = square(20, 10, 30);  // solid, from 40 to 100 on the screen
  const rt::Point underLid{70, 50}, inBoth{94, 50};
  changes({square(30, 20, 5), lid});
  EXPECT_THAT(changes({square(32, 22, 5), lid}), testing::IsEmpty()) << "moving wholly under it";

  // From 90 to 110 on the screen, across the lid's edge at 100: 105 is in the open and 94 still
  // under the lid.
  const auto out = mended({square(45, 22, 10), lid});
  EXPECT_TRUE(covered(out, {105, 50})) << "where it comes out";
  EXPECT_FALSE(covered(out, inBoth));

  // The same squares in the same places as in the call before; only their order changes.
  EXPECT_TRUE(covered(changes({lid, square(45, 22, 10)}), inBoth)) << "rising above it";
  EXPECT_TRUE(covered(changes({square(45, 22, 10), lid}), inBoth)) << "sinking under it";
  changes({square(32, 22, 5), lid});
  EXPECT_TRUE(covered(changes({square(32, 22, 5)}), underLid)) << "when it goes";
  changes({square(32, 22, 5), lid});
  EXPECT_TRUE(covered(changes({square(32, 22, 5), square(20, 10, 30, {1, 1, 1, 0.9f})}), underLid))
      << "when it is no longer solid";
}

// A dark square over all, as the end of a level brings, with a board on it.
TEST_F(DamageTest, LaysAThickeningVeilOverWhatStaysUnderIt) {
  // 80 units are 160 pixels, enough to cover the bounds.
  const auto veil = [](float alpha) { return square(0, 0, 80, {0, 0, 0.5f, alpha}); };
  const rt::DrawItem under = square(10, 10, 10), over = square(50, 10, 10, {1, 1, 1, 0.5f});
  const rt::DrawItem board = square(40, 30, 30);
  changes({under, over, board});
  const rt::Point onUnder{30, 30}, onOver{110, 30}, onBoard{100, 80};

  const auto& first = changes({under, veil(0.2f), over, board});
  EXPECT_FALSE(covered(first, onUnder));
  EXPECT_TRUE(covered(first, onOver)) << "what lies above it";
  EXPECT_TRUE(covered(damage.veil().areas, onUnder));
  EXPECT_FLOAT_EQ(damage.veil().color.a, 51 / 255.f) << "the whole of it, over what was bare";
  EXPECT_FALSE(covered(mended({under, veil(0.3f), over, board}), onBoard)) << "what it hides";

  const auto& thicker = changes({under, veil(0.5f), over, board});
  expectSeparate(thicker);
  EXPECT_FALSE(covered(thicker, onUnder));
  EXPECT_TRUE(covered(thicker, onOver));
  const Damage::Veil& laid = damage.veil();
  EXPECT_FLOAT_EQ(laid.color.b, 0.5f);
  // What lies below shows through at 0.7 under the old veil and has to show at 0.5, so the new
  // layer lets through 0.5 / 0.7 and its alpha is about 0.286, or 73 of 255.
  EXPECT_FLOAT_EQ(laid.color.a, 73 / 255.f) << "over 0.3, to 0.5";
  const float hidden = 56 * 32;  // the board's whole squares of 8, within the bounds
  // The bounds hold 160 * 96 = 15360 pixels; a part left out or done twice would show in the sum.
  EXPECT_FLOAT_EQ(area(laid.areas) + area(thicker) + hidden, kBounds.w * kBounds.h);

  EXPECT_TRUE(covered(changes({square(10, 12, 10), veil(0.6f), over, board}), onUnder))
      << "what changes under it";
  // Laying on more colour can only thicken a veil, so a thinner one needs the ground painted
  // afresh.
  EXPECT_TRUE(covered(changes({under, veil(0.3f), over, board}), onUnder)) << "a veil that thins";
  EXPECT_THAT(damage.veil().areas, testing::IsEmpty());
  EXPECT_TRUE(covered(mended({under, veil(0.4f), board, over}), onBoard))
      << "a board that sinks under it";
}

}  // namespace
