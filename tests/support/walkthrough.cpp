/*
 * Plays levels from their step tables. At each turn next matches the table against the stage as it
 * is, act makes the press or move for that step and ticks once, and playWhile repeats this until
 * its condition fails. No position in the table is remembered, so play can begin in the middle of
 * a level.
 */
#include "tests/support/walkthrough.h"

namespace play {

extern const Walkthrough kLevel1, kLevel2, kLevel3;

const Walkthrough& walkthrough(int level) {
  const std::vector<const Walkthrough*> all = {&kLevel1, &kLevel2, &kLevel3};
  // Levels count from 1; at throws for a number outside the table, 0 included.
  return *all.at(level - 1);
}

const Step* Guide::next() const {
  game::Level* level = player_.level();
  if (!level || level->flyingBack() || game::Skollo::levelup || game::Skollo::Paused)
    return nullptr;
  const rt::Clip* carried = level->dragObject;
  if (!carried && level->isClickable) return nullptr;

  for (const Step& step : walkthrough(game::Skollo::currentLevel)) {
    // With something in hand a row must name that copy; with an empty hand it must have something
    // to take. The first row that passes all the tests wins, so the order of the table matters.
    if (carried ? !step.copy || carried->name != step.copy : !step.take) continue;
    // Some poses have no hit area: wait for it to come back, as a child would.
    if (!level->find(carried ? step.drop : step.take)) continue;
    if (step.bubble) {
      // Picking somebody up hides the bubble, and they have no home to fly back to.
      const game::Bubble bubble(level->child(step.bubble));
      const bool mayBeHidden = carried && !level->targetObject;
      if (!(mayBeHidden ? bubble.standsAt(step.request) : bubble.asks(step.request))) continue;
    }
    if (!step.when || step.when(*level)) return &step;
  }
  return nullptr;
}

void Guide::act() {
  const game::Level* level = player_.level();
  const Step* step = next();
  if (step && level->dragObject) {
    if (beforeDrop) beforeDrop(*step);
    player_.tap(level->child(step->drop)->bounds().centre());
  } else if (step && step->rub) {
    // The sign changes with each tick, so the pointer moves 6 across at every turn instead of
    // resting.
    const float sway = player_.stage.ticks() % 2 ? 3 : -3;
    if (beforeTake) beforeTake(*step);
    player_.stage.pointer().move(level->child(step->take)->bounds().centre() + rt::Point{sway, 0});
  } else if (step && level->bighand->visible) {
    if (beforeTake) beforeTake(*step);
    player_.tap(player_.spotOn(*level->child(step->take)));
  } else if (level && level->dragObject && level->targetObject) {
    player_.tap({400, 4});  // nobody wants this: let it fly home
  }
  player_.tick();
}

void Guide::playWhile(const std::function<bool()>& going) {
  // The level's clock ends any run that is stuck.
  int lastScore = 0;
  std::string last = "the start";
  while (player_.level() && !game::Skollo::Paused && going()) {
    if (game::Skollo::levelup && player_.level()->levelUp->isAt("end")) break;
    // Kept from before the act, because the level may be gone when the message is written.
    lastScore = player_.level()->gameScore;
    if (const Step* step = next()) last = step->request;
    act();
  }
  // Only a condition that fails while the level still runs is success. At the end box playToEnd's
  // condition has failed, but playUntil's still holds, so that one throws.
  if (player_.level() && !going()) return;
  std::string message = "stuck after " + last + " with " + std::to_string(lastScore) + " points";
  for (const std::string& error : player_.errors()) message += "\n" + error;
  throw std::runtime_error(message);
}

void Guide::playUntil(std::string_view request) {
  playWhile([&] {
    const Step* step = next();
    const game::Level* level = player_.level();
    return !step || step->request != request || level->dragObject || !level->bighand->visible;
  });
}

void Guide::playToEnd() {
  playWhile([&] { return !player_.level()->levelUp->isAt("end"); });
}

void playWholeGame(Player& player) {
  player.tap("BtnPlay");
  for (int level = 1; level <= game::Skollo::maxLevel; ++level) {
    player.tick(30);
    player.tap("btnStart");
    Guide(player).playToEnd();
    player.tap("btnNext");
  }
}

}  // namespace play
