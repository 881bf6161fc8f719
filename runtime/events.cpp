/*
 * Keeps listeners sorted by priority and calls them one by one, each inside the stage's guard. A
 * listener is tied to its owner by a watched life token, so it falls silent as soon as the owner
 * dies; the leftover entry is swept out by the next addEventListener.
 */
#include "runtime/events.h"

#include <algorithm>

#include "runtime/stage.h"

namespace rt {

std::string_view Event::targetName() const { return target ? target->name : std::string_view(); }

std::weak_ptr<void> Mortal::life() const {
  // Made on first request. The object holds the only lasting share, so watches expire with it.
  if (!life_) life_ = std::make_shared<char>();
  return life_;
}

void EventDispatcher::addEventListener(std::string_view type, const Mortal* owner, Handler handler,
                                       int priority) {
  std::erase_if(listeners_, [](auto& listener) { return !listener->owner.get(); });
  for (auto& listener : listeners_)
    if (listener->type == type && listener->owner.get() == owner) return;
  // Stops at the first strictly lower priority, so equals keep their order: among 5, 0, 0 a new 3
  // goes second and a new 0 last.
  const auto later = std::ranges::find_if(
      listeners_, [&](auto& listener) { return listener->priority < priority; });
  listeners_.insert(later, std::make_shared<Listener>(
                               Listener{std::string(type), owner, std::move(handler), priority}));
}

void EventDispatcher::removeEventListener(std::string_view type, const Mortal* owner) {
  std::erase_if(listeners_, [&](auto& listener) {
    if (listener->type != type || listener->owner.get() != owner) return false;
    listener->owner = nullptr;  // a dispatch under way may still hold it
    return true;
  });
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
  return std::ranges::any_of(
      listeners_, [&](auto& listener) { return listener->type == type && listener->owner.get(); });
}

void EventDispatcher::dispatchEvent(Event& event) {
  if (!hasEventListener(event.type)) return;
  // Copies, since a handler may change the list or do away with this dispatcher.
  Stage& stage = stage_;
  // The copy shares the Listener objects, so one removed during the dispatch shows a null owner
  // and is skipped, while one added meanwhile waits for the next event.
  const auto listeners = listeners_;
  for (auto& listener : listeners)
    if (listener->type == event.type && listener->owner.get() && !event.stopped)
      stage.guard([&] { listener->handler(event); });
}

void EventDispatcher::dispatchEvent(std::string_view type) {
  Event event{type};
  dispatchEvent(event);
}

}  // namespace rt
