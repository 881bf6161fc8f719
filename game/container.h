#pragma once

#include "game/step.h"

namespace game {

// Holds the running level and passes frames and pointer events on to it.
class Container_Skollo : public rt::Clip {
 public:
  explicit Container_Skollo(rt::Stage& stage) : Clip(stage) {}

  // Builds and starts the level of `Skollo::currentLevel`.
  void init();
  // Stops and dismantles the level, which may be in the middle of one of its own handlers.
  void removeListeners();

  void onDown(rt::Event& event) { step->onDown(event); }
  void onUp(rt::Event& event) { step->onUp(event); }  // never registered: a release means nothing
  void onMove(rt::Event& event) { step->onMove(event); }
  void onEnter(rt::Event& event) { step->onEnter(event); }
  void onRoll(rt::Event& event) { step->onRoll(event); }
  void onOut(rt::Event& event) { step->onOut(event); }

  std::shared_ptr<Step_Skollo> step;

 private:
  static void stopAll(rt::Clip& clip);
};

}  // namespace game
