// The staggered start of the networks, and the banner.

#include "host/ads/ask.h"
#include "host/ads/rewards_aa.h"
#include "runtime/stage.h"

namespace host {
namespace {

// The first network starts as soon as the web is reached, the second 6 seconds later and the third
// after 12.
constexpr double kSecondsBetweenStarts = 6;

}  // namespace

// settings_ must stay declared before monitor in the class: members are built in that order, and
// the probe address is read from settings_.
RewardsAA::RewardsAA(rt::Stage& stage, AdSettings accounts)
    : Clip(stage),
      settings_(std::move(accounts)),
      monitor(stage.device().advertising().createMonitor(stage, settings_.probeAddress)) {
  name = "mobileApps";
  checkInternet();
}

void RewardsAA::checkInternet() {
  monitor->listen([this](bool reachable) { checkHTTP(reachable); });
  ask(monitor, &rt::ReachabilityMonitor::start);
}

void RewardsAA::checkHTTP(bool reachable) {
  if (!reachable) return;
  // One good report is enough. Without its callback the monitor cannot set off the turns a second
  // time.
  monitor->listen(nullptr);
  addTimer();
  runTimerEvent();
}

void RewardsAA::addTimer(int repeats) {
  myTimer.start(kSecondsBetweenStarts, [=, this] {
    // The next wait is set before this turn runs. From 3 repeats the timer fires at 6, 12 and 18
    // seconds, and the last turn finds initAppComplete set and starts nothing.
    if (repeats > 1) addTimer(repeats - 1);
    runTimerEvent();
  });
}

void RewardsAA::runTimerEvent() {
  initApp(++networkCount);
  // This follows initApp, which returns early once the flag is set; the other way round, the third
  // network would not start.
  if (networkCount >= networkMax) initAppComplete = true;
}

void RewardsAA::initApp(int networkType) {
  if (initAppComplete || isAdDisableOn) return;
  try {
    switch (networkType) {
      case REELIO: return startReelio();
      case BANNERLY: return startBannerly();
      case ZONECAST: return startZonecast();
    }
  } catch (const std::exception&) {
    // That network stays unstarted, and the others take its turns.
  }
}

void RewardsAA::startReelio() {
  auto network = stage().device().advertising().createPlacementNetwork(
      stage(), settings_.reelio_app_id, {settings_.reelio_placement_id1});
  ask(network, &Placement::setOrientation, Placement::Orientation::AutoRotate);
  network->listen(*this);
  Reelio = std::move(network);
}

void RewardsAA::startBannerly() {
  auto network = stage().device().advertising().createBannerNetwork(stage());
  if (!network->supported()) return;
  ask(network, &Banner::initialise, settings_.publisherId);
  network->listen(*this);
  network->treatAsChildDirected();  // not asked: a network that cannot do this is not used
  // showSmartBanner works through the member, so it is set first. If a step above throws, the
  // member stays null and the network goes with the local pointer.
  Bannerly = std::move(network);
  showSmartBanner();
  preloadInterstitialAd();
}

void RewardsAA::startZonecast() {
  auto network = stage().device().advertising().createZoneNetwork(stage());
  if (!network->supported()) return;
  network->listen(*this);
  const bool ios = network->runsOnIos();
  cur_app_id = ios ? settings_.ios_app_id : settings_.android_app_id;
  cur_video_zone = ios ? settings_.ios_video_zone : settings_.android_video_zone;
  cur_prize_zone = ios ? settings_.ios_prize_zone : settings_.android_prize_zone;
  network->configure(cur_app_id, cur_video_zone, cur_prize_zone);
  Zonecast = std::move(network);
  // Without a prize zone nothing is requested, not even in the video zone, but the network is
  // kept.
  if (cur_prize_zone.empty()) return;
  requestIn(cur_prize_zone);
  requestIn(cur_video_zone);
}

void RewardsAA::showSmartBanner() {
  if (!isBannerOn) return;
  ask(Bannerly, &Banner::showBanner, Banner::BannerFormat::Smart, Banner::Across::Centre,
      Banner::Down::Top);
}

void RewardsAA::refreshAd() {
  if (isBannerOn && !isAdDisableOn && initAppComplete) ask(Bannerly, &Banner::refreshBanner);
}

void RewardsAA::destroyAd() {
  // This also cancels the turns of any networks that have not started yet.
  disableAds();
  isBannerOn = false;
  ask(Bannerly, &Banner::destroyBanner);
}

}  // namespace host
