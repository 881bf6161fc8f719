/*
 * Plays the second level with simulated taps and checks what stands on the stage at chosen
 * requests. The guide carries the game forward to a named request, and the test then reads the
 * level's clips, bubbles, sounds and score, or taps something itself. Within a test the play runs
 * on in one direction, so requests have to be named in the order in which the level reaches them.
 */
#include "game/level2/step2.h"
#include "tests/support/level_test.h"

namespace {

using game::Skollo;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class Level2Story : public play::LevelTest<game::Step2_Skollo, 2> {
 protected:
  // For how many ticks the clip next stands at that label.
  int lengthOf(const rt::Clip* clip, std::string_view label) {
    // Both waits share one run of ticks: the first brings the clip onto the label and its count is
    // dropped, the second counts from there until the label is left. A clip that is on the label
    // already is measured from now, not from its start.
    player.waitUntil([&] { return clip->isAt(label); });
    return player.waitUntil([&] { return !clip->isAt(label); });
  }

  void giveDadTheEmptySpade() {
    guide.playUntil("h_chair");
    player.tap("spade");
    player.tick();
    player.tap("igloodad.dadhit");
  }
};

TEST_F(Level2Story, PlaysToItsEndByTapsAlone) {
  play::Fingers fingers(player, guide);
  int happyTicks = 0;
  // Each tick adds one while she is happy and the level is not yet up. The callback holds a
  // reference to a local, so it is taken off again before the checks.
  player.onTick = [&] { happyTicks += level().photopomli->isAt("happy") && !Skollo::levelup; };
  guide.playToEnd();
  player.onTick = {};

  EXPECT_THAT(fingers.complaints, IsEmpty());
  EXPECT_EQ(happyTicks, 40) << "the box opens 40 frames after she is happy";
  // Read before btnNext is tapped, because the tap leaves the level. With 100 left in levelTime
  // the bonus would be 800 and the total 3500.
  const int bonus = level().levelTime * 8;
  EXPECT_EQ(player.get("scoreBox").textField("levelScore")->text(), "2700");
  EXPECT_EQ(player.get("scoreBox").textField("bonusScore")->text(), std::to_string(bonus));
  player.tap("btnNext");
  EXPECT_EQ(player.screen(), "Tutorial_Skollo");
  EXPECT_EQ(Skollo::currentLevel, 3);
  EXPECT_EQ(Skollo::totalScore2, 2700 + bonus);
}

TEST_F(Level2Story, CanBeFinishedAfterDadIsGivenTheEmptySpade) {
  play::Fingers fingers(player, guide);
  giveDadTheEmptySpade();
  EXPECT_EQ(level().gameScore, 1300);
  player.tick(2);
  player.tap(player.get("igloodad").bounds().centre());
  EXPECT_EQ(level().dragObject, nullptr) << "he is not lifted while he holds the spade";

  player.waitUntil([&] { return level().bhint.asks("h_carton"); });
  EXPECT_TRUE(pointsAt("bhint", "didor3.bellahit"));
  EXPECT_TRUE(level().didorHintCalled);
  EXPECT_TRUE(level().dhint.asks("h_chair"));
  EXPECT_EQ(level().spade->currentFrame(), 1);
  player.tap("carton");
  player.tick();
  player.tap("didor3.bellahit");
  EXPECT_TRUE(level().flyingBack()) << "no drop answers her";

  guide.playToEnd();
  // A hundred more than the 2700 of the run without this detour.
  EXPECT_EQ(level().gameScore, 2800);
  // While her wish stands, the idle hand keeps to the carton.
  std::erase_if(fingers.complaints,
                [](auto& text) { return text.find("hand frame 16 does not") != text.npos; });
  // Just the complaints about hand frame 16 have been taken out, so one of another kind still
  // fails the test.
  EXPECT_THAT(fingers.complaints, IsEmpty());
}

TEST_F(Level2Story, EveryBubblePointsAtItsSpeaker) {
  const struct {
    const char *request, *bubble, *speaker;
  } kAskers[] = {
      {"h_ycube", "hint", "igloopomli.pomlihit"},
      {"h_spade", "dhint", "igloodad.dadhit"},
      {"h_fillcarton", "bhint", "didor3.bellahit"},
      {"h_bcube", "lhint", "dozi3.liamhit"},
      {"h_fallpomli", "lhint", "dozi4.liamhit"},
      {"h_fallpomli1", "lhint", "dozi5"},
      {"h_skatepomli1", "hint", "standpomli.pomlihit"},
      {"h_skatepomli2", "hint", "afterskatepomli.pomlihit"},
      {"h_camera", "lhint", "dozi7.liamhit"},
      {"h_boy1", "dhint", "photodad.dadhit"},
  };
  for (const auto& [request, bubble, speaker] : kAskers) {
    guide.playUntil(request);
    EXPECT_TRUE(pointsAt(bubble, speaker)) << request;
  }
}

TEST_F(Level2Story, LoopsRunTheirPasses) {
  EXPECT_EQ(level().laughCount, 0) << "the set-up leaves no trace";
  meet("h_pcube");
  // Empties the record of sounds, so that the count below starts with the jump.
  player.heard();
  // Each is left on the tick that shows its last frame.
  EXPECT_EQ(lengthOf(level().igloopomli, "jump"), 4 * 8 - 1);
  EXPECT_THAT(player.heard(), Contains("JumpSound").Times(1 + 4));
  EXPECT_EQ(lengthOf(level().igloopomli, "hii"), 2 * 10 - 1);

  meet("h_bcube");
  EXPECT_EQ(lengthOf(level().igloopomli, "clap"), 2 * 11 - 1);

  meet("h_fallpomli1");
  player.heard();
  // Two stretches of unlike length, 20 frames and 16, less the last frame, make 35.
  EXPECT_EQ(lengthOf(level().standpomli, "talk"), 20 + 16 - 1);
  EXPECT_THAT(player.heard(), Contains("TalkSound").Times(1));

  meet("h_skatepomli1");
  EXPECT_EQ(lengthOf(level().afterskatepomli, "laugh"), 2 * 8 - 1);
  meet("h_skatepomli2");
  EXPECT_EQ(lengthOf(level().photopomli, "laugh"), 2 * 8 - 1);
}

TEST_F(Level2Story, DadIsWorriedFromPomlisWobbleUntilSheIsUp) {
  meet("h_skatebella");
  // The pointer is kept through the whole test, and the assertion below stops it before a null one
  // could be read.
  const rt::Clip* angler = level().fishdad->child("angler");
  ASSERT_NE(angler, nullptr) << "dad is fishing";
  meet("h_skatepomli");
  EXPECT_TRUE(angler->isAt("calm")) << "she has only just pushed off";
  player.waitUntil([&] { return level().fallpomli->isAt("fallcry"); });
  EXPECT_TRUE(angler->isAt("startled"));
  meet("h_fallpomli1");
  EXPECT_TRUE(angler->isAt("startled")) << "Dozi is only beginning to lift her";
  player.waitUntil([&] { return level().standpomli->isAt("talk"); });
  EXPECT_TRUE(angler->isAt("calm"));
}

TEST_F(Level2Story, SoundsLoopAsLongAsTheirCause) {
  const std::set<std::string> kChatter = {"h_ycube", "h_spade", "h_pcube"};
  // Runs before each thing the guide takes, so it also checks the stretches played by the meet
  // calls further down. A request that fits neither condition has to find no loop at all.
  guide.beforeTake = [&](const play::Step& step) {
    std::set<std::string> expected;
    if (kChatter.contains(step.request) && level().gameScore < 400) expected = {"GossipSound"};
    if (step.request == std::string("h_fallpomli")) expected = {"CrySound"};
    EXPECT_EQ(loops(), expected) << step.request;
  };

  meet("h_skatepomli");
  player.waitUntil([&] { return level().didor3->isAt("stoplaugh"); });
  EXPECT_THAT(loops(), UnorderedElementsAre("CrySound", "BHappySound"));

  // Both body pointers are read when the list is built, before either request has been met.
  for (const auto& [request, body] : {std::pair{"h_skatepomli1", level().afterskatepomli},
                                      std::pair{"h_skatepomli2", level().photopomli}}) {
    meet(request);
    player.waitUntil([body] { return body->isAt("laugh"); });
    EXPECT_THAT(loops(), UnorderedElementsAre("LaughSound", "GirlHappySound", "BHappySound"));
  }

  meet("h_boy1");
  player.waitUntil([&] { return level().photopomli->isAt("happy"); });
  EXPECT_THAT(loops(), ElementsAre("LaughSound"));
}

TEST_F(Level2Story, WhatIsGoneCannotBePickedAgain) {
  const struct {
    const char *request, *gone;
  } kGone[] = {{"h_spade", "ycube"},   {"h_carton", "pcube"},  {"h_fillcarton", "carton"},
               {"h_helmet", "hskate"}, {"h_hstick", "helmet"}, {"h_skatebella", "stick2"},
               {"h_boy1", "camera"}};
  for (const auto& [request, gone] : kGone) {
    guide.playUntil(request);
    // Tapped by place, not by name: the clip can still be looked up after it has gone from the
    // stage.
    player.tap(player.get(gone).position());
    EXPECT_EQ(level().dragObject, nullptr) << gone;
  }
}

}  // namespace
