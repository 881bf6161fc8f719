/*
 * Checks which still drawings are painted together into one backdrop, and what that backdrop then
 * looks like. The fixture writes a small sheet, bakes clips that use it and composes their
 * backdrops, in that order, since composing works on baked clips and the sheet's pixels. Tests
 * then look at the result in two ways: sprites lists what a clip still places, and composedAt
 * reads a pixel of the composed sheet.
 */
#include "tools/bake/scenes/compose.h"

#include <gmock/gmock.h>

#include "runtime/archive.h"
#include "tests/support/scratch_folder.h"
#include "tools/bake/packed_pixels.h"
#include "tools/bake/scenes/bake.h"

namespace {

using Pixel = std::array<std::uint8_t, 4>;

// A red wall of 40 by 20 points and a blue spot of 4 points, half seen through, at two pixels a
// point, as the sheet baker would leave them.
struct Composing : testing::Test {
  rt::Art bake(const std::string& clips) {
    rt::Art art;
    // The sheet starts all red. The spot's clear margin is blue with no alpha, so that smoothing
    // at its rim mixes in no red.
    std::vector<Pixel> pixels(84 * 44, Pixel{200, 0, 0, 255});
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 12; ++x) pixels[y * 84 + x] = {0, 0, 255, 0};
    for (int y = 2; y < 10; ++y)
      for (int x = 2; x < 10; ++x) pixels[y * 84 + x] = {0, 0, 255, 128};
    rt::writeFile(folder / "test.sheet", bake::packPixels(pixels.data(), 4 * pixels.size()));
    art.sheets.push_back({"test.sheet", 0, 84, 44});
    // The 8 visible pixels and one clear pixel on either side make 10, or 5 points: hence a quad
    // of 5 around bounds of 4.
    art.sprites.push_back({.name = "test/spot",
                           .pixels = {1, 1, 10, 10},
                           .quad = {-2.5f, -2.5f, 5, 5},
                           .bounds = {-2, -2, 4, 4}});
    art.sprites.push_back({.name = "test/wall",
                           .pixels = {2, 12, 80, 30},
                           .quad = {0, 0, 40, 15},
                           .bounds = {0, 0, 40, 15},
                           .opaque = true});
    bake::bakeScenes(art, {bake::Node::parse("clips:" + clips, "test", "scene.yaml")});
    bake::composeBackdrops(art, folder.path(), "composed.sheet");
    return art;
  }

  static std::vector<std::string> sprites(const rt::Art& art, const std::string& clip) {
    std::vector<std::string> names;
    for (const rt::Placement& placement : art.clips[art.findClip(clip)].placements) {
      // The placement's own name stands unless it has a sprite track, whose first drawing then
      // replaces it. "mine" in the first test is listed by name, so that placement has no such
      // track.
      names.push_back(placement.name);
      for (const rt::Track& track : placement.tracks)
        if (track.property == rt::Property::Sprite)
          names.back() = art.sprites[int(track.keys[0].numbers[0])].name;
    }
    return names;
  }

  Pixel composedAt(const rt::Art& art, rt::Point point) const {
    // The composed sprite is taken to be the last one, so this serves art with a single composed
    // backdrop. The point must lie within its quad, as nothing checks it.
    const rt::Sprite& sprite = art.sprites.back();
    const rt::Sheet& sheet = art.sheets[sprite.sheet];
    const std::string pixels =
        bake::unpackPixels(rt::readFile(folder / sheet.file), sheet.offset, sheet.bytes());
    // Two pixels to a point, from the sprite's corner: with a quad starting at x = 39, the point x
    // = 60 is 42 pixels in.
    const int x = sprite.pixels.x + (point.x - sprite.quad.x) * 2;
    const int y = sprite.pixels.y + (point.y - sprite.quad.y) * 2;
    Pixel pixel;
    std::memcpy(pixel.data(), &pixels[4 * (y * sheet.width + x)], 4);
    return pixel;
  }

  const tests::ScratchFolder folder;
};

TEST_F(Composing, PaintsOnlyWhatNothingThatChangesCanComeBetween) {
  // The moving spot goes down from y = 5 to 11, onto the one placed at (20, 11), which therefore
  // cannot go beneath it. The last spot reaches from x = 37 to 41, past the wall's edge at 40.
  const rt::Art art = bake(R"(
    a:
      items:
        - {draw: wall}
        - {draw: spot, at: [8, 7.5], scale: 2.8}
        - {draw: spot, at: [20, 5], loop: 10, keys: {6: {move: [0, 6]}}}
        - {draw: spot, at: [20, 11]}
        - {draw: spot, at: [30, 5], hidden: true}
        - {name: mine, draw: spot, at: [35, 5]}
        - {draw: spot, at: [35, 10]}
        - {draw: spot, at: [39, 5]}
  )");
  EXPECT_THAT(sprites(art, "a"),
              testing::ElementsAre("composed/a", "test/spot", "test/spot", "test/spot", "mine",
                                   "test/spot", "test/spot"))
      << "the one that lies in the moving one's way, the hidden one, the named one, what lies "
         "above that, and what hangs over the edge stay";
  // The spot's alpha is 128 of 255, about half: the red of 200 falls to about 100 and the blue
  // rises to 128.
  const Pixel spot = composedAt(art, {8, 7.5f}), wall = composedAt(art, {30, 12});
  EXPECT_EQ(wall, (Pixel{200, 0, 0, 255}));
  EXPECT_NEAR(spot[0], 100, 1);
  EXPECT_NEAR(spot[2], 128, 1);
  EXPECT_EQ(spot[3], 255);
}

TEST_F(Composing, KnowsWhereATurningThingCanReach) {
  // A bar turning a quarter round sweeps two corners of the box around its turns, not the others.
  const rt::Art art = bake(R"(
    t:
      items:
        - {draw: wall}
        - {draw: spot, at: [30, 7.5], scale: 2.8}
        - {draw: spot, at: [12, 9], scale: [3, 0.5], loop: 10, keys: {6: {rot: 90}}}
        - {draw: spot, at: [18, 2.5]}
        - {draw: spot, at: [16, 12]}
  )");
  // The bar reaches 6 points either way from (12, 9) and sweeps the upper left and lower right.
  // The spot at (18, 2.5) touches the upper right corner of the box around that circle, which a
  // test by boxes alone would count as in the way. The spot at (16, 12) lies at the lower right,
  // where the bar passes.
  EXPECT_THAT(sprites(art, "t"), testing::ElementsAre("composed/t", "test/spot", "test/spot"))
      << "the spot in the corner that the bar never sweeps is painted on; the one in its way stays";
  EXPECT_NEAR(composedAt(art, {18, 2.5f})[2], 128, 1);
  EXPECT_EQ(composedAt(art, {16, 12}), (Pixel{200, 0, 0, 255}));
}

TEST_F(Composing, KeepsOnlyThePartThatIsPaintedOnOverAStretchedBackdrop) {
  const rt::Art art = bake(R"(
    stretched: {items: [{draw: wall, scale: 3}, {draw: spot, at: [60, 25], scale: 8}]}
  )");
  EXPECT_THAT(sprites(art, "stretched"), testing::ElementsAre("test/wall", "composed/stretched"));
  // Scaled by 8, the spot's quad covers x 40 to 80 and y 5 to 45. One more on each side gives 39
  // to 81 and 4 to 46, and the wall, 45 high, cuts the bottom to 45: a size of 42 by 41.
  EXPECT_EQ(art.sprites.back().quad, (rt::Rect{39, 4, 42, 41}))
      << "a pixel around it, within the wall";
  // This point is inside the composed part but left of the visible spot, which begins at x = 44,
  // so the wall shows unchanged.
  EXPECT_EQ(composedAt(art, {40, 30}), (Pixel{200, 0, 0, 255}));
  EXPECT_NEAR(composedAt(art, {60, 25})[0], 100, 1);
}

TEST_F(Composing, LeavesAloneWhatIsNotWorthIt) {
  // The little spot covers 16 of the wall's 600 square points, against some 125 for the spots
  // scaled by 2.8 above. The one in pressless reaches x = 47, beyond the wall's 40, and is painted
  // on all the same.
  const rt::Art art = bake(R"(
    faded: {items: [{draw: wall, alpha: 0.5}, {draw: spot, at: [5, 5], scale: 3}]}
    moving: {items: [{draw: wall, loop: 4, keys: {3: {rot: 5}}}, {draw: spot, at: [5, 5], scale: 3}]}
    little: {items: [{draw: wall}, {draw: spot, at: [5, 5]}]}
    pressless:
      presses: none
      items: [{draw: wall}, {draw: spot, at: [39, 5], scale: 4}]
  )");
  EXPECT_THAT(sprites(art, "faded"), testing::ElementsAre("test/wall", "test/spot"));
  EXPECT_THAT(sprites(art, "moving"), testing::ElementsAre("test/wall", "test/spot"));
  EXPECT_THAT(sprites(art, "little"), testing::ElementsAre("test/wall", "test/spot"))
      << "too little is painted on to be worth a backdrop of its own";
  EXPECT_THAT(sprites(art, "pressless"), testing::ElementsAre("composed/pressless"))
      << "what takes no presses may grow past its backdrop";
}

}  // namespace
