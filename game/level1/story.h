#pragma once

// What the files of level one's story share.

#include "game/level/directions.h"
#include "game/level1/step1.h"

namespace game::level1 {

using Scene = game::Scene<Step1_Skollo>;
using Director = game::Director<Step1_Skollo>;

void directCrib(Director clip);
void directDog(Director clip);
void directFetching(Director clip);
void directCraft(Director clip);
void directSofa(Director clip);
void directDressing(Director clip);
void directGoodbye(Director clip);

// A thing shows as a ghost in its place while it is being carried there.
constexpr float kGhost = 0.5f, kSolid = 1;

inline void reveal(rt::Clip* thing, float alpha) {
  thing->show();
  thing->alpha = alpha;
}

// Two cookies, on the sofa and again before she goes out.
inline void directEating(Directions<Step1_Skollo> eating, Directions<Step1_Skollo>::Script finish) {
  eating.plays(17, "cookieeat")
      .silences(60, SOUND_COOKIEEAT)
      .repeats({&Step1_Skollo::eatCount, 2, 60}, std::move(finish));
}

}  // namespace game::level1
