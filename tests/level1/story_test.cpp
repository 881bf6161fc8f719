/*
 * Plays level one from the ringing phone to its end box and checks what the story shows, sounds
 * and scores on the way. A guide carries out the next wanted step with each act, or keeps going
 * until a named request stands, while the player passes ticks and reports screens, sounds and
 * errors. The story moves forward, so the requests within a test follow its order. Many checks are
 * exact counts of ticks, and heard() hands over the sounds since it was last asked, so an early
 * call to it clears the ground.
 */
#include "game/level1/step1.h"
#include "tests/support/level_test.h"

namespace {

using game::Skollo;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using Level1Story = play::LevelTest<game::Step1_Skollo, 1>;

TEST(Level1, PlaysToItsEndInEveryOrderOfTheCraftThings) {
  // Four things can be asked for in 4! = 24 orders, and the seed settles which one a game uses.
  const std::set<std::string> kOrders = {"h_paperbunch", "h_scissorstand", "h_pencilstand",
                                         "h_glue"};
  const auto orderOf = [&](std::uint32_t seed) {
    play::Player player(seed);
    player.startLevel(1);
    play::Guide guide(player);
    std::vector<std::string> order;
    // The request is noted at each drop, so the order comes from what was really served.
    guide.beforeDrop = [&](const play::Step& step) {
      if (kOrders.contains(step.request)) order.push_back(step.request);
    };
    guide.playUntil("h_skybluepaper");
    return order;
  };

  std::set<std::vector<std::string>> played;
  // A short game up to h_skybluepaper finds out the order of a seed, and a seed whose order has
  // been played is skipped. The full game then repeats that seed, which relies on equal seeds
  // giving equal games. The loop ends at 24 orders or after seed 399, and the check after it tells
  // the two apart.
  for (std::uint32_t seed = 1; played.size() < 24 && seed < 400; ++seed) {
    if (!played.insert(orderOf(seed)).second) continue;
    SCOPED_TRACE("seed " + std::to_string(seed));
    play::Player player(seed);
    player.startLevel(1);
    play::Guide guide(player);
    play::Fingers fingers(player, guide);
    guide.playToEnd();

    ASSERT_THAT(fingers.complaints, IsEmpty());
    // Read before btnNext leaves the level. With 100 units left the bonus would be 1000 and the
    // total 4700 + 1000 = 5700.
    const int bonus = player.level()->levelTime * 10;
    EXPECT_EQ(player.get("scoreBox").textField("levelScore")->text(), "4700");
    EXPECT_EQ(player.get("scoreBox").textField("bonusScore")->text(), std::to_string(bonus));
    player.tap("btnNext");
    EXPECT_EQ(player.screen(), "Tutorial_Skollo");
    EXPECT_EQ(Skollo::currentLevel, 2);
    EXPECT_EQ(Skollo::totalScore1, 4700 + bonus);
    ASSERT_THAT(player.errors(), IsEmpty());
  }
  EXPECT_EQ(played.size(), 24u);
}

TEST_F(Level1Story, BeginsWithThePhoneOnTheFifthFrame) {
  player.heard();
  player.tick(4);
  EXPECT_THAT(player.heard(), IsEmpty());
  player.tick();
  EXPECT_THAT(player.heard(), ElementsAre("RingSound"));
  EXPECT_EQ(player.waitUntil([&] { return level().hint.asks("h_firstphone"); }), 2);

  guide.act();
  guide.act();
  EXPECT_EQ(level().gameScore, 100);
  EXPECT_EQ(bar(), 7);
  EXPECT_FALSE(Skollo::babyHappy);
  // One tick has passed since the drop; the bubble opens on the fifth and is ready two later.
  EXPECT_EQ(player.waitUntil([&] { return level().hint.asks("h_crib"); }), 6);
}

TEST_F(Level1Story, ABubbleThatAClipAsksForOpensOnTheFifthFrameAfter) {
  guide.playUntil("h_crib");
  guide.act();
  // A bubble passes through three states: requested, visible five ticks later, and ready two ticks
  // after that, which is when asks() turns true.
  player.waitUntil([&] { return level().hint.request() == "h_crib1"; });
  EXPECT_EQ(player.waitUntil([&] { return level().hint->visible; }), 5);
  EXPECT_EQ(player.waitUntil([&] { return level().hint.asks("h_crib1"); }), 2);
}

TEST_F(Level1Story, BubbleFollowsTheSpeaker) {
  const struct {
    const char* request;
    rt::Point at;
    bool mirrored;
  } kPlaces[] = {
      {"h_crib", {250, 190}, false},    {"h_table", {500, 150}, false},
      {"h_mom", {353, 135}, false},     {"h_barkdog", {375, 225}, true},
      {"h_rpen", {375, 225}, true},     {"h_mobile", {615, 150}, false},
      {"h_mom1", {565, 150}, true},     {"h_pomli1", {375, 230}, true},
      {"h_cookie", {390, 145}, false},  {"h_craft1", {257.85f, 102.6f}, false},
      {"h_mobile1", {285, 130}, false}, {"h_cookie1", {655, 140}, false},
  };
  for (const auto& [request, at, mirrored] : kPlaces) {
    guide.playUntil(request);
    player.tick(40);  // the dog barks on meanwhile
    EXPECT_EQ(level().hint->position(), at) << request;
    EXPECT_EQ(level().hint->scaleX < 0, mirrored) << request;
  }
}

// The heroine asks in her bubble from wherever she is, but for her mother's own errands, which
// leave her not waiting; her mother asks in the other.
TEST_F(Level1Story, EveryBubblePointsAtItsSpeaker) {
  // Each row names a request, the bubble that shows it and the clip its tail has to reach.
  expectTailsReachTheirAskers({
      {"h_firstphone", "hint", "mom.momhit"},
      {"h_crib", "hint", "cribpomli.pomlihit"},
      {"h_crib1", "hint", "cribpomli.pomlihit"},
      {"h_pomli", "hint", "cribpomli.pomlihit"},
      {"h_table", "hint", "mompomli.pomlihit"},
      {"h_mom", "hint", "mom.momhit"},
      {"h_barkdog", "hint", "tablepomli.pomlihit"},
      {"h_dog", "hint", "tablepomli.pomlihit"},
      {"h_drawer", "hint", "tablepomli.pomlihit"},
      {"h_paperbunch", "hint", "tablepomli.pomlihit"},
      {"h_scissorstand", "hint", "tablepomli.pomlihit"},
      {"h_pencilstand", "hint", "tablepomli.pomlihit"},
      {"h_glue", "hint", "tablepomli.pomlihit"},
      {"h_skybluepaper", "hint", "tablepomli.pomlihit"},
      {"h_blackpen", "hint", "tablepomli.pomlihit"},
      {"h_cutter", "hint", "tablepomli.pomlihit"},
      {"h_circle", "hint", "tablepomli.pomlihit"},
      {"h_whitepaper", "hint", "tablepomli.pomlihit"},
      {"h_cutsnowman", "hint", "tablepomli.pomlihit"},
      {"h_bluepaper", "hint", "tablepomli.pomlihit"},
      {"h_glue1", "hint", "tablepomli.pomlihit"},
      {"h_circle1", "hint", "tablepomli.pomlihit"},
      {"h_cutsnowman1", "hint", "tablepomli.pomlihit"},
      {"h_ypen", "hint", "tablepomli.pomlihit"},
      {"h_bpen", "hint", "tablepomli.pomlihit"},
      {"h_rpen", "hint", "tablepomli.pomlihit"},
      {"h_mobile", "hint", "tablepomli.pomlihit"},
      {"h_mom1", "hint", "tablepomli.pomlihit"},
      {"h_pomli1", "hint", "tablepomli.pomlihit"},
      {"h_cookie", "hint", "sofapomli.pomlihit"},
      {"h_craft", "hint", "sofapomli.pomlihit"},
      {"h_craft1", "hint", "sofapomli.pomlihit"},
      {"h_pomli2", "hint", "sofapomli.pomlihit"},
      {"h_cream", "ohint", "mom1.momhit"},
      {"h_move", "ohint", "mom1.momhit"},
      {"h_sweater", "ohint", "mom1.momhit"},
      {"h_shoe", "ohint", "mom1.momhit"},
      {"h_gloves", "ohint", "mom1.momhit"},
      {"h_cap", "ohint", "mom1.momhit"},
      {"h_mobile1", "hint", "mom1.momhit"},
      {"h_cookie1", "hint", "dadpomli.pomlihit"},
  });
}

// Tests the check itself: pointsAt must say no to the wrong speaker, to a mirrored bubble and to
// one moved by 120, or its yes for the right speaker would prove nothing.
TEST_F(Level1Story, ATailThatPointsElsewhereIsSeen) {
  guide.playUntil("h_crib");
  ASSERT_TRUE(pointsAt("hint", "cribpomli.pomlihit"));
  EXPECT_FALSE(pointsAt("hint", "mom.momhit"));
  level().hint->mirror();
  EXPECT_FALSE(pointsAt("hint", "cribpomli.pomlihit"));
  // Mirrored back, so that the next no comes from the shift alone.
  level().hint->mirror();
  level().hint->y -= 120;
  EXPECT_FALSE(pointsAt("hint", "cribpomli.pomlihit"));
}

TEST_F(Level1Story, LoopsRunTheirPasses) {
  guide.playUntil("h_mom");
  guide.act();
  guide.act();
  player.waitUntil([&] { return level().tablepomli->isAt("doglaugh"); });
  // It is left on the tick that shows the last of its 44 frames.
  EXPECT_EQ(player.waitUntil([&] { return level().tablepomli->isAt("lookdog"); }), 43);

  guide.playUntil("h_barkdog");
  player.heard();
  // The dog barks once in 16 ticks, so 48 ticks hold exactly three.
  player.tick(3 * 16);
  EXPECT_THAT(player.heard(), Contains("DogBark").Times(3));

  guide.playUntil("h_skybluepaper");
  // Waiting for a jump and then for its end gives the count a known start; a wait begun in the
  // middle of a pause would come out shorter than 201.
  player.waitUntil([&] { return level().dog1->isAt("jump"); });
  player.waitUntil([&] { return level().dog1->isAt("normal"); });
  // The jump's end resets the count, which the next frame first counts.
  EXPECT_EQ(player.waitUntil([&] { return level().dog1->isAt("jump"); }), 201);
}

TEST_F(Level1Story, NoLoopOutlastsItsCause) {
  guide.beforeTake = [&](const play::Step& step) {
    const std::string request = step.request;
    std::set<std::string> looping = loops();
    // The phone may ring at these two requests, so its sound is taken out of the set without being
    // demanded. Anything else still looping has outlasted what started it.
    if (request == "h_firstphone" || request == "h_mobile") looping.erase("RingSound");
    EXPECT_THAT(looping, IsEmpty()) << request;
  };
  guide.playToEnd();
}

TEST_F(Level1Story, WhatIsGoneCannotBePickedAgain) {
  const struct {
    const char *request, *gone;
  } kGone[] = {{"h_crib", "mobile"},           {"h_skybluepaper", "paperbunch"},
               {"h_blackpen", "skybluepaper"}, {"h_glue1", "darkbluepaper"},
               {"h_craft1", "picture1"},       {"h_cap", "sweater"}};
  for (const auto& [request, gone] : kGone) {
    guide.playUntil(request);
    // The clip can still be found by name after it has gone from play. The matrix maps its own
    // point 0, 0 to the stage, so the tap lands on its origin.
    player.tap(player.get(gone).stageMatrix() * rt::Point{});
    EXPECT_EQ(level().dragObject, nullptr) << gone;
  }
}

TEST_F(Level1Story, TheDrawerHandsOutEachThingOnce) {
  guide.playUntil("h_drawer");
  guide.act();
  guide.playUntil("h_drawer");
  guide.act();
  // The order of the things varies with the game, so the test counts what can be pressed instead
  // of naming it. spotOn throws when an item offers no point to press, and that skips the
  // increment. After two visits to the drawer, one of these two items is left.
  int pressable = 0;
  for (const char* item : {"drawer.indrglue", "drawer.indrscissorstand"}) try {
      player.spotOn(player.get(item));
      ++pressable;
    } catch (const std::runtime_error&) {
    }
  EXPECT_EQ(pressable, 1);
}

TEST_F(Level1Story, APressOnACallBubbleEndsThere) {
  guide.playUntil("h_mobile");
  guide.act();
  guide.act();
  player.waitUntil([&] { return level().friendcall->currentFrame() == 21; });
  // The cream stands under the cloud, and a tap there would pick it up.
  const rt::Point creamAt = level().cream->stageMatrix() * rt::Point{0, -20};
  // If the cloud did not cover this point, the tap would prove nothing.
  ASSERT_TRUE(level().friendcall->bounds().contains(creamAt));
  EXPECT_EQ(player.tap(creamAt), "friendcall");
  EXPECT_EQ(level().dragObject, nullptr);
  guide.playUntil("h_mom1");
}

TEST_F(Level1Story, CreamComesBackToTheHandAndIsRubbedOff) {
  guide.playUntil("h_cream");
  const int score = level().gameScore;
  // The first act takes the cream and the second dabs it on, which empties the hand for a while.
  guide.act();
  guide.act();
  EXPECT_EQ(level().dragObject, nullptr);
  player.tap("sweater");
  EXPECT_EQ(level().dragObject, nullptr) << "nothing is picked while a dab goes on";
  EXPECT_EQ(player.waitUntil([&] { return level().dragObject == level().Dcream; }), 26);
  EXPECT_EQ(level().Dcream->position(), (rt::Point{510, 235}));

  guide.playUntil("h_move");
  EXPECT_EQ(level().gameScore, score + 400);
  // Fifty moves away from the cheeks do not count as rubbing. Rubbing itself earns nothing: the
  // score is 400 up at h_move and still 400 up at h_sweater.
  for (int moves = 0; moves < 50; ++moves) player.stage.pointer().move(kNowhere);
  EXPECT_TRUE(level().ohint.asks("h_move"));
  guide.playUntil("h_sweater");
  EXPECT_EQ(level().gameScore, score + 400);
}

// Rubbing the other cheek first must not leave the shown hand rubbing the first one.
TEST_F(Level1Story, TheHandThatShowsHowToRubLeavesOnceThePlayerRubs) {
  guide.playUntil("h_move");
  rt::Clip* firstCheek = level().dadpomli->child("rbaby")->child("c1");
  const rt::Clip* demo = firstCheek->child("demo");
  // Without this, a hand that had not shown at all would pass.
  ASSERT_TRUE(demo->visible);
  player.stage.pointer().move(level().child("hit2")->bounds().centre());
  player.tick();
  EXPECT_FALSE(demo->visible);
  EXPECT_EQ(firstCheek->alpha, 1) << "the first cheek's cream is still there";
}

// It fades from where it was rubbing, rather than vanishing between two frames.
TEST_F(Level1Story, TheHandThatShowsHowToRubFadesAsItLeaves) {
  guide.playUntil("h_move");
  rt::Clip* firstCheek = level().dadpomli->child("rbaby")->child("c1");
  const rt::Clip* demo = firstCheek->child("demo");
  const rt::Clip* leaving = firstCheek->child("leaving");
  // The fade is measured from full strength, from where it lasts six ticks.
  player.waitUntil([&] { return demo->alpha == 1; });
  player.stage.pointer().move(level().child("hit2")->bounds().centre());
  ASSERT_TRUE(leaving->visible);
  EXPECT_EQ(leaving->bounds(), demo->bounds()) << "it leaves from where it was";
  float before = leaving->alpha;
  for (int tick = 0; tick < 6; ++tick) {
    player.tick();
    EXPECT_LT(leaving->alpha, before);
    // Here before still holds the value of the previous tick, so 0 is allowed after the sixth tick
    // but no sooner: a fade that ended on the fifth would fail in the last pass.
    EXPECT_GT(before, 0) << "gone by tick " << tick;
    before = leaving->alpha;
  }
  EXPECT_EQ(leaving->alpha, 0);
}

}  // namespace
