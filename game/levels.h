#pragma once

// All that the frame knows of the levels.

#include "game/step.h"

namespace game {

// Null for a number that has no level.
std::shared_ptr<Step_Skollo> makeLevel(rt::Stage& stage, int number);
// Gives the clips of every level their scripts. Once for a stage.
void addLevelScripts(rt::Stage& stage);

}  // namespace game
