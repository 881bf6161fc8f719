#pragma once

#include "game/screens/screen.h"

namespace game {

// Lies over a snapshot of the level. There is one for the whole run.
class PauseScreen_Skollo : public Screen {
 public:
  explicit PauseScreen_Skollo(Skollo& owner);

  void init();
  void remove();

 private:
  void handleClick(rt::Event& event);
  void onEnter(rt::Event& event);

  rt::Clip* const bighand = child("bighand");
};

}  // namespace game
