/*
 * Declares the three local networks on one shared base. LocalNetwork joins a network's interface
 * to the timers and the card of StandIn, and holds the listener that the events go to. Each class
 * adds only its own record of what is loaded or configured.
 */
#pragma once

#include <set>

#include "platform/ads/stand_in.h"
#include "runtime/advertising.h"

namespace platform {

// A stand-in for one kind of network. Until somebody listens, its events go to nobody.
template <class Network>
class LocalNetwork : public Network, protected StandIn {
 public:
  // Only the address is kept, so the listener must outlive the network's events. A later call
  // replaces the earlier listener.
  void listen(typename Network::Listener& listener) override { listener_ = &listener; }

 protected:
  using StandIn::StandIn;

  // listener_ is never null, so events are sent without a check. This needs a Listener that can be
  // created as it is, with no pure virtual members.
  typename Network::Listener nobody_, *listener_ = &nobody_;
};

class LocalPlacementNetwork : public LocalNetwork<rt::PlacementNetwork> {
 public:
  LocalPlacementNetwork(rt::Stage& stage, const std::vector<std::string>& placements);

  void setOrientation(Orientation) override {}
  bool isAvailable(const std::string& placement) override { return loaded_.contains(placement); }
  void play(const std::string& placement) override;

 private:
  void load(const std::string& placement);

  // A placement leaves when its card opens and returns once it has loaded again after the close.
  std::set<std::string> loaded_;
};

// Its cards lead nowhere, so nobody ever leaves the game through one.
class LocalBannerNetwork : public LocalNetwork<rt::BannerNetwork> {
 public:
  explicit LocalBannerNetwork(rt::Stage& stage);

  bool supported() override { return true; }
  void initialise(const std::string&) override {}
  void treatAsChildDirected() override {}
  void showBanner(BannerFormat, Across, Down) override;
  void refreshBanner() override;
  void destroyBanner() override;
  void load(FullScreen kind, const Request& request) override;
  bool isReady(FullScreen kind) override { return loaded_.contains(kind); }
  void show(FullScreen kind) override;

 private:
  void showInterstitial();
  void showRewardedVideo();

  std::shared_ptr<rt::Clip> banner_;  // on the stage once it has loaded
  // Holds one entry for each kind, so loading a kind twice still gives one showing.
  std::set<FullScreen> loaded_;
};

// Keeps no list of what it has served: the Ad travels to the listener in the event and comes back
// through show.
class LocalZoneNetwork : public LocalNetwork<rt::ZoneNetwork> {
 public:
  explicit LocalZoneNetwork(rt::Stage& stage);

  bool supported() override { return true; }
  // This answer makes the host pick its Android app id and zones.
  bool runsOnIos() override { return false; }
  void configure(const std::string& appId, const std::string& videoZone,
                 const std::string& rewardedZone) override;
  void request(const std::string& zone) override;
  void show(const Ad& ad) override;

 private:
  std::string videoZone_, rewardedZone_;
  int served_ = 0;
};

}  // namespace platform
