/*
 * Turns presses, releases and moves into events that climb from the object hit towards the root.
 * Press and move both go through arriveAt, which pulls the dragged object along, finds the target
 * and reports leaving and rolling over before the press or move event goes out. The objects it
 * remembers are watched, not owned, and read as null once they die.
 */
#include "runtime/pointer.h"

#include "runtime/stage.h"

namespace rt {
namespace {

// One ancestor in button mode is enough, so a drawing inside a button shows the hand too.
Cursor cursorOver(const DisplayObject* object) {
  for (; object; object = object->parent())
    if (auto* clip = dynamic_cast<const Clip*>(object); clip && clip->buttonMode)
      return Cursor::Hand;
  return Cursor::Arrow;
}

}  // namespace

DisplayObject* Pointer::targetAt(Point at) const {
  DisplayObject* carried = dragged();
  if (!carried || !carried->parent()) return stage_.root().hit(at).target;
  // A press would bring it along first.
  const Point before = carried->position();
  // Moved only for the length of the test and then put back, so asking leaves the tree as it was.
  carried->moveTo(carried->parent()->stageMatrix().inverse() * at);
  DisplayObject* target = stage_.root().hit(at).target;
  carried->moveTo(before);
  return target;
}

std::optional<std::string> Pointer::press(Point at) {
  const Stage::Turn turn(stage_);
  down_ = true;
  hovers_ = false;
  DisplayObject* target = arriveAt(at);
  pressed_ = target;
  if (!target) return std::nullopt;
  bubble(Event::kPress, target);
  return target->name;
}

void Pointer::release() {
  const Stage::Turn turn(stage_);
  down_ = false;
  DisplayObject* pressed = std::exchange(pressed_, nullptr).get();
  // A click needs the release to find the same object as the press. No point comes with a release,
  // so the last known position counts.
  if (pressed && pressed == targetAt(position_)) bubble(Event::kClick, pressed);
}

void Pointer::move(Point to) {
  const Stage::Turn turn(stage_);
  hovers_ = !down_;
  bubble(Event::kMove, arriveAt(to));
}

void Pointer::drag(DisplayObject* object) {
  dragged_ = object;
  pullDragged();
}

DisplayObject* Pointer::arriveAt(Point at) {
  position_ = at;
  pullDragged();
  DisplayObject* target = targetAt(at);
  if (DisplayObject* left = std::exchange(over_, target).get(); left != target) {
    // Both events climb, so a clip around two children hears leave and then rollOver when the
    // pointer crosses from one to the other.
    bubble(Event::kLeave, left);
    bubble(Event::kRollOver, target);
    stage_.device().showCursor(cursorOver(target));
  }
  return target;
}

void Pointer::pullDragged() {
  DisplayObject* object = dragged();
  // moveTo() expects the parent's coordinates, hence the parent's view of the pointer. It reads
  // position_, which arriveAt must therefore set first.
  if (object && object->parent()) object->moveTo(object->parent()->pointer());
}

void Pointer::bubble(std::string_view type, DisplayObject* target) {
  // The way up is fixed first, since a handler may take the tree apart.
  std::vector<DisplayObject*> way;
  for (DisplayObject* object = target; object; object = object->parent()) way.push_back(object);
  Event event{type, target};
  for (DisplayObject* object : way)
    if (!event.stopped) object->dispatchEvent(event);
}

}  // namespace rt
