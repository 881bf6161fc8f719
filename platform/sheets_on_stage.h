#pragma once

#include <vector>

#include "runtime/stage.h"

namespace platform {

// The sheets of all that is on the stage, seen or not: what waits unseen, as a level's end box
// does until its time comes, can then be loaded before it shows.
std::vector<bool> sheetsOnStage(const rt::Stage& stage);

}  // namespace platform
