#pragma once

// The three advertising networks and the reachability monitor. Any call may throw. Events arrive on
// the main loop, never from inside a call, and end with the object that sends them.
// An identifier that is not set is the empty text.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt {

class Stage;

class ReachabilityMonitor {
 public:
  virtual ~ReachabilityMonitor() = default;
  virtual void start() = 0;

  // An empty listener ends the listening.
  void listen(std::function<void(bool reachable)> listener) { listener_ = std::move(listener); }

 protected:
  void report(bool reachable) const {
    if (const auto listener = listener_) listener(reachable);  // a copy, since it may sign off
  }

 private:
  std::function<void(bool)> listener_;
};

// Plays the videos of named placements.
class PlacementNetwork {
 public:
  enum class Orientation { MatchVideo, AutoRotate };

  struct Listener {
    virtual ~Listener() = default;
    virtual void onAdInit() {}
    virtual void onAdPlayable() {}
    virtual void onAdStarted() {}
    virtual void onAdFinished(bool /*seenToTheEnd*/) {}
  };

  virtual ~PlacementNetwork() = default;
  virtual void listen(Listener& listener) = 0;
  virtual void setOrientation(Orientation orientation) = 0;
  virtual bool isAvailable(const std::string& placement) = 0;
  virtual void play(const std::string& placement) = 0;
};

// Serves a banner, interstitials and rewarded videos.
class BannerNetwork {
 public:
  enum class BannerFormat { Smart };
  enum class Across { Centre };
  enum class Down { Top };
  enum class FullScreen { Interstitial, RewardedVideo };

  struct Request {
    std::string androidUnit;
    bool showWhenLoaded = false;
    std::string iosUnit;
  };

  struct Listener {
    virtual ~Listener() = default;
    virtual void onReceiveAd() {}
    virtual void onFailedReceiveAd() {}
    virtual void onScreenPresented(FullScreen) {}
    virtual void onScreenDismissed(FullScreen) {}
    virtual void onLeaveApplication() {}
    virtual void onRewardedVideoOpened() {}
    virtual void onRewardedVideoStarted() {}
    virtual void onRewardedVideoRewarded() {}
    virtual void onRewardedVideoClosed() {}
  };

  virtual ~BannerNetwork() = default;
  virtual bool supported() = 0;
  virtual void initialise(const std::string& publisherId) = 0;
  virtual void listen(Listener& listener) = 0;
  virtual void treatAsChildDirected() = 0;

  virtual void showBanner(BannerFormat format, Across across, Down down) = 0;
  virtual void refreshBanner() = 0;
  virtual void destroyBanner() = 0;

  virtual void load(FullScreen kind, const Request& request) = 0;
  virtual bool isReady(FullScreen kind) = 0;
  virtual void show(FullScreen kind) = 0;
};

// Hands out videos by zone; whoever asked holds one until it is shown.
class ZoneNetwork {
 public:
  struct Ad {
    std::string zone;
    int serial = 0;
  };

  struct Event {
    enum Kind { RequestFilled, RequestNotFilled, Open, Click, LeftApplication, Expiring, Close };

    Kind kind;
    std::optional<Ad> ad;
    std::string zone;  // of an event that carries no advertisement
  };

  struct Listener {
    virtual ~Listener() = default;
    virtual void handleInterstitialEvent(const Event&) {}
    virtual void handleRewardEvent() {}
  };

  virtual ~ZoneNetwork() = default;
  virtual bool supported() = 0;
  virtual bool runsOnIos() = 0;
  virtual void listen(Listener& listener) = 0;
  virtual void configure(const std::string& appId, const std::string& videoZone,
                         const std::string& rewardedZone) = 0;
  virtual void request(const std::string& zone) = 0;
  virtual void show(const Ad& ad) = 0;
};

// What is made here draws over the given stage and keeps its time.
class Advertising {
 public:
  virtual ~Advertising() = default;
  // Never throws. An empty address is never reachable.
  virtual std::unique_ptr<ReachabilityMonitor> createMonitor(Stage& stage,
                                                             const std::string& address) = 0;
  virtual std::unique_ptr<PlacementNetwork> createPlacementNetwork(
      Stage& stage, const std::string& appId, const std::vector<std::string>& placements) = 0;
  virtual std::unique_ptr<BannerNetwork> createBannerNetwork(Stage& stage) = 0;
  virtual std::unique_ptr<ZoneNetwork> createZoneNetwork(Stage& stage) = 0;
};

}  // namespace rt
