// The whole game with the local networks behind it.

#include "platform/ads/local_advertising.h"
#include "runtime/ticker.h"
#include "tests/ads/scripted_networks.h"
#include "tests/support/frame_test.h"

namespace play {
namespace {

constexpr int kSecond = rt::Stage::kFrameRate;

// The local networks with a monitor that reports the web as reachable, whatever address it is
// given.
struct OnlineAdvertising : platform::LocalAdvertising {
  struct Monitor : rt::ReachabilityMonitor {
    explicit Monitor(rt::Stage& stage) : timer(stage) {}
    void start() override {
      // A timer of 0 seconds still takes one tick, so the report comes after start has returned.
      timer.start(0, [this] { report(true); });
    }
    rt::Timer timer;
  };

  std::unique_ptr<rt::ReachabilityMonitor> createMonitor(rt::Stage& stage,
                                                         const std::string&) override {
    return std::make_unique<Monitor>(stage);
  }
} online;

struct HouseCards : FrameTest {
  // The networks start six seconds apart, the first with the monitor's report, so 13 seconds are
  // enough for three of them.
  HouseCards() : FrameTest(&online) { player.tick(13 * kSecond); }

  bool cardShows() const { return player.find("houseCard") != nullptr; }

  // Opens the exit popup with the back key and declines it. Declining brings an advertisement,
  // which lets a test call up one card after another.
  void stayInTheGame() {
    player.back();
    player.tick(kSecond);
    player.tap("btnNo");
    player.tick();
  }
};

TEST_F(HouseCards, PlayBringsACardThatMutesTheGameUntilItsEnd) {
  player.tap("BtnPlay");
  player.tick();
  ASSERT_TRUE(cardShows());
  EXPECT_EQ(volumes(), Volumes(0, 0));
  // The tap is aimed at the start button, but the card in front takes it.
  EXPECT_EQ(player.tap(player.get("btnStart").bounds().centre()), "houseCard");

  // A card lasts five seconds, and the tick after the tap on play has already used up the first of
  // its ticks.
  EXPECT_EQ(player.waitUntil([&] { return !cardShows(); }), 5 * kSecond - 1);
  player.tick();
  EXPECT_EQ(volumes(), Volumes(80, 80));
  EXPECT_EQ(player.screen(), "Tutorial_Skollo");
}

TEST_F(HouseCards, ASecondTapOnCloseDoesNotSkipTheTutorial) {
  player.tap("BtnPlay");
  // The second tap of a double tap lands where the first did, when the card may be gone. The two
  // buttons must therefore not overlap.
  EXPECT_FALSE(player.get("btnCloseAd").hitTestObject(player.get("btnStart")));
}

// On a phone the card owns the back key: it ends the card as the close button does.
TEST_F(HouseCards, TheBackKeyClosesTheCardAndReachesNothingBehindIt) {
  // The rows share one game, so their order matters: the second starts on the tutorial that the
  // first has opened, and its extra back leads to the welcome screen.
  const std::pair<const char*, std::function<void()>> kCardsOver[] = {
      {"Tutorial_Skollo", [&] { player.tap("BtnPlay"); }},
      {"Welcome_Skollo", [&] { player.back(), stayInTheGame(); }},
  };
  for (const auto& [screen, bringCard] : kCardsOver) {
    SCOPED_TRACE(screen);
    bringCard();
    player.tick();
    ASSERT_TRUE(cardShows());
    EXPECT_FALSE(player.stage.keyDown(rt::KeyCode::Back)) << "the device must not act on it";
    player.tick();
    EXPECT_FALSE(cardShows());
    EXPECT_EQ(player.screen(), screen);
    EXPECT_EQ(player.find("exitpopup"), nullptr);
    EXPECT_EQ(volumes(), Volumes(80, 80)) << "the game was not told that the card ended";
  }
  player.back();
  EXPECT_NE(player.find("exitpopup"), nullptr) << "once the card is gone, the key is the game's";
  EXPECT_EQ(exits(), 0u);
}

TEST_F(HouseCards, TheNetworksTakeTurnsAndLoadAgain) {
  constexpr int kPlacement = 1, kBanner = 2, kZone = 3;
  // This is the manager's round of six with everything ready: placement, video, rewarded, video,
  // prize, video. Both video and prize belong to the zone network. The last three cards begin the
  // round again, which needs advertisements that were loaded anew.
  for (int card : {kPlacement, kZone, kBanner, kZone, kZone, kZone, kPlacement, kZone, kBanner}) {
    stayInTheGame();
    EXPECT_EQ(player.get("houseCard").currentFrame(), card);
    // The zone network's cards leave the sound on, while the other two networks mute the game.
    EXPECT_EQ(volumes() == Volumes(0, 0), card != kZone);

    // The spot is noted while the card is there, because the button goes away with it and the
    // second tap needs the same place.
    const rt::Point close = player.spotOn(player.get("btnCloseAd"));
    player.tap(close);
    player.tick();
    EXPECT_FALSE(cardShows());
    player.tap(close);  // a second tap must not meet the game's own close button
    EXPECT_EQ(volumes(), Volumes(80, 80));
  }
  EXPECT_EQ(exits(), 0u);
}

TEST_F(HouseCards, ACardDoesNotBringTheSoundBackWhileThePlayerIsAway) {
  player.tap("BtnPlay");
  player.stage.deactivate();
  // Twenty seconds are far more than a card's five, yet the sound has to stay off for as long as
  // the stage is inactive.
  player.tick(20 * kSecond);
  EXPECT_EQ(volumes(), Volumes(0, 0));
  player.stage.activate();
  player.waitUntil([&] { return !cardShows(); });
}

TEST_F(HouseCards, TheBannerCoversNoButtonAndNothingOfTheHud) {
  const rt::Rect banner = player.get("houseBanner").bounds();
  // An empty rectangle would make the checks below pass without testing anything.
  ASSERT_FALSE(banner.empty());
  // Walks the whole tree under a clip. It is a std::function so that it can call itself. Children
  // that are not clips, such as text fields, are checked by name but have nothing to descend into.
  const std::function<void(const rt::Clip&)> expectClear = [&](const rt::Clip& clip) {
    for (const auto& child : clip.children()) {
      const auto* inner = dynamic_cast<const rt::Clip*>(child.get());
      if ((inner && inner->buttonMode) || child->name == "txtTime" || child->name == "gameBar" ||
          child->name == "scoreText") {
        EXPECT_FALSE(child->bounds().overlaps(banner)) << child->name << " on " << player.screen();
      }
      if (inner) expectClear(*inner);
    }
  };
  using game::Skollo;
  Skollo& title = *player.title();
  for (auto show : {&Skollo::createInstruction, &Skollo::createCreditScreen,
                    &Skollo::createTutorial, &Skollo::createYouLose, &Skollo::createWelcome}) {
    (title.*show)();
    expectClear(title);
    // Each screen is opened from the welcome screen, not from the one checked before it.
    title.createWelcome();
  }
  for (int level = 1; level <= Skollo::maxLevel; ++level) {
    title.startAtLevel(level);
    // The check runs with the level paused, so whatever the pause puts on the screen is covered
    // too.
    title.pauseGame();
    expectClear(title);
    title.unpauseGame();
  }
}

TEST_F(HouseCards, TheLastResortNeedsAnAdUnitAndThenShowsByItself) {
  const auto network = online.createBannerNetwork(player.stage);
  for (const std::string unit : {"", "static"}) {
    network->load(rt::BannerNetwork::FullScreen::Interstitial, {unit, true});
    player.tick(2 * kSecond);
    EXPECT_EQ(cardShows(), !unit.empty());
  }
}

// The rewarded video is the one advertisement on offer. The first turn therefore asks the zone
// network for a prize, then falls back on the rewarded video, and the host refreshes the banner
// afterwards.
TEST(AdWiring, TheHostRefreshesTheBannerOnActivationAndAfterEachRequest) {
  test::ScriptedAdvertising networks;
  Player player(1, &networks);
  networks.report(true);
  player.startGame();
  player.tick(12 * kSecond);
  networks.facts.insert("rewarded");
  // Drops the calls from the networks' start, so that the list begins with the activation.
  networks.calls.clear();
  player.stage.activate();
  player.tap("BtnPlay");
  EXPECT_THAT(networks.calls, testing::ElementsAre("refresh", testing::StartsWith("request"),
                                                   "show rewarded", "refresh"));
}

using Offline = FrameTest;

TEST_F(Offline, NoAdvertisementShowsWithoutTheWeb) {
  player.tick(20 * kSecond);
  player.tap("BtnPlay");
  player.tick(2 * kSecond);
  // The game is the root's one child; an advertisement would add to the count.
  EXPECT_EQ(player.stage.root().children().size(), 1u);
  EXPECT_EQ(volumes(), Volumes(60, 60));
}

}  // namespace
}  // namespace play
