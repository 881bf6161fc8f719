#pragma once

#include "host/ads/ad_settings.h"
#include "runtime/advertising.h"
#include "runtime/clip.h"
#include "runtime/ticker.h"

namespace host {

// The advertising manager. Once the web can be reached it starts three networks, one after another.
// It pauses and resumes the game through its parent's members `callPause` and `callUnPause`.
class RewardsAA : public rt::Clip,
                  private rt::PlacementNetwork::Listener,
                  private rt::BannerNetwork::Listener,
                  private rt::ZoneNetwork::Listener {
 public:
  explicit RewardsAA(rt::Stage& stage, AdSettings accounts = {});

  // Rewarded videos and interstitials take turns. True if one was started.
  bool showInterstitialVideo();
  void refreshAd();
  // The banner comes and goes with the window, so there is nothing to do for either.
  void setVisibilityBannerAd() {}
  void toggleAdVisibility() {}

 private:
  using Banner = rt::BannerNetwork;
  using Placement = rt::PlacementNetwork;
  using Zone = rt::ZoneNetwork;
  using enum Banner::FullScreen;

  enum Network { REELIO = 1, BANNERLY, ZONECAST };
  static constexpr int networkMax = ZONECAST;

  // startup.cpp
  void checkInternet();
  void checkHTTP(bool reachable);
  void addTimer(int repeats = networkMax);
  void runTimerEvent();
  void initApp(int networkType = 0);
  void startReelio();
  void startBannerly();
  void startZonecast();
  void showSmartBanner();
  void destroyAd();
  void disableAds() { isAdDisableOn = true; }

  // full_screen.cpp
  bool showRewardVideo();
  bool callReelioReward();
  bool callBannerlyReward();
  bool callZonecastReward();
  bool showPendingInterstitial();
  void showInterstitialAd();
  bool showOrRequest(const std::optional<Zone::Ad>& held, const std::string& zone);
  void requestIn(const std::string& zone);
  void preloadInterstitialAd();
  void preloadRewardedVideoAd();

  // network_events.cpp
  void onAdStarted() override;
  void onAdFinished(bool seenToTheEnd) override;
  void onScreenPresented(Banner::FullScreen kind) override;
  void onScreenDismissed(Banner::FullScreen kind) override;
  void onLeaveApplication() override;
  void onRewardedVideoStarted() override;
  void onRewardedVideoRewarded() override;
  void onRewardedVideoClosed() override;
  void handleInterstitialEvent(const Zone::Event& event) override;
  void handleRewardEvent() override;
  void handleZonecastAdFinish();
  std::optional<Zone::Ad>* heldIn(const std::string& zone);
  void callHost(std::string_view member);

  const AdSettings settings_;
  std::unique_ptr<rt::ReachabilityMonitor> monitor;
  rt::Timer myTimer{stage()};
  int networkCount = 0;
  bool initAppComplete = false, isAdDisableOn = false, isBannerOn = true;

  // Each is null until it has been started.
  std::unique_ptr<Placement> Reelio;
  std::unique_ptr<Banner> Bannerly;
  std::unique_ptr<Zone> Zonecast;

  bool showingRewardVideoAsInterstitial = false;
  int Adtype = 0;  // counts the searches for a rewarded video
  std::string cur_app_id, cur_video_zone, cur_prize_zone;
  std::optional<Zone::Ad> interstitialVideoAd, interstitialPrizeAd;
};

}  // namespace host
