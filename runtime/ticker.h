#pragma once

// Things that run on the stage's clock. Each ends with the object that holds it.

#include "runtime/display_object.h"

namespace rt {

class Ticker : public Mortal {
 public:
  bool isPlaying() const { return length_ > 0; }
  void stop() { length_ = 0; }

 protected:
  explicit Ticker(Stage& stage);

  void runFor(double seconds);
  // Called on each tick while it plays; it has stopped by the time `elapsed` is 1.
  virtual void advance(float elapsed) = 0;

 private:
  friend class Stage;

  void tick();

  const Stage& stage_;
  int ticks_ = 0, length_ = 0;
  long startedAt_ = 0;  // the stage's tick
};

// Eases one property of a display object. It stops if the object leaves the stage.
class Tween : public Ticker {
 public:
  using Value = float DisplayObject::*;

  Tween(Stage& stage, Value value, Ease ease, double seconds)
      : Ticker(stage), value_(value), ease_(ease), seconds_(seconds) {}

  void start(DisplayObject& object, float from, float to);

  std::function<void()> onFinish;

 private:
  void advance(float elapsed) override;

  Value value_;
  Ease ease_;
  double seconds_;
  Watch<DisplayObject> object_;
  float from_ = 0, to_ = 0;
};

class Timer : public Ticker {
 public:
  explicit Timer(Stage& stage) : Ticker(stage) {}

  // Calls back once, at the earliest on the next tick. The callback may start the timer again.
  void start(double seconds, std::function<void()> callback);

 private:
  void advance(float elapsed) override;

  std::function<void()> callback_;
};

}  // namespace rt
