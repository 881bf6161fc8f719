// Where level two's rules differ from level one's.

#include "game/level2/step2.h"
#include "tests/support/level_test.h"

namespace {

using game::Skollo;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class Level2Rules : public play::LevelTest<game::Step2_Skollo, 2> {
 protected:
  // The first act takes the wanted thing and the second gives it to the one who asked.
  void pickAndDrop() {
    guide.act();
    guide.act();
  }
};

TEST_F(Level2Rules, PomliWaitsFromTheStart) {
  EXPECT_EQ(clock(), "06:00");
  EXPECT_EQ(player.waitUntil([&] { return level().pomliHintCalled; }), 5 + 2);
  // Her moods count from the start of the level and not from the request: 7 ticks are gone, so 131
  // - 7 = 124 remain.
  EXPECT_EQ(player.waitUntil([&] { return level().igloopomli->isAt("tense"); }), 131 - 7);
  EXPECT_EQ(nextPose(level().igloopomli), "sobbing");
}

TEST_F(Level2Rules, AClipThatSettlesPomliPutsHerNextMoodOffTo131Frames) {
  guide.playUntil("h_skatebella");
  guide.act();
  player.waitUntil([&] { return level().hint.request() == "h_skatepomli"; });
  rt::Clip* body = level().pomli.body;
  ASSERT_TRUE(body->isAt("Expnormalstick"));
  EXPECT_EQ(player.waitUntil([&] { return body->isAt("Exptensestick"); }), 131);
  EXPECT_EQ(player.waitUntil([&] { return body->isAt("Expsobbingstick"); }), 130);
}

TEST_F(Level2Rules, EachFriendHasMoodsAndAVoice) {
  guide.playUntil("h_carton");
  player.heard();
  EXPECT_EQ(nextPose(level().didor3), "watch");
  EXPECT_TRUE(level().dozi3->isAt("watch"));
  // Both children look up at the same moment, but just one of the two voices is heard.
  const auto heard = player.heard();
  EXPECT_THAT(heard, Contains("BWatchSound"));
  EXPECT_THAT(heard, Not(Contains("GirlWatchSound")));
  EXPECT_EQ(nextPose(level().didor3), "normal") << "dad's wish is not hers";

  const struct {
    const char *request, *body, *suffix, *tense, *sob;
  } kWaits[] = {
      {"h_fillcarton", "didor3", "cartonfill", "GirlTensedSound", "GirlSobbingSound"},
      {"h_fallpomli1", "dozi5", "liam5", "BTenseSound", "BSobbingSound"},
      {"h_skatepomli1", "standpomli", "help", "TensedSound", "SobSound"},
      {"h_skatepomli2", "afterskatepomli", "after", "TensedSound", "SobSound"},
  };
  for (const auto& wait : kWaits) {
    guide.playUntil(wait.request);
    // The expected label is the mood plus the suffix, as in "Exptense" + "cartonfill". Tense
    // stands at both ends because sobbing falls back to it.
    for (const auto& [mood, sound] :
         {std::pair{"Exptense", wait.tense}, {"Expsobbing", wait.sob}, {"Exptense", wait.tense}}) {
      player.heard();
      EXPECT_EQ(nextPose(level().child(wait.body)), mood + std::string(wait.suffix));
      EXPECT_THAT(player.heard(), Contains(sound));
    }
  }
}

TEST_F(Level2Rules, AWrongDropCostsTwoFramesForEachWaitingChild) {
  const auto cost = [&](const char* thing) {
    // A laugh still running would add to the bar and hide part of the cost, and a flight would
    // keep the hand busy, so both must be over first.
    player.waitUntil([&] { return !Skollo::babyHappy && !level().dragObject; });
    const int before = bar();
    player.heard();
    fumble(thing);
    return before - bar();
  };

  guide.playUntil("h_bcolor");
  EXPECT_EQ(cost("rcolor"), 0) << "dad has no moods";
  EXPECT_THAT(player.heard(), ElementsAre("DropSound"));

  // Giving dad the empty spade leaves Didor waiting beside the others.
  guide.playUntil("h_chair");
  player.tap("spade");
  player.tick();
  player.tap("igloodad.dadhit");
  player.waitUntil([&] { return level().didorHintCalled; });
  pickAndDrop();
  player.waitUntil([&] { return level().doziHintCalled; });
  // Didor and Dozi wait together, so 2 * 2 = 4 frames go, and each of them is heard.
  EXPECT_EQ(cost("ycolor"), 4);
  EXPECT_THAT(player.heard(), ElementsAre("DropSound", "GirlTensedSound", "BTenseSound"));

  guide.playUntil("h_helmet");
  EXPECT_EQ(cost("stick2"), 4);
  EXPECT_TRUE(level().didor3->isAt("sobbing"));

  guide.playUntil("h_fallpomli");
  EXPECT_EQ(cost("camera"), 0) << "the Dozi whose mood counts is gone from the igloo";
}

TEST_F(Level2Rules, EitherStickServesAndFliesBackToItsOwnPlace) {
  guide.playUntil("h_hstick");
  for (rt::Clip* stick : {level().stick1, level().stick2}) {
    fumble(stick->name);
    EXPECT_EQ(level().targetObject, stick);
    player.tick(13);
    EXPECT_EQ(stick->currentFrame(), 1);
  }
  player.tap("stick2");
  player.tick();
  player.tap("igloopomli.pomlihit");
  EXPECT_TRUE(level().igloopomli->isAt("Expnormalstick"));
  // stick1 leaves the scene although stick2 was the one given.
  EXPECT_FALSE(level().stick1->visible);
}

TEST_F(Level2Rules, DiggingEndsWithTheFullSpadeInHand) {
  for (const int handFrame : {6, 17}) {
    guide.playUntil("h_spade");
    EXPECT_EQ(level().Dspade->currentFrame(), 1);
    pickAndDrop();
    player.tap("rcolor");
    EXPECT_EQ(level().dragObject, nullptr) << "nothing is picked during the digging";
    EXPECT_EQ(player.waitUntil([&] { return level().dragObject == level().Dspade; }), 33);
    EXPECT_EQ(level().Dspade->currentFrame(), 2);
    EXPECT_EQ(level().hand->currentFrame(), handFrame);
    // A tick has to pass before the position is checked, since a jump to the pointer would show on
    // the next one; the last tap was on rcolor.
    player.tick();
    EXPECT_EQ(level().Dspade->position(), (rt::Point{537, 300})) << "not back at the last tap";

    const int score = level().gameScore;
    player.tap(handFrame == 6 ? "igloopomli.pomlihit" : "igloodad.dadhit");
    player.tick(20);
    EXPECT_EQ(level().dragObject, level().Dspade) << "it has no home to fly to";
    EXPECT_EQ(level().gameScore, score);
  }
}

TEST_F(Level2Rules, TheCartonIsTakenOnlyEmptyOrFrozen) {
  rt::Clip& carton = *level().carton;
  // Gives the frame the carton shows after its flight, 1 for the empty one and 4 for the frozen
  // one. The carried copy has a different name in each case.
  const auto fliesBackTo = [&](const char* copy) {
    fumble("carton");
    EXPECT_EQ(level().dragObject->name, copy);
    player.tick(13);
    return carton.currentFrame();
  };
  EXPECT_EQ(fliesBackTo("Dcarton"), 1);

  guide.playUntil("h_bcarton");
  guide.act();
  EXPECT_TRUE(carton.isAt("blue"));
  EXPECT_EQ(carton.alpha, 0.5f);
  guide.act();
  EXPECT_EQ(carton.alpha, 1);
  player.tap(carton.position());
  EXPECT_EQ(level().dragObject, nullptr) << "it is still freezing";
  EXPECT_EQ(player.waitUntil([&] { return !level().snowclock->visible; }), 158);

  guide.playUntil("h_bcarton");
  EXPECT_EQ(fliesBackTo("Dbcarton"), 4);
  // Tried twice, since the first landing must not turn it back into the empty carton.
  EXPECT_EQ(fliesBackTo("Dbcarton"), 4);
  guide.playUntil("h_bcube");
  EXPECT_EQ(fliesBackTo("Dcarton"), 1);
}

TEST_F(Level2Rules, TheBarGrowsOnEverySeventhHappyFrame) {
  guide.playUntil("h_ycube");
  // The count of happy frames carries over from one laugh to the next, which makes the growth
  // uneven. Laughs of 20 frames with 3 left over from before fit this row: 23, 22, 21 and 20
  // frames hold 3, 3, 3 and 2 full sevens, leaving 2, 1, 0 and 6.
  for (const int growth : {3, 3, 3, 2}) {
    const int before = bar();
    while (!Skollo::babyHappy) guide.act();
    // Lets the laugh end, or the loop above would find her happy already and not act in the next
    // round.
    player.tick(20);
    EXPECT_EQ(bar() - before, growth);
  }
}

TEST_F(Level2Rules, TheClockRunningOutDuringTheLastLaughStillWins) {
  guide.playUntil("h_boy1");
  // Two units leave 50 ticks at most, so the clock reaches zero between the last drop and the end
  // box.
  player.waitUntil([&] { return level().levelTime == 2; }, 360 * 25);
  pickAndDrop();
  // Something must be in hand when the laugh begins, so that the checks below can see it put back.
  player.tap("rcolor");
  player.waitUntil([&] { return level().photopomli->isAt("happy"); });
  player.tick();
  EXPECT_EQ(level().dragObject, nullptr);
  EXPECT_EQ(player.get("rcolor").currentFrame(), 1);

  EXPECT_LT(player.waitUntil([] { return Skollo::levelup; }), 39);
  EXPECT_EQ(clock(), "00:00");
  EXPECT_EQ(level().bonusScore, 0);
  EXPECT_EQ(Skollo::star, 1);
}

}  // namespace
