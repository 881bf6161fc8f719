// The machinery that all levels share, as level one shows it.

#include "game/level1/story.h"
#include "tests/support/level_test.h"

namespace {

using game::Skollo;
using testing::ElementsAre;
using testing::IsEmpty;

class Level1Rules : public play::LevelTest<game::Step1_Skollo, 1> {
 protected:
  std::string mood() { return std::string(level().currentBaby->currentLabel()); }

  // Waits for her next change of mood.
  int nextMood() {
    return player.waitUntil([&, before = mood()] { return mood() != before; });
  }
};

TEST_F(Level1Rules, AWrongDropFliesHomeAndCanBeTakenAgain) {
  guide.playUntil("h_crib");
  for (const char* name : {"paperbunch", "cream", "paperbunch"}) {
    rt::Clip& prop = player.get(name);
    fumble(name);
    ASSERT_EQ(level().dragObject->name, "D" + prop.name);
    EXPECT_EQ(prop.currentFrame(), 2);

    player.tick(6);
    const rt::Point way = prop.position() - kNowhere;
    // Six of the flight's twelve ticks are gone but three quarters of the way is covered, as 1 -
    // 0.5 * 0.5 = 0.75: the thing slows down as it nears home.
    EXPECT_NEAR(level().dragObject->y, kNowhere.y + 0.75f * way.y, 0.01f);
    player.tap("cribpomli.pomlihit");
    EXPECT_EQ(level().gameScore, 100) << "presses do nothing during the flight";

    EXPECT_EQ(player.waitUntil([&] { return !level().dragObject; }), 6);
    EXPECT_EQ(prop.currentFrame(), 1);
    EXPECT_EQ(player.get("D" + prop.name).x, -700);
  }
}

TEST_F(Level1Rules, WrongDropsUpsetHerOnlyWhileSheWaits) {
  guide.playUntil("h_firstphone");
  player.heard();
  fumble("mobile");
  EXPECT_THAT(player.heard(), ElementsAre("DropSound"));
  EXPECT_EQ(mood(), "normal");

  guide.playUntil("h_crib");
  player.heard();
  // The bar stands at 7 here and loses two frames a drop, to 5, 3 and 1, then stays at 1. A mood
  // is voiced on the step into it, so the third and fourth drops, with her sobbing already, give
  // just the drop sound.
  const struct {
    const char* mood;
    int bar;
    std::vector<std::string> sounds;
  } kFumbles[] = {{"tense", 5, {"DropSound", "TensedSound"}},
                  {"sobbing", 3, {"DropSound", "SobSound"}},
                  {"sobbing", 1, {"DropSound"}},
                  {"sobbing", 1, {"DropSound"}}};
  for (const auto& expected : kFumbles) {
    fumble("cap");
    EXPECT_EQ(mood(), expected.mood);
    EXPECT_EQ(bar(), expected.bar);
    EXPECT_EQ(player.heard(), expected.sounds);
  }
}

TEST_F(Level1Rules, SomebodyCarriedStaysInHandUntilDroppedRight) {
  guide.playUntil("h_pomli");
  const int before = bar();
  player.heard();
  fumble("cribpomli.pomlihit");
  // Twenty ticks outlast the twelve of a flight home, so a person treated like a thing would have
  // left the hand by now.
  player.tick(20);
  EXPECT_EQ(level().dragObject, level().Dbaby);
  EXPECT_EQ(level().Dbaby->position(), kNowhere);
  EXPECT_THAT(player.heard(), IsEmpty());
  EXPECT_EQ(bar(), before);
}

TEST_F(Level1Rules, GhostsShowOnlyWhileTheThingIsCarried) {
  guide.playUntil("h_pencilstand");
  fumble("pencilstand");
  EXPECT_TRUE(level().rpen->visible);
  EXPECT_EQ(level().rpen->alpha, 0.5f);
  EXPECT_EQ(level().hand->currentFrame(), 17);
  // The flight home still counts as being carried. Twelve ticks later the stand has landed, the
  // pen is hidden and the hand has gone from frame 17 to 16.
  player.tick(12);
  EXPECT_FALSE(level().rpen->visible);
  EXPECT_EQ(level().hand->currentFrame(), 16);
  guide.playUntil("h_skybluepaper");
  EXPECT_EQ(level().rpen->alpha, 1);
}

TEST_F(Level1Rules, MoodsStepEvery130Frames) {
  EXPECT_EQ(nextMood(), 131);
  EXPECT_EQ(mood(), "watch");
  EXPECT_EQ(nextMood(), 130);
  EXPECT_EQ(mood(), "normal") << "the phone is not for her";

  guide.playUntil("h_crib");
  // Once she waits, sobbing is followed by tense again rather than by a rest, so the two take
  // turns until she is served.
  for (const char* expected : {"watch", "tense", "sobbing", "tense"}) {
    nextMood();
    EXPECT_EQ(mood(), expected);
  }

  guide.playUntil("h_cookie1");
  for (const char* expected : {"Exptensecap", "Expsobbingcap", "Exptensecap"}) {
    nextMood();
    EXPECT_EQ(mood(), expected);
    const bool sobs = std::ranges::any_of(
        player.device.channels, [](auto& channel) { return channel->assetClass == "SobSound"; });
    EXPECT_EQ(sobs, mood() == "Expsobbingcap");
  }
}

TEST_F(Level1Rules, ASuccessGrowsTheBarByTwoFrames) {
  guide.playUntil("h_crib");
  guide.act();
  EXPECT_EQ(bar(), 8);
  EXPECT_EQ(player.waitUntil([&] { return !Skollo::babyHappy; }), 19);
  EXPECT_EQ(bar(), 9);
}

TEST_F(Level1Rules, TheClockRunsOutToTheLoseScreen) {
  guide.playUntil("h_crib1");
  guide.act();
  guide.playUntil("h_pomli");
  guide.act();  // with Pomli in hand
  player.waitUntil([&] { return clock() == "00:01"; }, 9000);
  // The last unit takes its full 25 ticks. Somebody still in hand does not hold up the loss, which
  // keeps the score of 300 and gives no star.
  EXPECT_EQ(player.waitUntil([&] { return player.screen() == "YouLose_Skollo"; }), 25);
  EXPECT_EQ(Skollo::totalScore1, 300);
  EXPECT_EQ(Skollo::starCount, 0);
}

TEST_F(Level1Rules, APauseHoldsTheClockAndTheBubbleButNotTheClips) {
  player.tick(25);
  EXPECT_EQ(clock(), "05:59");
  guide.playUntil("h_crib");
  guide.act();
  const std::string before = clock();
  player.stage.deactivate();
  // 300 ticks would take 12 units off a running clock. The clips do run on, which is how the
  // h_crib1 request arrives, but its bubble stays shut.
  player.tick(300);
  EXPECT_EQ(clock(), before);
  EXPECT_EQ(level().hint.request(), "h_crib1");
  EXPECT_FALSE(level().hint->visible);

  player.stage.activate();
  player.tap("btnPlay");
  // The five ticks before a bubble opens are counted in full after the pause, not used up during
  // it.
  EXPECT_EQ(player.waitUntil([&] { return level().hint->visible; }), 5);
}

TEST_F(Level1Rules, TheEndBoxComes30FramesAfterTheGoodbye) {
  while (!level().dadpomli->isAt("bye")) guide.act();
  player.tick(18);
  // The cream has to be in flight when the goodbye ends, so that the checks below find something
  // to put back.
  fumble("cream");
  player.waitUntil([&] { return level().dadpomli->isAt("happy"); });
  player.tick();
  EXPECT_EQ(bar(), 100);
  EXPECT_EQ(level().dragObject, nullptr);
  // The 1 is the tick already taken above.
  EXPECT_EQ(1 + player.waitUntil([&] { return Skollo::isLevelUp; }), 30);
  EXPECT_EQ(level().cream->currentFrame(), 1) << "what was flying has been put back";
  EXPECT_EQ(player.get("Dcream").x, -700);

  player.tick(10);
  player.tap("btnNext");
  EXPECT_EQ(player.screen(), "Step1_Skollo") << "the box is still coming in";
}

TEST(Level1, RatesByTheTimeLeft) {
  // Plays the level after idling, and gives the tick on which the end box came.
  const auto play = [](play::Player& player, int idleTicks) {
    player.startLevel(1);
    const long start = player.stage.ticks();
    player.tick(idleTicks);
    play::Guide guide(player);
    while (player.level() && !Skollo::isLevelUp) guide.act();
    return player.stage.ticks() - start;
  };
  const long storyTicks = [&] {
    play::Player player;
    return play(player, 25) - 25;
  }();

  // With no units left the clock runs out during the end delay, and the level is still won.
  for (const auto& [units, stars] : {std::pair{31, 3}, {30, 2}, {16, 2}, {15, 1}, {0, 1}}) {
    play::Player player;
    // The idling is chosen so that the box comes 10 ticks after the clock steps to the wanted
    // units. For 31 it comes at tick (360 - 31) * 25 + 10 = 8235, with a bonus of 310; for 0 at
    // tick 9010, past the 9000 of the whole clock. This relies on the story taking the same number
    // of ticks after any idling.
    play(player, (360 - units) * 25 + 10 - storyTicks);
    ASSERT_EQ(player.screen(), "Step1_Skollo");
    EXPECT_EQ(player.level()->bonusScore, units * 10);
    EXPECT_EQ(Skollo::starCount, stars) << units;
    EXPECT_EQ(player.get("mySmiley").currentFrame(), 4 - stars);
  }
}

// A finger that has touched leaves no pointer behind, where it would read as a second guide hand.
TEST_F(Level1Rules, ThePointerHandShowsOnlyWhereAMouseMoves) {
  rt::Clip& hand = *level().bighand;
  player.tick();
  EXPECT_EQ(hand.alpha, 0) << "before any touch";
  player.tap(kNowhere);
  player.tick();
  EXPECT_TRUE(hand.visible);
  // It is hidden through alpha while visible stays true, so visible alone would not tell.
  EXPECT_EQ(hand.alpha, 0) << "after a touch";

  player.stage.pointer().move({300, 200});
  player.tick();
  EXPECT_EQ(hand.alpha, 1);
  EXPECT_EQ(hand.position(), rt::Point(300, 200));
  player.tick(4);
  EXPECT_EQ(hand.alpha, 0) << "a mouse at rest";
}

TEST_F(Level1Rules, TheBackKeyEndsACarryOrAFlight) {
  for (const bool flying : {false, true}) {
    guide.playUntil("h_firstphone");
    guide.act();
    if (flying) player.tap(kNowhere);
    player.back();
    player.stage.pointer().move({100, 100});
    // Twenty ticks are longer than a flight, so a carry or flight left over from the closed level
    // would have run its course by now.
    player.tick(20);
    EXPECT_EQ(player.screen(), "Welcome_Skollo");
    player.tap("BtnPlay");
    player.tick(30);
    player.tap("btnStart");
  }
}

TEST_F(Level1Rules, ASoundKeyIsSilentOnlyOnPurposeAndAMisspeltOneIsNamed) {
  const game::SoundKey keys[] = {{"yes", game::kSilent}};
  const game::level1::Director clip{player.stage, keys};
  // The misspelt key is logged while the clip is being declared, without a tick towards frame 12.
  // "appear" passes although it is missing from keys, so that table adds to keys known elsewhere.
  clip("sayoktodad_268").plays(10, "yes").plays(11, "appear").plays(12, "yess");
  EXPECT_THAT(player.errors(), ElementsAre(testing::HasSubstr("sayoktodad_268 plays \"yess\"")));
  player.device.log.clear();

  player.heard();
  level().playEffects("yes");
  EXPECT_THAT(player.errors(), IsEmpty());
  level().playEffects("yess");
  EXPECT_THAT(player.errors(), ElementsAre(testing::HasSubstr("no sound key \"yess\"")));
  player.device.log.clear();
  level().playEffects("appear");
  EXPECT_THAT(player.heard(), ElementsAre("AppearSound"));
}

}  // namespace
