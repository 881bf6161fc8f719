#pragma once

// What the files of level three's story share.

#include "game/level/directions.h"
#include "game/level3/step3.h"

namespace game::level3 {

using Scene = game::Scene<Step3_Skollo>;
using Director = game::Director<Step3_Skollo>;

void directBodies(Director clip);
void directComingIn(Director clip);
void directFireside(Director clip);
void directCream(Director clip);
void directNumberGame(Director clip);
void directSnowmanGame(Director clip);
void directSoup(Director clip);

// Where the children's bubbles stand while they are on their mats.
constexpr rt::Point kPomliMatBubble{408, 152}, kDidorMatBubble{300, 143}, kDoziMatBubble{199, 158};

// The prop is ready again at once, while its picture floats home by the way that is named.
inline void putBack(rt::Clip* prop, std::string_view way) {
  prop->gotoAndStop(1);
  prop->child("thing")->gotoAndStop(way);
}

}  // namespace game::level3
