#pragma once

#include "game/level/mood.h"
#include "game/level/voices.h"

namespace game {

// One of the three children, in whichever body is theirs just now.
struct Child {
  rt::Clip*& body;
  int& timer;  // frames since the mood last changed
  bool& waiting;
  rt::Clip* copy;  // as carried
  const Voice& voice;
  Temper temper;
  bool quietWhenCarried = true;

  // Goes to a pose, with fresh patience.
  void settle(std::string_view pose = "normal") {
    timer = 0;
    body->gotoAndStop(pose);
  }
};

}  // namespace game
