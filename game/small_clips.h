#pragma once

#include "runtime/stage.h"

namespace game {

// Gives their behaviour to the clips that the frame lends to screens and levels: the level-end
// box, the logos, the sound switches and the welcome screen's Pomli. Once for a stage.
void addSmallClipScripts(rt::Stage& stage);

}  // namespace game
