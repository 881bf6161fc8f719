#include "platform/damage.h"

#include <gmock/gmock.h>

#include "platform/assets.h"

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

float area(const std::vector<rt::Rect>& changes) {
  float sum = 0;
  for (const rt::Rect& change : changes) sum += change.w * change.h;
  return sum;
}

struct DamageTest : testing::Test {
  const std::vector<rt::Rect>& changes(const rt::DrawList& list) {
    return damage.changes(list, rt::Matrix::place({}, 0, 2, 2), kBounds);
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
  const auto& moved = changes({still, square(20, 30, 5)});
  expectSeparate(moved);
  for (const rt::Point inside : {rt::Point{20.6f, 20}, {30, 29.9f}, {40, 60}, {49.9f, 69.9f}})
    EXPECT_TRUE(covered(moved, inside)) << inside.x << ", " << inside.y;
  EXPECT_FALSE(covered(moved, {110, 30})) << "the square that stays";
  EXPECT_LE(area(moved), 2 * 16 * 16);

  changes({still});
  EXPECT_TRUE(covered(changes({still, square(60, 20, 4, {1, 0, 0})}), {125, 45}))
      << "what comes, or changes colour";
}

TEST_F(DamageTest, HoldsTheOverlapOfTwoThatChangeDepth) {
  const rt::DrawItem under = square(10, 10, 20), over = square(20, 20, 20);
  const rt::DrawItem elsewhere = square(60, 5, 3);
  changes({under, over, elsewhere});
  const auto& swapped = changes({over, under, elsewhere});
  expectSeparate(swapped);
  EXPECT_TRUE(covered(swapped, {50, 50}));
  EXPECT_FALSE(covered(swapped, {121, 11})) << "what kept its depth among the rest";
}

}  // namespace
