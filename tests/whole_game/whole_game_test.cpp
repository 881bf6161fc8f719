/*
 * Plays three games in one session, winning two and losing the third on its second level. At each
 * end it checks the screen, the looping sound and the shown score against the static totals in
 * Skollo. The same star count is expected after both wins, so a new game must not build on the
 * last one's.
 */
#include <gmock/gmock.h>

#include "runtime/text_field.h"
#include "tests/support/walkthrough.h"

namespace {

using game::Skollo;

// Keeps the order of the channels. The tests match the whole list, so music left looping from an
// earlier screen fails them.
std::vector<std::string> loops(const play::Player& player) {
  std::vector<std::string> names;
  for (const auto& channel : player.device.channels)
    if (channel->loops) names.push_back(channel->assetClass);
  return names;
}

// Both end screens have this button, so its parent leads to the score field on either.
int shownScore(const play::Player& player) {
  return std::stoi(player.get("BtnPlayAgain").parent()->textField("finalScore")->text());
}

TEST(WholeGame, IsWonTwiceAndThenLost) {
  play::Player player;
  player.startGame();

  for (int game = 0; game < 2; ++game) {
    play::playWholeGame(player);
    ASSERT_EQ(player.screen(), "YouWin_Skollo");
    player.tick(30);
    // The bounds are the bare story scores of the three levels, and the totals must lie above
    // them.
    EXPECT_GT(Skollo::totalScore1, 4700);
    EXPECT_GT(Skollo::totalScore2, 2700);
    EXPECT_GT(Skollo::totalScore3, 4400);
    EXPECT_EQ(shownScore(player), Skollo::totalScore1 + Skollo::totalScore2 + Skollo::totalScore3);
    EXPECT_EQ(Skollo::starCount, 9);
    EXPECT_THAT(loops(player), testing::ElementsAre("WinSound"));
    player.tap("BtnPlayAgain");
    player.tick(30);
  }

  // The third game ends outdoors, one request in.
  player.tap("BtnPlay");
  player.tick(30);
  player.tap("btnStart");
  play::Guide(player).playToEnd();
  player.tap("btnNext");
  player.tick(30);
  player.tap("btnStart");
  play::Guide(player).playUntil("h_spade");
  // Nobody plays on from here, so the level is lost by waiting alone.
  player.waitUntil([&] { return player.screen() == "YouLose_Skollo"; }, 9000);
  // The one request fulfilled outdoors adds 100 to the first level's total.
  EXPECT_EQ(shownScore(player), Skollo::totalScore1 + 100);
  EXPECT_THAT(loops(player), testing::ElementsAre("LoseSound"));
  player.tick(30);
  player.tap("BtnPlayAgain");
  EXPECT_EQ(player.screen(), "Welcome_Skollo");
  EXPECT_THAT(player.errors(), testing::IsEmpty());
}

}  // namespace
