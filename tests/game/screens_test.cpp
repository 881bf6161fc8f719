// The screens, walked by taps on the real art.

#include "runtime/text_field.h"
#include "settings.h"
#include "tests/support/fingers.h"
#include "tests/support/frame_test.h"
#include "tests/support/walkthrough.h"

namespace play {
namespace {

using game::Skollo;

struct Screens : FrameTest {
  // Finds the field beside the face, which works on the win screen and on the lose screen alike.
  std::string finalScore() {
    return player.get("mySmiley").parent()->textField("finalScore")->text();
  }

  // As after the last level's Next button.
  void win() {
    // startGame goes by currentLevel, and 4, one past level three, leads to the win screen instead
    // of a level.
    Skollo::currentLevel = 4;
    player.title()->startGame();
  }
};

TEST_F(Screens, EachButtonLeadsOnAndClicksLast) {
  // Each row starts on the screen that the row before it opened, so the order is fixed. Going back
  // to the welcome screen adds no music to the click, because the welcome music has played on
  // through the instructions and the credits.
  const struct {
    const char *button, *screen, *state;
    Texts heard;
  } inTurn[] = {
      {"BtnInstruction", "Instruction_Skollo", "play", {"ClickSound"}},
      {"BtnBack", "Welcome_Skollo", "menu", {"ClickSound"}},
      {"BtnCredit", "CreditScreen_Skollo", "play", {"ClickSound"}},
      {"BtnBack", "Welcome_Skollo", "menu", {"ClickSound"}},
      {"BtnPlay", "Tutorial_Skollo", "play", {"IngameSound1", "ClickSound"}},
      {"btnStart", "Step1_Skollo", "play", {"ClickSound"}},
  };
  EXPECT_EQ(player.heard(), Texts{"WelcomeSound"});
  for (const auto& step : inTurn) {
    SCOPED_TRACE(step.button);
    player.tap(step.button);
    EXPECT_EQ(player.screen(), step.screen);
    EXPECT_EQ(player.title()->GameState, step.state);
    EXPECT_EQ(player.title()->children().size(), 1u);
    EXPECT_EQ(player.heard(), step.heard);
    // The click must be the newest channel and still be there. If it started before the old
    // screen's sounds were stopped, it would go with them.
    EXPECT_EQ(player.device.channels.back()->assetClass, "ClickSound") << "it was cut";
  }
  EXPECT_EQ(music(), "IngameSound1");
}

// Small children tap twice. No button may lie where the one that led to it lay.
TEST_F(Screens, ASecondQuickTapDoesNothing) {
  // Notes the button's spots before the first tap, as its screen is gone afterwards. The second
  // taps are judged by the length of the device's log, so any sound, stop, link or exit that they
  // cause is noticed.
  const auto tapTwice = [&](const char* button) {
    const rt::Clip& clip = player.get(button);
    std::vector<rt::Point> spots;
    const rt::Rect area = clip.bounds();
    for (float y = area.y; y < area.bottom(); y += 8)
      for (float x = area.x; x < area.right(); x += 8)
        if (player.stage.pointer().targetAt({x, y}) == &clip) spots.push_back({x, y});
    player.tap(button);
    player.tick(3);
    const std::size_t asked = player.device.log.size();
    for (rt::Point spot : spots) player.tap(spot);
    EXPECT_EQ(player.device.log.size(), asked) << button;
  };
  // A walk, not a set: BtnBack stands after each of the two screens that it leads back from.
  for (const char* button : {"BtnInstruction", "BtnBack", "BtnCredit", "BtnBack", "BtnPlay"})
    tapTwice(button);
  win();
  tapTwice("BtnPlayAgain");
}

TEST_F(Screens, EveryButtonIsBigEnoughForASmallFinger) {
  Skollo& title = *player.title();
  // Each step continues from the screen of the one before, and the back calls restore a known
  // place. From the pause, back merely resumes the level, which createYouLose then replaces. In
  // the last step s2 and s4 take the place of the tapped s1 and s3.
  const std::pair<std::function<void()>, Texts> inTurn[] = {
      {[] {}, {"BtnPlay", "BtnInstruction", "BtnCredit", "btnClose", "s1", "s3"}},
      {[&] { player.back(); }, {"btnYes", "btnNo"}},
      {[&] { player.tap("btnNo"), title.createInstruction(); }, {"BtnBack", "s1", "s3"}},
      {[&] { player.back(), title.createCreditScreen(); }, {"BtnBack", "btnUrl", "btnUrl1"}},
      {[&] { player.back(), title.createTutorial(); }, {"btnStart", "s1", "s3"}},
      {[&] { title.startGame(), title.pauseGame(); }, {"btnPlay", "btnClose"}},
      {[&] { player.back(), title.createYouLose(); }, {"BtnPlayAgain", "btnClose", "s1", "s3"}},
      {[&] { win(); }, {"BtnPlayAgain", "btnClose", "s1", "s3"}},
      {[&] { player.tap("s1"), player.tap("s3"); }, {"s2", "s4"}},
  };
  for (const auto& [show, buttons] : inTurn) {
    show();
    // Long enough for a screen that moves in, such as the exit popup with its 18 frames, to stand
    // still.
    player.tick(20);
    for (const std::string& button : buttons)
      EXPECT_TRUE(answersOverSquare(player, player.get(button), kButtonSize))
          << button << " on " << player.screen();
  }
}

TEST_F(Screens, PomliLaughsOnceARoundUntilTheWelcomeScreenIsLeft) {
  player.heard();
  // Asking empties the record, so a laugh is counted once and the second wait starts afresh: 38
  // frames to the first laugh, 89 more to the next.
  const auto laughs = [&] { return player.heard() == Texts{"LaughSound"}; };
  EXPECT_EQ(player.waitUntil(laughs), 38);
  EXPECT_EQ(player.waitUntil(laughs), 89);
  player.tap("BtnCredit");
  // The second laugh stopped the first, and leaving the screen stopped the second. No music is in
  // the list, so the welcome music goes on.
  EXPECT_EQ(player.device.logged(Entry::Stop), (Texts{"LaughSound", "LaughSound"}));
}

TEST_F(Screens, TheSwitchesAreCarriedFromScreenToScreen) {
  EXPECT_EQ(volumes(), Volumes(60, 60));
  player.tap("s1");
  EXPECT_EQ(volumes(), Volumes(0, 60));
  player.tap("BtnInstruction");
  player.tap("s3");
  player.tap("BtnBack");
  player.tap("BtnPlay");
  // Both switches hold on a screen that was built after they were set. The volume that returns
  // belongs to the new screen: s2 gives 80 here, where the welcome screen had 60.
  EXPECT_EQ(volumes(), Volumes(0, 0));
  player.tap("s2");
  EXPECT_EQ(volumes(), Volumes(80, 0));
  win();
  EXPECT_EQ(player.get("soundBn").currentFrame(), 1);
  player.tap("s4");
  EXPECT_EQ(volumes(), Volumes(80, 70));
}

TEST_F(Screens, LinksOpenTheirSitesAndTheScreenStays) {
  const std::string portal{settings::kPortalSite}, family{settings::kFamilySite};
  player.tap("BtnCredit");
  player.tick();
  player.heard();
  for (const char* link : {"btnUrl", "btnUrl1", "ourURL", "vane", "siteLink", "btnLogo"})
    player.tap(link);
  // The six taps together open four addresses, the portal's first, and make no sound.
  EXPECT_EQ(player.device.logged(Entry::Open), (Texts{portal, family, family, family}));
  EXPECT_EQ(player.heard(), Texts{});

  player.title()->call("setPortal", "MFG");
  player.title()->startAtLevel(1);
  player.tap("circleLogo.btnLogo");
  EXPECT_EQ(player.device.logged(Entry::Open).back(), portal);
  EXPECT_EQ(player.screen(), "Step1_Skollo");
}

TEST_F(Screens, CloseLeavesAtOnceWithoutClickOrMuting) {
  player.heard();
  player.tap("btnClose");
  // The deactivation that follows the closing must not mute anything.
  player.stage.deactivate();
  EXPECT_EQ(exits(), 1u);
  EXPECT_EQ(player.heard(), Texts{});
  EXPECT_EQ(volumes(), Volumes(60, 60));
}

TEST_F(Screens, AFinishedLevelLeadsToTheNextTutorial) {
  player.title()->startAtLevel(1);
  // Stops as soon as the level is won. The check of the level ends the loop as well if the level
  // is lost, so the test fails below instead of hanging.
  Guide guide(player);
  while (!Skollo::isLevelUp && player.level()) guide.act();
  // After 14 frames the box ignores the tap. One frame later the same tap leads on.
  player.tick(14);
  player.tap("btnNext");
  ASSERT_EQ(player.screen(), "Step1_Skollo") << "the box is still arriving";

  player.tick();
  player.tap("btnNext");
  EXPECT_EQ(player.screen(), "Tutorial_Skollo");
  EXPECT_EQ(player.get("btnStart").parent()->currentFrame(), 2);
  EXPECT_EQ(music(), "IngameSound2");
  EXPECT_GT(Skollo::totalScore1, 0);
}

TEST_F(Screens, TheWinScreenShowsTheTotalAndAFaceForTheStars) {
  // The pairs sit on both sides of the limits: up to 4 stars give face 3, 5 to 7 give face 2, and
  // from 8 on it is face 1.
  for (auto [stars, face] : {std::pair{3, 3}, {4, 3}, {5, 2}, {7, 2}, {8, 1}, {9, 1}}) {
    SCOPED_TRACE(stars);
    Skollo::starCount = stars;
    // Each level fills digits of its own, so a total that leaves one out would show: 4000 + 300 +
    // 20 = 4320.
    Skollo::totalScore1 = 4000, Skollo::totalScore2 = 300, Skollo::totalScore3 = 20;
    win();
    EXPECT_EQ(player.get("mySmiley").currentFrame(), face);
    EXPECT_EQ(finalScore(), "4320");
    EXPECT_EQ(music(), "WinSound");

    // A press without a release is enough here, unlike on the lose screen. It also clears the
    // stars and scores at once, which the next case relies on for its return to the welcome
    // screen.
    player.stage.pointer().press(player.spotOn(player.get("BtnPlayAgain")));
    EXPECT_EQ(player.screen(), "Welcome_Skollo");
    EXPECT_EQ(Skollo::currentLevel, 1);
    EXPECT_EQ(Skollo::starCount + Skollo::totalScore1 + Skollo::finalScore, 0);
  }
}

TEST_F(Screens, AClockThatRunsOutLeadsToTheLoseScreenWhichWaitsForAClick) {
  player.title()->startAtLevel(1);
  Guide guide(player);
  while (player.level() && player.level()->gameScore < 200) guide.act();
  // Nobody plays from here on, so the score stays at 200 while the clock runs down. The limit of
  // 20000 frames keeps a clock that never ends from blocking the test.
  player.waitUntil([&] { return !player.level(); }, 20000);
  EXPECT_EQ(player.screen(), "YouLose_Skollo");
  EXPECT_EQ(finalScore(), "200");
  EXPECT_EQ(player.get("mySmiley").currentFrame(), 4);
  ASSERT_EQ(player.device.channels.size(), 1u) << "something of the level still sounds";
  EXPECT_EQ(music(), "LoseSound");

  rt::Pointer& finger = player.stage.pointer();
  // A press that slides off the button before the release is no click, so the screen stays.
  finger.press(player.spotOn(player.get("BtnPlayAgain")));
  finger.move({10, 240});
  finger.release();
  EXPECT_EQ(player.screen(), "YouLose_Skollo");

  player.heard();
  player.tap("BtnPlayAgain");
  EXPECT_EQ(player.heard(), (Texts{"WelcomeSound", "ClickSound"}));
}

}  // namespace
}  // namespace play
