#pragma once

#include "runtime/scripts.h"

namespace host {

// An animation, then a bar that fills once, then the start button that loads the game.
void addPreloaderScripts(rt::Scripts& scripts);

}  // namespace host
