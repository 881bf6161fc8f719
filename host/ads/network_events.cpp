// What the networks' events lead to. Those that are not here lead to nothing.

#include "host/ads/ask.h"
#include "host/ads/rewards_aa.h"

namespace host {

void RewardsAA::callHost(std::string_view member) {
  if (parent()) parent()->call(member);
}

// The placement network.

void RewardsAA::onAdStarted() { callHost("callPause"); }

// The game goes on however the advertisement ended, so the argument is ignored.
void RewardsAA::onAdFinished(bool) { callHost("callUnPause"); }

// The banner network.

void RewardsAA::onScreenPresented(Banner::FullScreen kind) {
  // Rewarded videos are left out because they pause the game through their own start event.
  if (kind == Interstitial) callHost("callPause");
}

void RewardsAA::onScreenDismissed(Banner::FullScreen kind) {
  if (kind != Interstitial) return;
  if (!ask(Bannerly, &Banner::isReady, Interstitial)) preloadInterstitialAd();
  callHost("callUnPause");
}

void RewardsAA::onLeaveApplication() { destroyAd(); }

void RewardsAA::onRewardedVideoStarted() { callHost("callPause"); }

// Lets the next `showInterstitialVideo` start with a rewarded video again.
void RewardsAA::onRewardedVideoRewarded() { showingRewardVideoAsInterstitial = false; }

void RewardsAA::onRewardedVideoClosed() {
  callHost("callUnPause");
  if (!ask(Bannerly, &Banner::isReady, RewardedVideo)) preloadRewardedVideoAd();
}

// The zone network, whose advertisements do not pause the game.

void RewardsAA::handleInterstitialEvent(const Zone::Event& event) {
  // The advertisement's own zone wins; the event's zone is used when it carries none.
  const std::string zone = event.ad ? event.ad->zone : event.zone;
  std::optional<Zone::Ad>* held = heldIn(zone);
  if (held && event.ad) *held = event.ad;
  if (event.kind != Zone::Event::Close) return;
  // Empties the slot before asking for the next advertisement, which a later event puts there. A
  // close in an unknown zone skips this but still unpauses the game.
  if (held) {
    held->reset();
    requestIn(zone);
  }
  handleZonecastAdFinish();
}

void RewardsAA::handleRewardEvent() { showingRewardVideoAsInterstitial = false; }

void RewardsAA::handleZonecastAdFinish() { callHost("callUnPause"); }

std::optional<rt::ZoneNetwork::Ad>* RewardsAA::heldIn(const std::string& zone) {
  // Without this check an event with no zone would match a current zone that is not set. If both
  // current zones are the same, the video slot wins.
  if (zone.empty()) return nullptr;
  if (zone == cur_video_zone) return &interstitialVideoAd;
  return zone == cur_prize_zone ? &interstitialPrizeAd : nullptr;
}

}  // namespace host
