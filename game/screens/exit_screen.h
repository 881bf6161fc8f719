#pragma once

#include "game/screens/screen.h"
#include "runtime/ticker.h"

namespace game {

// Asks whether to leave the game. It takes no answer until its panel has slid in.
class ExitScreen_Skollo : public Screen {
 public:
  explicit ExitScreen_Skollo(Skollo& owner);

  void init();

 private:
  void onClick(rt::Event& event);
  void exitComplete() { canClick = true; }

  rt::Clip* const blackPatch = child("blackPatch");
  rt::Clip* const exitpopup = child("exitpopup");
  bool canClick = false;
  rt::Tween slide_{stage(), &DisplayObject::y, rt::Ease::Back, 0.6};
  rt::Tween dim_{stage(), &DisplayObject::alpha, rt::Ease::Back, 0.2};
};

}  // namespace game
