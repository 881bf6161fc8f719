/*
 * Plays the part of three advertising networks with timers and house cards. A request becomes an
 * event after a short loading time, and showing an advertisement opens a card whose opening and
 * closing are passed on to the listener. Events go out from timers and not from inside the call
 * that caused them, so a caller has finished its own step before it hears back.
 */
#include "platform/ads/local_networks.h"

#include "runtime/stage.h"

namespace platform {
namespace {

// Numbered from 1, since showCard uses the value as the frame of the card clip to stop on.
enum Pose { kSnowmanCard = 1, kSkatingCard, kEveningCard };

}  // namespace

// The placement network loads by itself, and again after each showing.

LocalPlacementNetwork::LocalPlacementNetwork(rt::Stage& stage,
                                             const std::vector<std::string>& placements)
    : LocalNetwork(stage, kSnowmanCard) {
  // Sent on a later tick, which gives the creator time to call listen. Sent from here, it would
  // reach nobody.
  soon([this] { listener_->onAdInit(); });
  for (const std::string& placement : placements)
    if (!placement.empty()) load(placement);
}

void LocalPlacementNetwork::load(const std::string& placement) {
  whenLoaded([=, this] {
    loaded_.insert(placement);
    listener_->onAdPlayable();
  });
}

void LocalPlacementNetwork::play(const std::string& placement) {
  if (!isAvailable(placement)) return;
  showCard([this] { listener_->onAdStarted(); },
           [=, this](bool seenToTheEnd) {
             listener_->onAdFinished(seenToTheEnd);
             load(placement);
           });
  // Comes after showCard, which throws if a card is still up; the placement then stays available.
  loaded_.erase(placement);
}

// The banner network loads only what it is asked for.

LocalBannerNetwork::LocalBannerNetwork(rt::Stage& stage) : LocalNetwork(stage, kSkatingCard) {}

void LocalBannerNetwork::showBanner(BannerFormat, Across, Down) {
  // A second call keeps the banner that is there.
  if (banner_) return;
  banner_ = std::make_shared<rt::Clip>(stage_, "HouseBanner");
  banner_->name = "houseBanner";
  refreshBanner();
}

void LocalBannerNetwork::refreshBanner() {
  whenLoaded([this] {
    // destroyBanner may have run while this was loading.
    if (!banner_) return;
    stage_.root().addChildAt(banner_, 1);  // over the host, under any card
    listener_->onReceiveAd();
  });
}

void LocalBannerNetwork::destroyBanner() {
  stage_.root().removeChild(banner_.get());
  banner_.reset();
}

void LocalBannerNetwork::load(FullScreen kind, const Request& request) {
  // Only the Android unit is looked at, and the failure too is reported on a later tick.
  if (request.androidUnit.empty()) return soon([this] { listener_->onFailedReceiveAd(); });
  whenLoaded([=, this] {
    // Entered before the event, so a listener that asks isReady in reply is told yes.
    loaded_.insert(kind);
    listener_->onReceiveAd();
    // If a card is up, perhaps one that the listener has just opened, the new one stays loaded for
    // a later show.
    if (request.showWhenLoaded && !isShowingCard()) show(kind);
  });
}

void LocalBannerNetwork::show(FullScreen kind) {
  if (!isReady(kind)) return;
  kind == FullScreen::Interstitial ? showInterstitial() : showRewardedVideo();
  loaded_.erase(kind);
}

void LocalBannerNetwork::showInterstitial() {
  showCard([this] { listener_->onScreenPresented(FullScreen::Interstitial); },
           [this](bool) { listener_->onScreenDismissed(FullScreen::Interstitial); });
}

void LocalBannerNetwork::showRewardedVideo() {
  showCard(
      [this] {
        listener_->onRewardedVideoOpened();
        listener_->onRewardedVideoStarted();
      },
      [this](bool seenToTheEnd) {
        // The reward comes before the close. A card that is closed early sends only the close.
        if (seenToTheEnd) listener_->onRewardedVideoRewarded();
        listener_->onRewardedVideoClosed();
      });
}

// The zone network fills every request in a zone that it was configured with.

LocalZoneNetwork::LocalZoneNetwork(rt::Stage& stage) : LocalNetwork(stage, kEveningCard) {}

void LocalZoneNetwork::configure(const std::string&, const std::string& videoZone,
                                 const std::string& rewardedZone) {
  videoZone_ = videoZone;
  rewardedZone_ = rewardedZone;
}

void LocalZoneNetwork::request(const std::string& zone) {
  const bool known = zone == videoZone_ || zone == rewardedZone_;
  // The first filled request gets number 1 and the next 2; an unknown zone uses up no number.
  const Event answer = known ? Event{Event::RequestFilled, Ad{zone, ++served_}}
                             : Event{Event::RequestNotFilled, std::nullopt, zone};
  whenLoaded([=, this] { listener_->handleInterstitialEvent(answer); });
}

void LocalZoneNetwork::show(const Ad& ad) {
  showCard(
      [=, this] {
        listener_->handleInterstitialEvent({Event::Open, ad});
      },
      [=, this](bool seenToTheEnd) {
        // Both conditions count: a video zone earns nothing, nor does a prize card that is closed
        // early.
        if (seenToTheEnd && ad.zone == rewardedZone_) listener_->handleRewardEvent();
        listener_->handleInterstitialEvent({Event::Close, ad});
      });
}

}  // namespace platform
