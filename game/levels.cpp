/*
 * Ties each level number to the functions that build that level and script its clips. Both public
 * functions read the same table, so a level added there is known to both.
 */
#include "game/levels.h"

#include <vector>

#include "game/level1/step1.h"
#include "game/level2/step2.h"
#include "game/level3/step3.h"

namespace game {
namespace {

struct LevelEntry {
  int number;
  std::shared_ptr<Step_Skollo> (*make)(rt::Stage&);
  void (*addScripts)(rt::Stage&);
};

// Gives the different constructors one function type, so that they can share a column of the
// table.
template <class Level>
std::shared_ptr<Step_Skollo> make(rt::Stage& stage) {
  return std::make_shared<Level>(stage);
}

const std::vector<LevelEntry> kLevels = {
    {1, make<Step1_Skollo>, Step1_Skollo::addScripts},
    {2, make<Step2_Skollo>, Step2_Skollo::addScripts},
    {3, make<Step3_Skollo>, Step3_Skollo::addScripts},
};

}  // namespace

std::shared_ptr<Step_Skollo> makeLevel(rt::Stage& stage, int number) {
  for (const LevelEntry& level : kLevels)
    if (level.number == number) return level.make(stage);
  // Reached for 0 or 4, for example.
  return nullptr;
}

void addLevelScripts(rt::Stage& stage) {
  for (const LevelEntry& level : kLevels) level.addScripts(stage);
}

}  // namespace game
