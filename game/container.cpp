/*
 * Builds the current level as a child clip, starts it and connects the event listeners to it, and
 * later undoes all of this in the opposite order.
 */
#include "game/container.h"

#include "game/levels.h"
#include "game/skollo.h"

namespace game {
namespace {

constexpr struct {
  std::string_view type;
  void (Container_Skollo::*handler)(rt::Event&);
} kListeners[] = {
    {rt::Event::kPress, &Container_Skollo::onDown},
    {rt::Event::kFrame, &Container_Skollo::onEnter},
    {rt::Event::kMove, &Container_Skollo::onMove},
    {rt::Event::kRollOver, &Container_Skollo::onRoll},
    {rt::Event::kLeave, &Container_Skollo::onOut},
};

}  // namespace

void Container_Skollo::init() {
  step = makeLevel(stage(), Skollo::currentLevel);
  if (!step) return;
  addChild(step);
  step->gotoAndStop(1);
  step->init();
  // The handlers use `step` without a check, so they are registered only once a level exists, and
  // `removeListeners` takes them off before it resets `step`.
  for (auto [type, handler] : kListeners) addEventListener(type, this, handler);
}

void Container_Skollo::removeListeners() {
  for (auto& listener : kListeners) removeEventListener(listener.type, this);
  if (!step) return;
  stopAll(*step);
  while (!step->children().empty()) step->removeChild(step->children().front().get());
  removeChild(step.get());
  step.reset();
}

void Container_Skollo::stopAll(rt::Clip& clip) {
  clip.stop();
  for (auto& child : clip.children())
    if (auto* inner = dynamic_cast<rt::Clip*>(child.get())) stopAll(*inner);
}

}  // namespace game
