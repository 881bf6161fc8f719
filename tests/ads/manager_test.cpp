/*
 * Tests the advertising manager by itself, on a windowless stage with scripted networks behind it.
 * A test builds a Rig, starts the networks, offers some advertisements and then makes requests or
 * fires events. Everything the manager does ends up as text in one list, which is emptied on each
 * reading, so a test compares just what has happened since the last one.
 */
#include <gtest/gtest.h>

#include "host/ads/rewards_aa.h"
#include "platform/windowless_device.h"
#include "runtime/stage.h"
#include "tests/ads/scripted_networks.h"

namespace test {
namespace {

using enum rt::BannerNetwork::FullScreen;
using Ad = rt::ZoneNetwork::Ad;
using ZoneEvent = rt::ZoneNetwork::Event;
using Calls = std::vector<std::string>;

// The time between the starts of two networks, in ticks.
constexpr int kTurn = 6 * rt::Stage::kFrameRate;

// The values differ from one another, so a mixed-up field or platform shows in the text of a call.
const host::AdSettings kAccounts{
    .reelio_app_id = "app",
    .reelio_placement_id1 = "placement",
    .publisherId = "publisher",
    .interstitialBannerly = "I",
    .interstitialBannerlyios = "i",
    .rewardVideoBannerly = "R",
    .rewardVideoBannerlyios = "r",
    .insterstitialStatic = "S",
    .android_app_id = "android",
    .android_video_zone = "video",
    .android_prize_zone = "prize",
    .ios_app_id = "ios",
    .ios_video_zone = "iVideo",
    .ios_prize_zone = "iPrize",
};

// The manager under a host that notes its pauses among the networks' calls.
struct Rig {
  explicit Rig(const host::AdSettings& accounts = kAccounts, std::string failing = {}) {
    script.failing = std::move(failing);
    device.ads = &script;
    // The pauses go into the same list as the networks' calls, which lets a test check their
    // order, such as a resume before a reload.
    stage.root().expose("callPause", [this] { script.note("pause"); });
    stage.root().expose("callUnPause", [this] { script.note("resume"); });
    manager = std::make_shared<host::RewardsAA>(stage, accounts);
    stage.root().addChild(manager);
  }
  // Errors thrown by the script must stop inside the manager; one that reaches the device's log
  // fails whichever test caused it. The message is put together only on failure, so an empty log
  // is not indexed.
  ~Rig() { EXPECT_TRUE(device.log.empty()) << "an error got out: " << device.log[0].subject; }

  Calls calls() { return std::exchange(script.calls, {}); }
  Calls after(int ticks) {
    while (ticks--) stage.tick();
    return calls();
  }
  Calls start() {
    script.report(true);
    // The first network starts with the report, the second one turn later and the third after two
    // turns.
    return after(2 * kTurn);
  }
  // Makes the networks ready with these: placement, rewarded, interstitial, video, prize.
  void offer(const Calls& ads) {
    for (const std::string& ad : ads) {
      script.facts.insert(ad);
      // The zone network is not asked whether it has something ready; it announces it by an event.
      // Its listener is null until the network has started, so these two may be offered only after
      // that.
      if (ad == "video" || ad == "prize")
        script.zone->handleInterstitialEvent({ZoneEvent::RequestFilled, Ad{ad}});
    }
  }
  Calls request() {
    const bool started = manager->showInterstitialVideo();
    // The result must be true exactly when the last call shows something. The last resort begins
    // with "load", so it counts as not started.
    EXPECT_EQ(started, !script.calls.empty() && script.calls.back().starts_with("show"));
    return calls();
  }

  ScriptedAdvertising script;
  rt::Art art;
  platform::WindowlessDevice device;
  rt::Stage stage{art, device, 1};
  std::shared_ptr<host::RewardsAA> manager;
};

const Calls kEverything{"placement", "rewarded", "interstitial", "video", "prize"};
// The fallback when nothing is ready: the network is told to load the static unit and show it by
// itself.
const std::string kLastResort = "load interstitial S and show";

TEST(AdManager, StartsTheNetworksSixSecondsApartOnceTheWebIsThere) {
  Rig rig;
  rig.script.report(false);
  // A report that the web is away starts nothing, however long the wait.
  EXPECT_EQ(rig.after(4 * kTurn), Calls{"probe"});

  rig.script.report(true);
  // The repeated report must not start the networks a second time, so "create" is expected once.
  rig.script.report(true);
  EXPECT_EQ(rig.calls(), (Calls{"create app,placement", "auto-rotate"}));
  // Checking one tick short of the turn and then the last tick pins the start to the exact tick.
  EXPECT_EQ(rig.after(kTurn - 1), Calls{});
  EXPECT_EQ(rig.after(1), (Calls{"initialise publisher", "for children", "banner",
                                 "load rewarded Rr", "load interstitial Ii"}));

  rig.offer({"placement", "rewarded"});
  EXPECT_EQ(rig.after(kTurn - 1), Calls{});
  rig.manager->refreshAd();
  // Two networks are ready here, but until the third has had its start the manager answers neither
  // a refresh nor a request.
  EXPECT_EQ(rig.request(), Calls{}) << "too early";
  EXPECT_EQ(rig.after(1),
            (Calls{"configure android,video,prize", "request prize", "request video"}));

  rig.manager->refreshAd();
  EXPECT_EQ(rig.after(4 * kTurn), Calls{"refresh"});
  EXPECT_EQ(rig.request(), Calls{"show placement"}) << "the early request took no turn";
}

TEST(AdManager, ConfiguresTheZonesOfThePlatform) {
  Rig ios;
  // The platform has to be set before the start, when the zones are configured.
  ios.script.facts.insert("ios");
  EXPECT_EQ(ios.start().back(), "request iVideo");

  host::AdSettings accounts = kAccounts;
  accounts.android_prize_zone = "";
  Rig withoutPrize(accounts);
  EXPECT_EQ(withoutPrize.start().back(), "configure android,video,");
  EXPECT_EQ(withoutPrize.request(), (Calls{"request video", kLastResort}));
}

TEST(AdManager, RotatesAndFallsBack) {
  // With everything ready the round is placement, video, rewarded, video, prize, video. With just
  // the rewarded video ready, the first turn asks for a prize and then shows it, but the second is
  // the video's turn, which does not fall back on it and ends in the last resort. With nothing
  // ready both answers are alike, so the last resort does not use up a turn.
  const struct {
    Calls offered;
    std::vector<Calls> answers;  // to one request after another
  } cases[] = {
      {kEverything,
       {{"show placement"},
        {"show video"},
        {"show rewarded"},
        {"show video"},
        {"show prize"},
        {"show video"},
        {"show placement"}}},
      {{"rewarded", "prize", "video"}, {{"show prize"}, {"show video"}, {"show rewarded"}}},
      {{"placement", "prize", "video"}, {{"show placement"}, {"show video"}, {"show placement"}}},
      {{"placement", "rewarded", "interstitial"},
       {{"show placement"},
        {"request video", "show placement"},
        {"show rewarded"},
        {"request video", "show placement"},
        {"request prize", "show rewarded"}}},
      {{"rewarded"}, {{"request prize", "show rewarded"}, {"request video", kLastResort}}},
      {{"interstitial"}, {{"request prize", "request video", "show interstitial"}}},
      {{}, {2, Calls{"request prize", "request video", kLastResort}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.offered));
    // Each row needs its own manager, because the turn is kept from one request to the next.
    Rig rig;
    rig.start();
    rig.offer(c.offered);
    for (const Calls& answer : c.answers) EXPECT_EQ(rig.request(), answer);
  }
}

TEST(AdManager, ARewardMakesTheNextOneARewardedVideoAgain) {
  Rig rig;
  rig.start();
  rig.offer(kEverything);
  rig.request();
  // After the first placement it would be the video's turn. The reward puts a rewarded one there
  // instead, and the next reward brings the prize, so the two rewarded kinds still alternate.
  rig.script.banner->onRewardedVideoRewarded();
  EXPECT_EQ(rig.request(), Calls{"show rewarded"});
  rig.script.zone->handleRewardEvent();
  EXPECT_EQ(rig.request(), Calls{"show prize"});
}

TEST(AdManager, EventsPauseResumeAndReload) {
  // Wraps a zone event as a step for the table. The event is captured by copy because the step
  // runs later, in the loop.
  const auto zone = [](ZoneEvent event) {
    return [=](Script& s) { s.zone->handleInterstitialEvent(event); };
  };
  // Each row has an event, the calls it must cause in that order, and what is ready beforehand,
  // which is nothing if left out. A rewarded video pauses and resumes through its started and
  // closed events, so its presented and dismissed events must add nothing. What is still ready is
  // not loaded again.
  const struct {
    std::function<void(Script&)> event;
    Calls calls;
    Calls ready;
  } cases[] = {
      {[](Script& s) { s.placement->onAdStarted(); }, {"pause"}},
      {[](Script& s) { s.placement->onAdFinished(true); }, {"resume"}},
      {[](Script& s) { s.placement->onAdFinished(false); }, {"resume"}},
      {[](Script& s) { s.banner->onScreenPresented(Interstitial); }, {"pause"}},
      {[](Script& s) { s.banner->onScreenPresented(RewardedVideo); }, {}},
      {[](Script& s) { s.banner->onScreenDismissed(RewardedVideo); }, {}},
      {[](Script& s) { s.banner->onScreenDismissed(Interstitial); },
       {"load rewarded Rr", "load interstitial Ii", "resume"}},
      {[](Script& s) { s.banner->onScreenDismissed(Interstitial); }, {"resume"}, {"interstitial"}},
      {[](Script& s) { s.banner->onRewardedVideoStarted(); }, {"pause"}},
      {[](Script& s) { s.banner->onRewardedVideoClosed(); }, {"resume", "load rewarded Rr"}},
      {[](Script& s) { s.banner->onRewardedVideoClosed(); }, {"resume"}, {"rewarded"}},
      {zone({ZoneEvent::Open, Ad{"video"}}), {}},
      {zone({ZoneEvent::Close, Ad{"video"}}), {"request video", "resume"}},
      {zone({ZoneEvent::Close, std::nullopt, "prize"}), {"request prize", "resume"}},
      {zone({ZoneEvent::Close, Ad{"other"}}), {"resume"}},
      {zone({ZoneEvent::Close}), {"resume"}},
  };
  for (const auto& c : cases) {
    Rig rig;
    rig.start();
    rig.offer(c.ready);
    c.event(rig.script);
    // The distance from the start of the table gives the row's index.
    EXPECT_EQ(rig.calls(), c.calls) << "row " << &c - cases;
  }
}

TEST(AdManager, HoldsAZonesAdvertisementUntilItCloses) {
  Rig rig;
  rig.start();
  rig.script.zone->handleInterstitialEvent({ZoneEvent::Expiring, Ad{"video"}});
  // Neither the expiry nor the first showing takes the video away, so two requests in a row show
  // it. The close event does, and with nothing else ready the last resort follows.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(rig.request().back(), "show video");
  rig.script.zone->handleInterstitialEvent({ZoneEvent::Close, Ad{"video"}});
  EXPECT_EQ(rig.request().back(), kLastResort);
}

TEST(AdManager, LeavingThroughAnAdvertisementEndsTheBannerAndTheStarts) {
  Rig rig;
  rig.script.report(true);
  rig.after(kTurn);
  // This comes one turn after the first start, with the third network still to come. The next turn
  // brings "destroy" but no "configure".
  rig.script.banner->onLeaveApplication();
  EXPECT_EQ(rig.after(kTurn), Calls{"destroy"});
  rig.manager->refreshAd();
  rig.offer({"rewarded"});
  // The banner is gone and its refresh leaves no call, yet the network's videos still show. No
  // zone is asked for, as that network was not started.
  EXPECT_EQ(rig.request(), Calls{"show rewarded"});
}

TEST(AdManager, SkipsANetworkThatIsUnsupported) {
  Rig rig(kAccounts, "create");
  // Replacing the whole set also removes "banner supported" and "zone supported". With "create"
  // failing as well, no network is left, and not even the last resort is tried.
  rig.script.facts = {"placement", "rewarded", "interstitial"};
  EXPECT_EQ(rig.start(), Calls{"probe"});
  rig.manager->refreshAd();
  EXPECT_EQ(rig.request(), Calls{});
}

TEST(AdManager, GoesOnWhicheverCallFails) {
  // A name fails the calls that begin with it, and one with a question mark fails the matching
  // question. "show" fails each attempt to show something, which leaves the last resort, since
  // that call begins with "load".
  const std::pair<const char*, const char*> cases[] = {
      {"probe", "show placement"},         {"create", "show rewarded"},
      {"auto-rotate", "show placement"},   {"placement?", "show rewarded"},
      {"show placement", "show rewarded"}, {"for children", "show placement"},
      {"configure", "show placement"},     {"zone supported?", "show placement"},
      {"request", "show placement"},       {"load", "show placement"},
      {"refresh", "show placement"},       {"show", kLastResort.c_str()},
  };
  for (const auto& [failing, shown] : cases) {
    SCOPED_TRACE(failing);
    Rig rig(kAccounts, failing);
    rig.start();
    rig.offer({"placement", "rewarded", "interstitial"});
    rig.manager->refreshAd();
    // Just the last call is compared, because the failures change what comes before it.
    EXPECT_EQ(rig.request().back(), shown);
  }
}

TEST(AdManager, AFailingBannerNetworkStillShowsAndResumes) {
  Rig rig(kAccounts, "initialise");
  const Calls start = rig.start();
  // The banner must still be shown, and once, although the step before it has failed.
  EXPECT_EQ(std::ranges::count(start, "banner"), 1);

  rig.script.failing = "interstitial?";
  rig.script.banner->onScreenDismissed(Interstitial);
  // The resume has to come even if asking for the next advertisement fails, or the game would stay
  // paused.
  EXPECT_EQ(rig.calls().back(), "resume");

  rig.script.failing = "destroy";
  EXPECT_NO_THROW(rig.script.banner->onLeaveApplication());
}

}  // namespace
}  // namespace test
