/*
 * Plays a whole game while two painters draw the same list: one mends a kept texture on each tick,
 * the other paints from nothing. On ticks divisible by 19 both pictures are read back and compared
 * pixel by pixel. The first mismatch is kept as text and checked once the game is over.
 */
#include <gtest/gtest.h>

#include "platform/assets.h"
#include "platform/damage.h"
#include "tests/support/offscreen_picture.h"
#include "tests/support/walkthrough.h"

namespace {

// A kept picture, mended on every tick of a whole game, looks as one painted afresh.
TEST(Mending, KeepsThePictureAsIfPaintedAgain) {
  tests::OffscreenPicture picture({0, 0, 1280, 720});
  ASSERT_TRUE(picture.film) << SDL_GetError();
  const std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> kept(picture.makeFilm(),
                                                                  SDL_DestroyTexture);
  play::Player player;
  platform::Painter mender(picture.renderer, play::art(), platform::assetsFolder());
  platform::Painter fresh(picture.renderer, play::art(), platform::assetsFolder());
  platform::Damage damage(play::art());
  const rt::Rect bounds{0, 0, 1280, 720};

  rt::DrawList list;
  int compared = 0;
  std::string failure;
  player.onTick = [&] {
    player.stage.paint(list);
    const rt::Rect& view = player.stage.view;
    const auto& changes = damage.changes(list, platform::screenMatrix(view, picture.size), bounds);
    SDL_SetRenderTarget(picture.renderer, kept.get());
    mender.mend(list, view, picture.size, changes);
    mender.layOver(damage.veil().areas, damage.veil().color, picture.size);
    // The return stands after the mending, so the kept picture misses no tick and only the
    // comparison is thinned out. Once a failure is noted, later ones cannot overwrite it.
    if (player.stage.ticks() % 19 != 0 || !failure.empty()) return;

    const std::vector<Uint32> mended = picture.read(kept.get());
    const std::vector<Uint32> painted = picture.paint(fresh, list, view);
    int worst = 0, changed = 0;
    std::size_t at = 0;
    for (std::size_t i = 0; i < mended.size(); ++i)
      if (const int difference = tests::worstChannel(mended[i], painted[i]);
          difference > tests::kMendedNear) {
        ++changed;
        if (difference > worst) worst = difference, at = i;
      }
    ++compared;
    // Pixels lie row by row, 1280 to a row, so index 2570 is reported as (10, 2).
    if (changed > 0)
      failure = std::to_string(changed) + " pixels at tick " +
                std::to_string(player.stage.ticks()) + " on " + player.screen() +
                ", the worst by " + std::to_string(worst) + " at (" + std::to_string(at % 1280) +
                ", " + std::to_string(at / 1280) + ")";
  };
  player.startGame();
  play::playWholeGame(player);
  player.tick(30);
  EXPECT_EQ(failure, "");
  // Keeps the test from passing after hardly any comparisons. A noted failure stops the count as
  // well, so both checks may fail together.
  EXPECT_GT(compared, 200);
}

}  // namespace
