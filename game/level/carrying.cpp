// A thing in hand is a copy on the pointer, while its home shows the place that it left.

#include <utility>

#include "game/level/level.h"

namespace game {
namespace {

constexpr float kParkedCopy = -700, kParkedBody = -300;

}  // namespace

void Level::sendAway(Clip* body) {
  body->gotoAndStop("blank");
  body->x = kParkedBody;
}

// The copy of a prop is named after it with a "D" in front: pressing "cup" would carry "Dcup".
// Without such a copy nothing is picked up.
void Level::pickProp() { pickUp(find("D" + str), find(str)); }

void Level::pickUp(Clip* copy, Clip* home) {
  if (!copy) return;
  bighand->hide();
  carry(copy, home);
  SetHand();
  // `onMotionFinish` must undo the same step: a stepped home on frame 3 goes to 4 and back to 3,
  // any other goes to 2 and then 1.
  if (std::ranges::count(steppedHomes, home))
    home->nextFrame();
  else if (home)
    home->gotoAndStop(2);
}

void Level::carry(Clip* copy, Clip* home) {
  dragObject = copy;
  targetObject = home;
  copy->show();
  copy->startDrag();
  copy->mouseEnabled = copy->mouseChildren = false;
  raise(copy);
}

void Level::mindCarriedCopy() {
  if (!dragObject) return;
  bighand->hide();
  for (const Child* kid : kids)
    if (kid->copy == dragObject && kid->quietWhenCarried) kid->voice.hush();
}

// Leaves `targetObject` as it is; the landing and the ending clear that themselves.
void Level::removeDragObject() {
  if (!dragObject) return;
  dragObject->stopDrag();
  dragObject->x = kParkedCopy;
  dragObject = nullptr;
}

// Needs both a copy and its home. `dragObject` stays set during the flight, and `onMotionFinish`
// releases it.
void Level::setTweenValue() {
  const auto landing = std::ranges::find(landings, targetObject, &Landing::home);
  const Clip* end = landing == landings.end() ? targetObject : landing->marker;
  dragObject->stopDrag();
  t1.start(*dragObject, pointer().x, end->x);
  t2.start(*dragObject, pointer().y, end->y);
  playEffects("drop");
  responseTime = 0;
  penalise();
}

void Level::onMotionFinish() {
  // Null when the ending has already put the thing back, so the home is not stepped twice.
  Clip* home = std::exchange(targetObject, nullptr);
  if (!home) return;
  home->mouseEnabled = home->mouseChildren = true;
  if (std::ranges::count(steppedHomes, home))
    home->prevFrame();
  else
    home->gotoAndStop(1);
  removeDragObject();
  SetHand();
}

}  // namespace game
