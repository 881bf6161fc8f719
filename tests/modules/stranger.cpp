// A sound module, but not the game.

#include "runtime/stage.h"

using rt::Clip;

RT_EXPORT_CLASS(Clip);
