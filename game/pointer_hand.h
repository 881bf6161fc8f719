#pragma once

#include "runtime/stage.h"

namespace game {

// The hand drawn where a mouse points. A finger does not hover, so once it has touched there is no
// pointer to show; a mouse that rests lets the hand fade, since it mostly rests on a face.
inline void followPointer(rt::Clip& hand, rt::Point at) {
  constexpr float kFade = 0.25f;  // gone in four frames
  if (!hand.stage().pointer().hovers())
    hand.alpha = 0;
  else
    hand.alpha = hand.position() == at ? std::max(hand.alpha - kFade, 0.f) : 1;
  hand.moveTo(at);
  hand.mouseEnabled = hand.mouseChildren = false;
}

}  // namespace game
