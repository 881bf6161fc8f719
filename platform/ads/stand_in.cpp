#include "platform/ads/stand_in.h"

#include "runtime/stage.h"

namespace platform {
namespace {

constexpr double kLoadingSeconds = 0.5;
constexpr int kCardFrames = 5 * rt::Stage::kFrameRate;
// As on a phone, a card in front hears the keys before the game behind it.
constexpr int kInFront = 1;

}  // namespace

StandIn::StandIn(rt::Stage& stage, int pose) : stage_(stage), pose_(pose) {
  stage.addEventListener(rt::Event::kActivate, this, [this](rt::Event&) { inFront_ = true; });
  stage.addEventListener(rt::Event::kDeactivate, this, [this](rt::Event&) { inFront_ = false; });
  stage.addEventListener(rt::Event::kKeyDown, this, &StandIn::onKey, kInFront);
}

void StandIn::after(double seconds, Task task) {
  timers_.remove_if([](const rt::Timer& timer) { return !timer.isPlaying(); });
  timers_.emplace_back(stage_).start(seconds, std::move(task));
}

void StandIn::whenLoaded(Task task) { after(kLoadingSeconds, std::move(task)); }

void StandIn::showCard(Task onOpen, std::function<void(bool)> onClose) {
  if (card_) throw rt::IllegalOperationError("an advertisement is already showing");
  card_ = std::make_shared<rt::Clip>(stage_, "HouseCard");
  card_->name = "houseCard";
  card_->mask = rt::Stage::kGameArea;
  card_->gotoAndStop(pose_);
  card_->addEventListener(rt::Event::kFrame, this, &StandIn::onFrame);
  card_->addEventListener(rt::Event::kPress, this, &StandIn::onPress);
  stage_.root().addChild(card_);
  framesLeft_ = kCardFrames;
  onClose_ = std::move(onClose);
  soon(std::move(onOpen));
}

// The card's end brings the sound back, which must not happen while the player is away.
void StandIn::onFrame(rt::Event&) {
  if (inFront_ && --framesLeft_ == 0) closeCard();
}

void StandIn::onPress(rt::Event& event) {
  if (event.targetName() == "btnCloseAd") closeCard();
}

// The back key closes the card as its close button does, and goes no further.
void StandIn::onKey(rt::Event& event) {
  if (!card_ || event.key != rt::KeyCode::Back) return;
  event.preventDefault();
  event.stopPropagation();
  closeCard();
}

void StandIn::closeCard() {
  stage_.root().removeChild(card_.get());
  card_.reset();
  soon(std::bind_front(std::move(onClose_), framesLeft_ == 0));
}

}  // namespace platform
