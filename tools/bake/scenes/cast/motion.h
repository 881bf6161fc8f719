#pragma once

#include "tools/bake/scenes/cast/actor.h"

namespace bake {

// The two names that "hands" or "feet" stands for; any other name as it is.
std::vector<std::string> eachSide(const std::string& name);

// Fits a motion to the actor's build. `mirrored` swaps left and right.
rt::Motion readMotion(const Node& definition, Actor& actor, bool mirrored);

}  // namespace bake
