// Choosing a full-screen advertisement, and having the next one loaded.

#include <algorithm>

#include "host/ads/ask.h"
#include "host/ads/rewards_aa.h"

namespace host {

// Gives true only if something was shown now; the last resort merely starts a load, so it ends in
// false.
bool RewardsAA::showInterstitialVideo() {
  if (!initAppComplete) return false;
  // Takes turns: if the last call showed a rewarded video, `&&` skips the search and this call
  // goes on to the interstitials. A reward event clears the flag early, so the next call may try a
  // rewarded video again.
  showingRewardVideoAsInterstitial = !showingRewardVideoAsInterstitial && showRewardVideo();
  if (showingRewardVideoAsInterstitial) return true;

  // The placement network's one placement serves as an interstitial too.
  if (showOrRequest(interstitialVideoAd, cur_video_zone) || callReelioReward() ||
      showPendingInterstitial())
    return true;
  showInterstitialAd();
  return false;
}

bool RewardsAA::showRewardVideo() {
  constexpr auto reelio = &RewardsAA::callReelioReward, bannerly = &RewardsAA::callBannerlyReward,
                 zonecast = &RewardsAA::callZonecastReward;
  // Each network comes first, second and third in one row each, so none is favoured over three
  // searches.
  constexpr decltype(reelio) kOrders[networkMax][networkMax] = {
      {zonecast, bannerly, reelio},
      {reelio, zonecast, bannerly},  // the first search
      {bannerly, reelio, zonecast},
  };
  // The counter moves on at every search, successful or not: a value of 2 becomes 3 and picks row
  // 0. The search ends at the first network that shows something.
  return std::ranges::any_of(kOrders[++Adtype % networkMax],
                             [this](auto attempt) { return (this->*attempt)(); });
}

bool RewardsAA::callReelioReward() {
  const std::string& placement = settings_.reelio_placement_id1;
  return ask(Reelio, &Placement::isAvailable, placement) &&
         ask(Reelio, &Placement::play, placement);
}

bool RewardsAA::callBannerlyReward() {
  return ask(Bannerly, &Banner::isReady, RewardedVideo) &&
         ask(Bannerly, &Banner::show, RewardedVideo);
}

bool RewardsAA::callZonecastReward() { return showOrRequest(interstitialPrizeAd, cur_prize_zone); }

bool RewardsAA::showPendingInterstitial() {
  return ask(Bannerly, &Banner::isReady, Interstitial) &&
         ask(Bannerly, &Banner::show, Interstitial);
}

// The last resort, which shows whenever it has loaded.
void RewardsAA::showInterstitialAd() {
  ask(Bannerly, &Banner::load, Interstitial,
      Banner::Request{.androidUnit = settings_.insterstitialStatic, .showWhenLoaded = true});
}

bool RewardsAA::showOrRequest(const std::optional<Zone::Ad>& held, const std::string& zone) {
  // The held advertisement is not cleared here; the zone's close event does that. If there is
  // none, or showing it fails, a new one is requested for a later call.
  if (held && ask(Zonecast, &Zone::show, *held)) return true;
  requestIn(zone);
  return false;
}

void RewardsAA::requestIn(const std::string& zone) {
  if (!zone.empty()) ask(Zonecast, &Zone::request, zone);
}

void RewardsAA::preloadInterstitialAd() {
  // Loads a rewarded video as well, so one call prepares both kinds.
  preloadRewardedVideoAd();
  ask(Bannerly, &Banner::load, Interstitial,
      Banner::Request{.androidUnit = settings_.interstitialBannerly,
                      .iosUnit = settings_.interstitialBannerlyios});
}

void RewardsAA::preloadRewardedVideoAd() {
  ask(Bannerly, &Banner::load, RewardedVideo,
      Banner::Request{.androidUnit = settings_.rewardVideoBannerly,
                      .iosUnit = settings_.rewardVideoBannerlyios});
}

}  // namespace host
