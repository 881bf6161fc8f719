/*
 * Plays the third level and checks the order, timing, bubbles, poses and sounds on the way. Some
 * requests come in an order that depends on the player's seed, so the tests that start their own
 * player go through seeds until the wanted orders have turned up, while the fixture tests play one
 * run. Hooks on the guide and on the player's tick collect or check things during play; they have
 * to be set before the play call that they watch.
 */
#include "game/level3/step3.h"
#include "tests/support/level_test.h"

namespace {

using game::Skollo;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;

using Order = std::vector<std::string>;

// The seed decides the order in which the requests of a pool are asked, each of them once in a
// run. Three requests can stand in 3 * 2 * 1 = 6 orders, which is where the sixes below come from.
const std::vector<std::set<std::string>> kPools = {{"h_hsweater", "h_bsweater", "h_lsweater"},
                                                   {"h_pomli", "h_didor", "h_dozi"},
                                                   {"h_sofapomli", "h_sofabella", "h_sofaliam"},
                                                   {"h_hplaceback", "h_bplaceback", "h_lplaceback"},
                                                   {"h_hsoup", "h_bsoup", "h_lsoup"}};

class Level3Story : public play::LevelTest<game::Step3_Skollo, 3> {
 protected:
  // The values that a clip's frame takes from now on.
  void follow(const rt::Clip* clip, std::vector<int>& frames) {
    // Replaces any earlier tick hook and keeps a reference to frames, so the caller's vector has
    // to live for as long as ticks are played. A frame held over many ticks is noted once: 1, 1,
    // 2, 2, 1 becomes 1, 2, 1.
    player.onTick = [clip, &frames] {
      if (frames.empty() || frames.back() != clip->currentFrame())
        frames.push_back(clip->currentFrame());
    };
  }
};

TEST(Level3, PlaysToTheWinScreenInEveryOrderOfEveryPool) {
  std::vector<std::set<Order>> seen(kPools.size());
  const auto allSeen = [&] {
    return std::ranges::all_of(seen, [](auto& orders) { return orders.size() == 6; });
  };
  // Stops as soon as the six orders of each pool have been met. Seed 99 is the last to be tried,
  // and the check after the loop fails if that was not enough.
  for (std::uint32_t seed = 1; !allSeen() && seed < 100; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    play::Player player(seed);
    player.startLevel(3);
    play::Guide guide(player);
    play::Fingers fingers(player, guide);
    std::vector<Order> orders(kPools.size());
    // The guide has a check of its own in this hook. It is copied into the lambda before the
    // assignment replaces it and is called first, so nothing that it watches for is lost.
    guide.beforeDrop = [&, check = guide.beforeDrop](const play::Step& step) {
      check(step);
      for (std::size_t i = 0; i < kPools.size(); ++i)
        if (kPools[i].contains(step.request)) orders[i].push_back(step.request);
    };
    guide.playToEnd();

    ASSERT_THAT(fingers.complaints, IsEmpty());
    // Checked before the orders are put into seen, so that an incomplete one cannot pass for one
    // of the six.
    ASSERT_THAT(orders, Each(SizeIs(3)));
    for (std::size_t i = 0; i < kPools.size(); ++i) seen[i].insert(orders[i]);
    const int bonus = player.level()->levelTime * 10;
    EXPECT_EQ(player.get("scoreBox").textField("levelScore")->text(), "4400");
    player.tap("btnNext");
    EXPECT_EQ(player.screen(), "YouWin_Skollo");
    EXPECT_EQ(Skollo::totalScore3, 4400 + bonus);
    ASSERT_THAT(player.errors(), IsEmpty());
  }
  EXPECT_THAT(seen, Each(SizeIs(6)));
}

TEST_F(Level3Story, OrdersComeAfterTheirDelays) {
  // Being visible is not enough: a bubble on frame 1 is not counted as asking.
  const auto asking = [&] {
    return std::ranges::any_of(
        std::array{&level().hint, &level().ohint, &level().bhint, &level().lhint},
        [](auto* bubble) { return (*bubble)->visible && (*bubble)->currentFrame() > 1; });
  };
  // Counted from the call: `meet` has already seen the frame after its drop; a wait for a clip's
  // script ends on the frame of the call.
  const auto framesAfter = [&](int passed) { return passed + player.waitUntil(asking); };

  meet("h_picture");
  player.waitUntil([&] { return level().mom1->isAt("normal"); });
  EXPECT_EQ(framesAfter(0), 6);

  meet(level().orders.currentDemand);
  EXPECT_EQ(framesAfter(1), 6);

  meet("h_mom");
  // The wait itself has to return 0 here: the next request is up already on the one frame that
  // meet has seen.
  EXPECT_EQ(framesAfter(1), 1);

  meet("h_cream1");
  player.waitUntil([&] { return !level().orders.busy; });
  EXPECT_EQ(framesAfter(0), 31);

  meet("h_hplaceback");
  ASSERT_LT(level().orders.totalToyCount, 12) << "the seed must not make her the last";
  EXPECT_EQ(framesAfter(1), 11);
}

TEST_F(Level3Story, BubblesFollowTheSpeakers) {
  const std::map<std::string, rt::Point> kPlaces = {{"ohint h_stick", {601.65f, 137.25f}},
                                                    {"hint h_sofapomli", {408, 152}},
                                                    {"hint h_numberbowl", {408, 152}},
                                                    {"bhint h_numberbowl", {300, 143}},
                                                    {"lhint h_numberbowl", {199, 158}},
                                                    {"lhint h_clickliam", {629.6f, 141.25f}},
                                                    {"bhint h_fold", {300, 143}},
                                                    {"bhint h_clickbella", {635.4f, 138.45f}},
                                                    {"hint h_hplaceback", {614.05f, 139.65f}},
                                                    {"bhint h_bplaceback", {300, 143}},
                                                    {"lhint h_lplaceback", {199, 158}}};
  std::map<std::string, rt::Point> places;
  // The key joins bubble and request, because h_numberbowl and h_fold are asked from three
  // different bubbles. Steps without a bubble are passed over.
  guide.beforeTake = [&](const play::Step& step) {
    if (step.bubble)
      places[step.bubble + (" " + std::string(step.request))] = player.get(step.bubble).position();
  };
  guide.playToEnd();
  // A place that was never recorded makes at throw, so a request that did not come up fails the
  // test too.
  for (const auto& [request, place] : kPlaces) EXPECT_EQ(places.at(request), place) << request;
}

// The mother asks from her bubble, each child from their own.
TEST_F(Level3Story, EveryBubblePointsAtItsSpeaker) {
  // The asker's clip changes during the level: Dozi speaks as dozi2, dozi3, dozi4 and, for
  // h_lplaceback, as dozi3 again.
  expectTailsReachTheirAskers({
      {"h_book", "ohint", "mom1.mhit"},
      {"h_picture", "hint", "pomli1.pomlihit"},
      {"h_hsweater", "ohint", "mom1.mhit"},
      {"h_bsweater", "ohint", "mom1.mhit"},
      {"h_lsweater", "ohint", "mom1.mhit"},
      {"h_mom", "ohint", "mom1.mhit"},
      {"h_pomli", "ohint", "mom2.mhit"},
      {"h_didor", "ohint", "mom2.mhit"},
      {"h_dozi", "ohint", "mom2.mhit"},
      {"h_stick", "ohint", "mom2.mhit"},
      {"h_lighter", "ohint", "mom2.mhit"},
      {"h_cream", "bhint", "didor2.bellahit"},
      {"h_cream1", "lhint", "dozi2.liamhit"},
      {"h_sofapomli", "hint", "pomli2.pomlihit"},
      {"h_sofabella", "bhint", "didor2.bellahit"},
      {"h_sofaliam", "lhint", "dozi2.liamhit"},
      {"h_numberbowl", "lhint", "dozi3.liamhit"},
      {"h_numberbowl", "bhint", "didor3.bellahit"},
      {"h_numberbowl", "hint", "pomli3.pomlihit"},
      {"h_fold", "lhint", "dozi3.liamhit"},
      {"h_carrot", "lhint", "dozi3.liamhit"},
      {"h_snowliam", "lhint", "dozi3.liamhit"},
      {"h_clickliam", "lhint", "dozi4.liamhit"},
      {"h_removeliam", "lhint", "dozi4.liamhit"},
      {"h_snowliam1", "lhint", "dozi4.liamhit"},
      {"h_fold", "bhint", "didor3.bellahit"},
      {"h_carrot", "bhint", "didor3.bellahit"},
      {"h_snowbella", "bhint", "didor3.bellahit"},
      {"h_clickbella", "bhint", "didor4.bellahit"},
      {"h_removebella", "bhint", "didor4.bellahit"},
      {"h_snowbella1", "bhint", "didor4.bellahit"},
      {"h_fold", "hint", "pomli3.pomlihit"},
      {"h_carrot", "hint", "pomli3.pomlihit"},
      {"h_snowpomli", "hint", "pomli3.pomlihit"},
      {"h_clickpomli", "hint", "pomli4.pomlihit"},
      {"h_removepomli", "hint", "pomli4.pomlihit"},
      {"h_hplaceback", "hint", "pomli4.pomlihit"},
      {"h_bplaceback", "bhint", "didor3.bellahit"},
      {"h_lplaceback", "lhint", "dozi3.liamhit"},
      {"h_souptray", "ohint", "mom2.mhit"},
      {"h_hsoup", "ohint", "mom2.mhit"},
      {"h_bsoup", "ohint", "mom2.mhit"},
      {"h_lsoup", "ohint", "mom2.mhit"},
  });
}

TEST_F(Level3Story, DoziSneezesUntilTheFireHasWarmedHim) {
  guide.playUntil("h_stick");
  player.heard();
  player.tick(200);
  EXPECT_THAT(player.heard(), Contains("SneezeSound").Times(4));

  meet("h_lighter");
  Order poses;
  // Changes of pose are noted tick by tick until hintArrow appears; nothing else ends the loop.
  while (!level().hintArrow->visible) {
    const std::string pose(level().dozi2->currentLabel());
    if (poses.empty() || poses.back() != pose) poses.push_back(pose);
    player.tick();
  }
  EXPECT_THAT(poses, ElementsAre("sneeze", "warm", "sneeze", "hurray", "laugh", "normal", "yipee",
                                 "normalchick"));
  EXPECT_EQ(level().chimney->currentFrame(), 3);
  EXPECT_EQ(level().lighter->currentFrame(), 1);
}

TEST_F(Level3Story, TheSnowmanShowsEachTurn) {
  std::vector<int> frames;
  follow(level().snowman, frames);
  player.heard();
  guide.playUntil("h_souptray");
  // Each turn goes 1, 2 and then to a frame of its own: 3, 4 and 5. The closing 6 follows the
  // third turn.
  EXPECT_THAT(frames, ElementsAre(1, 2, 3, 1, 2, 4, 1, 2, 5, 6));
  EXPECT_THAT(player.heard(), IsSupersetOf({"SayOne", "SayTwo", "ThirdSound", "CheerSound"}));
}

// The first two are served long before the last.
TEST(Level3, TheSoupEndsWhoeverIsServedFirst) {
  std::set<std::string> servedLast;
  // Seeds are tried until each of the three soups has been the last one asked, up to seed 39.
  for (std::uint32_t seed = 1; servedLast.size() < 3 && seed < 40; ++seed) {
    play::Player player(seed);
    player.startLevel(3);
    auto& level = player.levelAs<game::Step3_Skollo>();
    play::Guide guide(player);
    guide.playWhile([&] { return level.orders.totalToyCount < 14; });
    // Gives the first two servings time to be eaten up while the third is still waiting, the
    // moment at which too early an end would show.
    player.tick(200);
    ASSERT_FALSE(level.isClickable) << "won with a bowl still on the tray";

    const std::string last(level.orders.currentDemand);
    servedLast.insert(last);
    guide.playWhile([&] { return level.orders.totalToyCount < 15; });
    // The one added is the frame after the drop, which playWhile has already seen.
    const int eating = 1 + player.waitUntil([&] { return level.pomli2->isAt("tasty"); });
    // Two spoonfuls, and at most the rest of one of Pomli's.
    const int spoonful = last == "h_hsoup" ? 16 : last == "h_bsoup" ? 22 : 20;
    // With h_bsoup last a spoonful is 22 frames, so between 43 and 60 are allowed; with h_hsoup it
    // is 31 to 48.
    EXPECT_GE(eating, 2 * spoonful - 1) << last;
    EXPECT_LE(eating, 2 * spoonful + 16) << last;

    player.waitUntil([&] { return level.pomli2->isAt("happy"); });
    EXPECT_EQ(player.waitUntil([] { return Skollo::isLevelUp; }), 30);
  }
  EXPECT_THAT(servedLast, SizeIs(3));
}

TEST_F(Level3Story, OnlyTheFireAndTheLaughsAtTheSnowmanOutlastAnAction) {
  guide.beforeTake = [&](const play::Step& step) {
    const std::set<std::string> kLaughedAt = {"h_removeliam", "h_snowliam1", "h_removebella",
                                              "h_snowbella1"};
    std::set<std::string> looping = loops(), expected;
    if (level().chimney->currentFrame() >= 3) expected.insert("FireSound");
    // LaughSound comes with the voice of one child: GirlHappySound while lhint asks, BHappySound
    // while bhint does.
    if (kLaughedAt.contains(step.request))
      expected.insert(
          {"LaughSound", step.bubble == std::string("lhint") ? "GirlHappySound" : "BHappySound"});
    // Taken out of the comparison while she is at her soup, so EatSound may or may not be looping
    // at that moment.
    if (level().pomli2->isAt("soup")) looping.erase("EatSound");
    EXPECT_EQ(looping, expected) << step.request;
  };
  guide.playToEnd();
}

}  // namespace
