#pragma once

#include "runtime/clip.h"

namespace game {

class Skollo;

// The base of the levels. A level listens to nothing itself: its container passes the events on.
class Step_Skollo : public rt::Clip {
 public:
  Step_Skollo(rt::Stage& stage, std::string_view className) : Clip(stage, className) {}

  virtual void init() {}
  virtual void onDown(rt::Event&) {}
  virtual void onUp(rt::Event&) {}
  virtual void onMove(rt::Event&) {}
  virtual void onOut(rt::Event&) {}
  virtual void onRoll(rt::Event&) {}
  virtual void onEnter(rt::Event&) {}

  // The title object; null during `init` and once the level has been left.
  Skollo* title() const;
};

}  // namespace game
