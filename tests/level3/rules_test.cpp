// Where level three's moods and props differ from the other levels'.

#include "game/level3/step3.h"
#include "tests/support/level_test.h"

namespace {

using game::Skollo;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class Level3Rules : public play::LevelTest<game::Step3_Skollo, 3> {
 protected:
  // After a miss the thing stays in dragObject while it flies home, so an empty dragObject means
  // that it has landed.
  void land() {
    player.waitUntil([&] { return !level().dragObject; });
  }
  // Whether a tap where that thing belongs picks anything up.
  bool yields(std::string_view name) {
    // The tap is a real one: when it succeeds, the thing is left in the hand for whatever the test
    // does next.
    player.tap(player.get(name).position());
    return level().dragObject != nullptr;
  }
};

TEST_F(Level3Rules, MoodsStepEvery90FramesAndDidorWatchesInSilence) {
  EXPECT_EQ(clock(), "05:00");
  player.heard();
  EXPECT_EQ(player.waitUntil([&] { return level().didor1->isAt("watch"); }), 91);
  // The list is exact, so a third sound within those ticks would fail it.
  EXPECT_THAT(player.heard(), ElementsAre("WatchSound", "BWatchSound"));
  EXPECT_EQ(player.waitUntil([&] { return !level().didor1->isAt("watch"); }), 90);
  EXPECT_TRUE(level().didor1->isAt("normal")) << "mom's requests make nobody wait";
}

TEST_F(Level3Rules, ChickMoodsKeepToTheirOwnSet) {
  guide.playUntil("h_cream");
  player.waitUntil([&] { return level().didor2->isAt("tensechick"); });
  EXPECT_THAT(player.heard(), Contains("GirlTensedSound"));
  EXPECT_EQ(nextPose(level().didor2), "sobbingchick");
  EXPECT_THAT(player.heard(), Contains("GirlSobbingSound"));
  EXPECT_EQ(nextPose(level().didor2), "tensechick");

  // Dozi is not waiting yet.
  player.waitUntil([&] { return level().dozi2->isAt("normalchick"); });
  EXPECT_EQ(nextPose(level().dozi2), "watchchick");
  EXPECT_EQ(nextPose(level().dozi2), "normalchick");

  guide.playUntil("h_cream1");
  player.tick(20);  // the happy window closes
  // Taken after the window has closed and lowered with each miss: from 50 the bar would have to
  // read 48, 46 and 44. The macro evaluates its arguments once, so the subtraction inside it is
  // done once a turn.
  int expectedBar = bar();
  // The third miss finds him sobbing already and leaves him there, while still costing the bar.
  for (const char* pose : {"tensechick", "sobbingchick", "sobbingchick"}) {
    fumble("cream");
    EXPECT_EQ(level().dozi2->currentLabel(), pose);
    EXPECT_EQ(bar(), expectedBar -= 2);
  }
  EXPECT_THAT(player.heard(), Contains("BSobbingSound"));
}

TEST_F(Level3Rules, CheeksAreDryUntilTheCreamIsOn) {
  const auto dry = [&] {
    // Didor first, then Dozi; read afresh on each call, so the same lambda shows one pair of
    // cheeks changing after the other.
    return std::vector{player.get("didor2.drycheeks").visible,
                       player.get("dozi2.drycheeks").visible};
  };
  guide.playUntil("h_cream");
  EXPECT_THAT(dry(), ElementsAre(true, true));
  guide.playUntil("h_cream1");
  EXPECT_THAT(dry(), ElementsAre(false, true));
  guide.playUntil("h_souptray");
  EXPECT_THAT(dry(), ElementsAre(false, false));
  EXPECT_TRUE(player.get("dozi2.softcheeks").visible);
}

TEST_F(Level3Rules, WhoeverMissedFretsUntilCarriedBack) {
  for (const char* request : {"h_snowliam1", "h_snowbella1"}) {
    guide.playUntil(request);
    // One of the two clips is blank while the other child is in play, so the loop needs no
    // separate case for each request.
    const rt::Clip* body = level().dozi4->isAt("blank") ? level().didor4 : level().dozi4;
    EXPECT_EQ(body->currentLabel(), "Exptensefold");
    EXPECT_EQ(nextPose(body), "Expsobbingfold");
    EXPECT_EQ(nextPose(body), "Exptensefold");
  }
}

TEST_F(Level3Rules, CarrotsAreCountedByTheirFrames) {
  for (int turn = 1; turn <= 3; ++turn) {
    guide.playUntil("h_carrot");
    // In turn 1 the frame is 1, goes to 2 on the pick and back to 1 once the miss has landed; the
    // carrot that is then really used leaves it at 2 for the next turn.
    EXPECT_EQ(level().carrot->currentFrame(), turn);
    fumble("carrot");
    EXPECT_EQ(level().carrot->currentFrame(), turn + 1);
    land();
    EXPECT_EQ(level().carrot->currentFrame(), turn);
    // Playing on past this h_carrot matters, as the next turn would otherwise stop at the same
    // request.
    guide.playUntil(std::array{"h_snowliam", "h_snowbella", "h_snowpomli"}[turn - 1]);
  }
  EXPECT_EQ(level().carrot->currentFrame(), 4);
  EXPECT_FALSE(yields("carrot"));
}

TEST_F(Level3Rules, WoodAndBlindfoldFlyToWhereTheyLayAndCanBeTakenAgain) {
  player.tick(3);
  for (const auto& [pick, home] :
       {std::pair{level().pickstick, level().chimney}, {level().pickfold, level().snowman}}) {
    fumble(pick->name);
    // Taken while it still flies, since dragObject is empty after landing.
    const rt::Clip* copy = level().dragObject;
    EXPECT_EQ(home->currentFrame(), 2);
    player.tick(11);
    EXPECT_NEAR(copy->x, pick->x, 3);
    EXPECT_NEAR(copy->y, pick->y, 4);
    land();
    EXPECT_EQ(home->currentFrame(), 1);
    EXPECT_TRUE(play::answersOverSquare(player, *pick, play::kThingSize));
  }
}

TEST_F(Level3Rules, TheNumberBowlHasAHomeOnlyOnItsFirstWay) {
  guide.playUntil("h_numberbowl");
  fumble("numberbowl");
  EXPECT_TRUE(level().flyingBack());
  guide.playWhile([&] { return !level().bhint.asks("h_numberbowl"); });
  EXPECT_FALSE(yields("numberbowl"));

  // The record is emptied here because the absence of DropSound is judged below for this pick
  // alone.
  player.heard();
  fumble("pomli3.pomlihit");
  player.tick(20);
  EXPECT_EQ(level().dragObject, &player.get("Dnumberbowl"));
  EXPECT_THAT(player.heard(), Not(Contains("DropSound")));
  guide.playUntil("h_fold");
  EXPECT_TRUE(yields("numberbowl"));
}

TEST_F(Level3Rules, WhatIsNotThereCannotBePicked) {
  const struct {
    const char *request, *absent;
  } kAbsent[] = {{"h_book", "picture"},      {"h_book", "bowl1"},        {"h_book", "hintArrow"},
                 {"h_picture", "book"},      {"h_lighter", "pickstick"}, {"h_carrot", "pickfold"},
                 {"h_souptray", "pickfold"}, {"h_souptray", "bowl2"}};
  for (const auto& [request, absent] : kAbsent) {
    guide.playUntil(request);
    // Taken after playing on, so that points earned on the way do not count against the tap.
    const int score = level().gameScore;
    EXPECT_FALSE(yields(absent)) << absent << " at " << request;
    EXPECT_EQ(level().gameScore, score);
  }
  guide.playWhile([&] { return level().orders.totalToyCount < 13; });
  EXPECT_FALSE(yields("bowl1")) << "it has been served";
}

TEST_F(Level3Rules, AnyBowlWillDoAndTheGuideHandShowsOneThatIsLeft) {
  guide.playUntil("h_souptray");
  guide.playWhile([&] { return level().dragObject || !level().tray->visible; });
  for (const char* bowl : {"bowl1", "bowl3", "bowl2"}) {
    player.waitUntil([&] { return level().hand->currentFrame() == 38; });
    // The label of soupguide is itself the name of a bowl, and frame 1 marks one not yet served,
    // as served bowls show frame 2 below.
    const rt::Clip& shown = player.get(player.get("hand.soupguide").currentLabel());
    EXPECT_EQ(shown.currentFrame(), 1);

    fumble(bowl);
    land();
    player.tick();
    player.tap(bowl);
    guide.act();
    EXPECT_EQ(player.get(bowl).currentFrame(), 2);
  }
  // The same 4400 as a run without misses: a fumble takes nothing off gameScore.
  EXPECT_EQ(level().gameScore, 4400);
}

TEST_F(Level3Rules, TheClockRunsOutToTheLoseScreen) {
  guide.playUntil("h_mom");
  // Five minutes are 300 seconds of 25 ticks, so the limit of 7500 is one whole clock.
  player.waitUntil([&] { return clock() == "00:01"; }, 300 * 25);
  EXPECT_EQ(player.waitUntil([&] { return player.screen() == "YouLose_Skollo"; }), 25);
  EXPECT_EQ(Skollo::totalScore3, 500);
}

}  // namespace
