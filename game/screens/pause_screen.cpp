/*
 * While the game is paused, one listener handles the two buttons and another moves the drawn hand
 * on each frame. init and remove must be kept in step, since this screen is used again for later
 * pauses.
 */
#include "game/screens/pause_screen.h"

#include "game/pointer_hand.h"

namespace game {

PauseScreen_Skollo::PauseScreen_Skollo(Skollo& owner) : Screen(owner, "PauseScreen_Skollo") {
  // The hand lies under the pointer, so it must not take the presses meant for the buttons.
  bighand->mouseEnabled = bighand->mouseChildren = false;
}

void PauseScreen_Skollo::init() {
  addEventListener(rt::Event::kPress, this, &PauseScreen_Skollo::handleClick);
  addEventListener(rt::Event::kFrame, this, &PauseScreen_Skollo::onEnter);
}

void PauseScreen_Skollo::remove() {
  removeEventListener(rt::Event::kPress, this);
  removeEventListener(rt::Event::kFrame, this);
}

void PauseScreen_Skollo::handleClick(rt::Event& event) {
  if (event.targetName() == "btnPlay") return title.unpauseGame();
  if (event.targetName() == "btnClose") return quit();
}

void PauseScreen_Skollo::onEnter(rt::Event&) {
  followPointer(*bighand, pointer());
  raise(bighand);
}

}  // namespace game
