#pragma once

#include "game/skollo.h"

namespace game {

// One of the title object's screens. It has one handler, which goes by the name of what was
// pressed.
class Screen : public rt::Clip {
 protected:
  Screen(Skollo& owner, std::string_view className)
      : Clip(owner.stage(), className), title(owner) {}

  // A button that leads to another screen clicks last, or that screen's sound stops would cut it.
  static void click() { Skollo::soundController->playSound(SOUND_CLICK); }

  void quit() {
    title.goingToClose = true;
    title.closeGame();
  }

  Skollo& title;
};

}  // namespace game
