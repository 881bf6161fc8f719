#pragma once

// What the files of level two's story share.

#include "game/level/directions.h"
#include "game/level2/step2.h"

namespace game::level2 {

using Scene = game::Scene<Step2_Skollo>;
using Director = game::Director<Step2_Skollo>;

void directBodies(Director clip);
void directIgloo(Director clip);
void directSpade(Director clip);
void directFriends(Director clip);
void directBlueCube(Director clip);
void directFishing(Director clip);
void directSkating(Director clip);
void directPhoto(Director clip);

// The hit areas of those who stand by the igloo.
constexpr const char* kPomli = "igloopomli.pomlihit";
constexpr const char* kDidor = "didor3.bellahit";
constexpr const char* kDozi = "dozi3.liamhit";
constexpr const char* kDad = "igloodad.dadhit";

}  // namespace game::level2
