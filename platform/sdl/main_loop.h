#pragma once

#include "platform/sdl/sdl_device.h"

namespace platform {

// Ticks and shows the stage in real time and hands it the player's input, until the game exits.
// While the window is hidden, time stands still and the program sleeps.
void runMainLoop(rt::Stage& stage, SdlDevice& device);

}  // namespace platform
