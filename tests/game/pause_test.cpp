// Pause, activation and the back key.

#include "game/container.h"
#include "host/main_class.h"
#include "runtime/text_field.h"
#include "tests/support/frame_test.h"
#include "tests/support/walkthrough.h"

namespace play {
namespace {

using game::Skollo;

struct Pause : FrameTest {
  // Checks the silence between the two calls and leaves the volumes after the return to the
  // caller, since they differ: 40 and 100 without a running level, 0 and 0 while one is paused.
  void leaveAndReturn() {
    player.stage.deactivate();
    EXPECT_EQ(volumes(), Volumes(0, 0));
    player.stage.activate();
  }
  // Reads through the current level, so a level must be running or paused.
  std::string clock() { return player.level()->textField("txtTime")->text(); }
};

TEST_F(Pause, WithoutALevelOnlyTheVolumesChange) {
  leaveAndReturn();
  EXPECT_FALSE(paused());
  EXPECT_EQ(volumes(), Volumes(40, 100));

  player.heard();
  // Called without a pause before it. It sets both volumes to 80, unlike the 40 and 100 of an
  // activation, and must neither click nor move the state away from the menu.
  player.title()->call("unpauseGame");
  EXPECT_EQ(player.heard(), Texts{});
  EXPECT_EQ(volumes(), Volumes(80, 80));
  EXPECT_EQ(player.title()->GameState, "menu");
}

TEST_F(Pause, WhatIsSwitchedOffStaysOff) {
  player.tap("s1");
  leaveAndReturn();
  EXPECT_EQ(volumes(), Volumes(0, 100));
  // s2 brings the music back and s3 silences the effects, so the zero changes sides.
  player.tap("s2");
  player.tap("s3");
  player.title()->call("unpauseGame");
  EXPECT_EQ(volumes(), Volumes(80, 0));
}

TEST_F(Pause, ALevelWaitsInSilenceForPlayOrTheBackKey) {
  player.title()->startAtLevel(1);
  // The second round also shows that a level resumed once can be paused again.
  const std::function<void()> ways[] = {[&] { player.tap("btnPlay"); }, [&] { player.back(); }};
  for (const auto& resume : ways) {
    const std::string before = clock();
    leaveAndReturn();
    // Moves without a press: the hand follows the pointer even while the level stands still.
    player.stage.pointer().move(player.spotOn(player.get("btnPlay")));
    player.tick(100);
    EXPECT_EQ(clock(), before);
    EXPECT_EQ(volumes(), Volumes(0, 0));
    EXPECT_EQ(player.get("bighand").position(), player.stage.pointer().position());

    // Empties the record, so that the comparison below sees the sounds of the resuming alone.
    player.heard();
    resume();
    EXPECT_EQ(player.heard(), Texts{"ClickSound"});
    EXPECT_FALSE(paused());
    EXPECT_EQ(volumes(), Volumes(80, 80));
    player.tick(25);
    EXPECT_NE(clock(), before);
  }
}

TEST_F(Pause, NoPressReachesThePausedLevelAndItsPictureStandsStill) {
  player.title()->startAtLevel(1);
  player.tick(40);
  player.stage.deactivate();
  const rt::Clip& screen = *player.get("btnPlay").parent();
  // A grid of 24 rows by 40 columns, 960 points in all. From each target the loop climbs through
  // the parents, and it ends on null if there is no target or if the target lies outside the pause
  // screen.
  for (float y = 0; y < 480; y += 20)
    for (float x = 0; x < 800; x += 20) {
      const rt::DisplayObject* target = player.stage.pointer().targetAt({x, y});
      while (target && target != &screen) target = target->parent();
      ASSERT_TRUE(target) << x << ", " << y;
    }

  // Reduces a painting to the sprite and the vertical offset of each item, enough to notice an
  // animation that steps on or an object that falls.
  const auto picture = [](const rt::DisplayObject& object) {
    rt::DrawList list;
    object.paint(list, {});
    std::vector<std::pair<int, float>> sprites;
    for (const auto& item : list) sprites.emplace_back(item.sprite, item.brush.matrix.ty);
    return sprites;
  };
  auto frozen = picture(*player.level());
  // The pause screen's first child paints one square before the items of the level, so the
  // expected picture needs it in front.
  frozen.insert(frozen.begin(), {rt::DrawItem::kSquare, 0});
  player.tick(17);
  EXPECT_EQ(picture(*screen.children().front()), frozen);

  player.tap("btnClose");
  EXPECT_EQ(exits(), 1u);
}

// The paused level's clock, heart and score tell a parent how far the child has come.
TEST_F(Pause, LeavesTheClockTheHeartAndTheScoreInSight) {
  for (int number = 1; number <= Skollo::maxLevel; ++number) {
    player.title()->startAtLevel(number);
    player.tick();
    // Pauses directly, while the stage stays active. The unpausing at the end of the round lets
    // the next level start from a running game.
    player.title()->pauseGame();
    const game::Level& level = *player.level();
    const rt::DisplayObject* hud[] = {level.textField("txtTime"), player.find("gameBar"),
                                      level.textField("scoreText")};
    for (const char* button : {"btnPlay", "btnClose"})
      for (const rt::DisplayObject* shown : hud)
        EXPECT_FALSE(player.get(button).bounds().overlaps(shown->bounds()))
            << button << " over " << shown->name << " in level " << number;
    player.title()->unpauseGame();
  }
}

TEST_F(Pause, TheEndBoxIsOnlyMutedAndAbandoningItLeavesNothingBehind) {
  player.title()->startAtLevel(1);
  Guide(player).playToEnd();
  // With the level over there is nothing to pause, so the volumes return to 40 and 100, as they do
  // without a level.
  leaveAndReturn();
  EXPECT_FALSE(paused());
  EXPECT_EQ(volumes(), Volumes(40, 100));

  // Goes to the welcome screen and on through the tutorial into a new level. That the new level
  // pauses shows that the finished state of the abandoned one is gone.
  player.back();
  player.tap("BtnPlay");
  player.tap("btnStart");
  EXPECT_EQ(Skollo::starCount, 0);
  leaveAndReturn();
  EXPECT_TRUE(paused());
}

using BackKey = Pause;

TEST_F(BackKey, LeadsFromEverywhereToTheWelcomeScreen) {
  // Each way starts on the welcome screen, where the round before it ended. The one into the last
  // level makes the check of currentLevel count, as it must fall back to 1.
  const std::function<void()> ways[] = {
      [&] { player.tap("BtnInstruction"); },
      [&] { player.tap("BtnCredit"); },
      [&] { player.tap("BtnPlay"); },
      [&] { player.title()->startAtLevel(1), player.tick(200); },
      [&] { player.title()->startAtLevel(Skollo::maxLevel); },
      [&] { player.title()->createYouLose(); },
  };
  for (const auto& go : ways) {
    go();
    SCOPED_TRACE(player.screen());
    // keyDown returns true for a key that the game leaves to the device and false for one that it
    // has used.
    EXPECT_TRUE(player.stage.keyDown(rt::KeyCode::Other));
    EXPECT_NE(player.screen(), "Welcome_Skollo");
    EXPECT_FALSE(player.stage.keyDown(rt::KeyCode::Back)) << "the device must not act on it";
    EXPECT_EQ(player.screen(), "Welcome_Skollo");
    EXPECT_EQ(player.title()->children().size(), 1u);
    EXPECT_EQ(Skollo::currentLevel, 1);
    EXPECT_EQ(music(), "WelcomeSound");
    EXPECT_EQ(player.device.channels.size(), 1u);
  }
}

TEST_F(BackKey, DoesNothingUntilTheHostHasStartedTheGame) {
  // This is the state of the host, the title's parent, and not the title's own. The key still
  // counts as used, but no popup opens.
  dynamic_cast<host::MainClass&>(*player.title()->parent()).GameState = "menu";
  EXPECT_FALSE(player.stage.keyDown(rt::KeyCode::Back));
  EXPECT_EQ(player.find("exitpopup"), nullptr);
}

TEST_F(BackKey, StopsAndDismantlesTheLevel) {
  player.title()->startAtLevel(1);
  player.tick(50);
  // A copy of the owning pointer keeps the level alive after it is dismantled, and a use count of
  // 1 then proves that nothing else holds it. The children are copied as well, because the level's
  // own list is emptied.
  const auto level = dynamic_cast<game::Container_Skollo&>(*player.level()->parent()).step;
  const rt::Clip::Children scene = level->children();
  player.back();
  EXPECT_TRUE(level->children().empty());
  EXPECT_EQ(level.use_count(), 1);

  // A std::function, so that the lambda can call itself by name for the children of each clip.
  // Objects that are not clips have nothing to stop and are skipped.
  const std::function<void(const rt::Clip::Children&)> expectStopped = [&](auto& objects) {
    for (const auto& object : objects)
      if (const auto* clip = dynamic_cast<const rt::Clip*>(object.get())) {
        EXPECT_FALSE(clip->isPlaying()) << clip->name;
        expectStopped(clip->children());
      }
  };
  expectStopped(scene);
}

TEST_F(BackKey, OpensOneExitPopupWhichAnswersOnceItHasArrived) {
  // Taken before the popup covers the button. Later a tap there must land on the patch.
  const rt::Point play = player.spotOn(player.get("BtnPlay"));
  // The order matters: btnNo closes the popup and leaves the welcome screen for the second round,
  // while btnYes leaves the game with the popup still up.
  for (const std::string answer : {"btnNo", "btnYes"}) {
    SCOPED_TRACE(answer);
    player.back();
    player.back();
    EXPECT_EQ(player.title()->children().size(), 2u);
    EXPECT_EQ(player.tap(play), "blackPatch");

    // After 17 frames the popup does not answer yet. The next one brings it to its place, and the
    // same tap counts.
    player.tick(17);
    player.heard();
    player.tap(answer);
    EXPECT_EQ(player.heard(), Texts{});

    player.tick();
    player.heard();
    EXPECT_EQ(player.get("exitpopup").position(), (rt::Point{400, 265}));
    player.tap(answer);
    EXPECT_EQ(player.heard(), Texts{"ClickSound"});
    EXPECT_EQ(exits(), answer == "btnYes" ? 1u : 0u);
    EXPECT_EQ(player.find("exitpopup") == nullptr, answer == "btnNo");
  }
}

}  // namespace
}  // namespace play
