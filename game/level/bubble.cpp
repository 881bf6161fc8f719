/*
 * Shows a request in a speech bubble, at once or after a delay counted in frame calls, and clears
 * the child's waiting flag when it is met.
 */
#include "game/level/bubble.h"

namespace game {

void Bubble::open(std::string_view id) {
  popUp();
  picture().gotoAndStop(id);
}

void Bubble::openSoon(std::string_view id) {
  picture().gotoAndStop(id);
  hintBubble = true;
}

void Bubble::playDelay() {
  constexpr int kDelay = 5;
  // Another `openSoon` during the wait changes the picture but does not restart the count.
  if (!hintBubble || ++hintCount < kDelay) return;
  hintCount = 0;
  hintBubble = false;
  popUp();
}

void Bubble::dismiss() {
  clip_->hide();
  if (waiting_) *waiting_ = false;
}

void Bubble::popUp() {
  clip_->show();
  clip_->gotoAndPlay(2);
}

}  // namespace game
