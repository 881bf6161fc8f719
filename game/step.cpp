/*
 * Finds a level's title object two parents up, past its container.
 */
#include "game/step.h"

#include "game/skollo.h"

namespace game {

Skollo* Step_Skollo::title() const {
  return parent() ? dynamic_cast<Skollo*>(parent()->parent()) : nullptr;
}

}  // namespace game
