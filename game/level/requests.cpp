// The way of a press through a level's requests, and the guide hand that shows it.

#include "game/level/level.h"
#include "runtime/stage.h"

namespace game {
namespace {

constexpr int kHeadStart = 7;

bool isFurniture(std::string_view name) {
  constexpr std::string_view kNames[] = {"hint", "scoreText", "txtTime", "gameBar"};
  return name.find("instance") != name.npos || std::ranges::count(kNames, name) > 0;
}

void run(const Request::Action& action) {
  if (action) action();
}

}  // namespace

// A drop may fall on bare scenery, so a press that nothing else takes is the level's own.
rt::Hit Level::hitContent(rt::Point point) {
  const rt::Hit hit = Clip::hitContent(point);
  return hit.target || !rt::Stage::kGameArea.contains(point) ? hit : rt::Hit{rt::Hit::Taken, this};
}

void Level::onDown(rt::Event& event) {
  str = event.targetName();
  if (str == "btnNext" && levelUp->isAt("end")) {
    Skollo::soundController->playSound(SOUND_CLICK);
    Skollo::isLevelUp = false;
    return gameOver(0);
  }
  if (flyingBack()) return;

  if (dragObject) dropTest();
  if (dragObject && targetObject) setTweenValue();
  if (dragObject || isFurniture(str)) return;

  clickActivity(str);
  // The pointer hand stays hidden until the frame after a carry, so a drop never also picks.
  if (bighand->visible && !isClickable) attachDragObject();
}

// Only where the copy is counts, not what was pressed.
void Level::dropTest() {
  for (const Request& request : requests_) {
    if (request.copy_ != dragObject || !request.answerable()) continue;
    if (const Clip* zone = find(request.zone_); zone && dragObject->hitTestObject(*zone))
      meet(request);
    return;
  }
}

void Level::clickActivity(std::string_view pressed) {
  for (const Request& request : requests_) {
    if (request.copy_ || request.press_ != pressed || !request.answerable()) continue;
    const Clip* zone = find(request.zone_);
    if (zone && zone->hitTestPoint(stage().pointer().position())) return meet(request);
  }
}

void Level::attachDragObject() {
  for (const Request& request : requests_) {
    if (!request.copy_ || request.press_ != str || !request.asked()) continue;
    if (request.lifted_) {
      (*request.bubble_)->hide();
      request.forGood_ ? sendAway(request.lifted_) : blank({request.lifted_});
      child(request.zone_)->mouseEnabled = true;
    }
    run(request.onPick_);
    return pickUp(request.copy_, request.home_);
  }
  pickProp();
}

void Level::meet(const Request& request) {
  if (request.bubble_) request.bubble_->dismiss();
  hand->gotoAndStop(1);
  if (request.lifted_) child(request.zone_)->mouseEnabled = false;
  run(request.then_);
  removeDragObject();
  if (request.opensLevel_) {
    gameScore += 100;
    gameBar->gotoAndStop(kHeadStart);
  } else {
    updateScoreBar();
  }
}

void Level::actHint() {
  pomliHintCalled = true;
  SetHand();
}

void Level::SetHand() {
  const auto guide = [this](const Request& request, int frame, const Request::Action& also) {
    if (frame) hand->gotoAndStop(frame);
    // A frame that serves several requests aims at the very thing that is meant.
    if (Clip* aim = frame ? hand->find("aim") : nullptr) aim->gotoAndStop(request.id_);
    run(also);
  };
  for (const Bubble* bubble : bubbles)
    for (const Request& request : requests_)
      if (request.bubble_ == bubble && request.asked())
        guide(request, request.takeFrame_, request.whileAsked_);

  if (!dragObject) return;
  for (const Request& request : requests_)
    if (request.copy_ == dragObject && request.answerable())
      return guide(request, request.bringFrame_, request.whileCarried_);
}

}  // namespace game
