#pragma once

#include "runtime/art.h"
#include "tools/bake/scenes/cast/actor.h"

namespace bake {

// Fills in the clip class at `index` from its definition, and adds the clips written inside it.
void readClip(rt::Art& art, Troupe& troupe, int index, const Node& definition);

// Fails if a class holds an instance of itself, however deep.
void checkNoClipHoldsItself(const rt::Art& art);

}  // namespace bake
