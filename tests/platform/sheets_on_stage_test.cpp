/*
 * Starts a level and checks which art sheets are reported as on stage: those of things still
 * waiting unseen count, those of other screens do not.
 */
#include "platform/sheets_on_stage.h"

#include <gtest/gtest.h>

#include "tests/support/player.h"

namespace {

int sheetOf(std::string_view sprite) {
  return play::art().sprites[play::art().findSprite(sprite)].sheet;
}

int sheetOfFolder(std::string_view folder) {
  for (const rt::Sprite& sprite : play::art().sprites)
    if (sprite.name.starts_with(folder)) return sprite.sheet;
  // No sprite's name begins with the folder.
  return -1;
}

// A level holds its end box unseen from the start; not the screens before it, nor the next level.
TEST(SheetsOnStage, AreOfWhatWaitsUnseenToo) {
  play::Player player;
  player.startLevel(1);
  player.tick();
  rt::DrawList shown;
  player.stage.paint(shown);
  const int endBox = sheetOf("common/caption_score");
  // Were the end box already drawn, the check below would say nothing about unseen things. Items
  // with a negative sprite number have no entry in the sprite table, so they are passed over
  // before the lookup.
  ASSERT_FALSE(std::ranges::any_of(shown, [&](const rt::DrawItem& item) {
    return item.sprite >= 0 && play::art().sprites[item.sprite].sheet == endBox;
  }));

  const std::vector<bool> onStage = platform::sheetsOnStage(player.stage);
  EXPECT_TRUE(onStage[endBox]);
  EXPECT_TRUE(onStage[sheetOfFolder("level1/")]);
  EXPECT_FALSE(onStage[sheetOf("common/title_s")]) << "the welcome screen";
  EXPECT_FALSE(onStage[sheetOfFolder("level2/")]);
}

}  // namespace
