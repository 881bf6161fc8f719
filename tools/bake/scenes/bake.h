#pragma once

#include "runtime/art.h"
#include "tools/bake/scenes/node.h"

namespace bake {

// Adds what the scene files describe to art that has its sprites already.
// Throws one error that lists every mistake found.
void bakeScenes(rt::Art& art, const std::vector<Node>& files);

}  // namespace bake
