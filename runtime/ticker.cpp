/*
 * Counts ticks for tweens and timers: runFor sets a length of at least one tick, tick turns the
 * count into a fraction of it, and advance acts on that fraction.
 */
#include "runtime/ticker.h"

#include "runtime/stage.h"

namespace rt {

Ticker::Ticker(Stage& stage) : stage_(stage) { stage.enlist(*this); }

void Ticker::runFor(double seconds) {
  ticks_ = 0;
  startedAt_ = stage_.ticks();
  length_ = std::max(1, static_cast<int>(std::lround(seconds * Stage::kFrameRate)));
}

void Ticker::tick() {
  const float elapsed = static_cast<float>(++ticks_) / length_;
  // Stopping comes before advance, so that a callback may start the ticker again without being
  // stopped afterwards.
  if (ticks_ == length_) stop();
  advance(elapsed);
}

void Tween::start(DisplayObject& object, float from, float to) {
  object_ = &object;
  object.*value_ = from_ = from;
  to_ = to;
  runFor(seconds_);
}

void Tween::advance(float elapsed) {
  DisplayObject* object = object_.get();
  if (!object || !object->onStage()) return stop();
  object->*value_ = std::lerp(from_, to_, ease(ease_, elapsed));
  if (!isPlaying() && onFinish) onFinish();
}

void Timer::start(double seconds, std::function<void()> callback) {
  callback_ = std::move(callback);
  runFor(seconds);
}

void Timer::advance(float) {
  // The callback is moved out before it runs, since it may put a new one in its place.
  if (!isPlaying()) std::exchange(callback_, nullptr)();
}

}  // namespace rt
