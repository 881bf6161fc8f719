/*
 * Drives a player with random mischief mixed into the guide's right moves, until the level is up
 * or the clock is down to a given reserve. The choices made here come from one seeded generator,
 * so an added or reordered draw changes what an old seed replays.
 */
#include "tests/whole_game/toddler.h"

namespace play {

using game::Skollo;

// The first draw sets the share of mischief, from 2 to 51 moves in a hundred. chance_ has to be
// declared before mischief_, because members are initialised in that order.
Toddler::Toddler(Player& player, int level, std::uint32_t seed)
    : player_(player), level_(level), chance_(seed), mischief_(2 + below(50)) {}

void Toddler::romp(int unitsToSpare) {
  while (!Skollo::levelup && player_.level()->levelTime > unitsToSpare) {
    if (below(100) < mischief_)
      misbehave();
    else
      guide_.act();
  }
}

rt::Point Toddler::anywhere() { return {float(below(800)), float(below(480))}; }

rt::Point Toddler::onSomething() {
  const auto& things = player_.level()->children();
  // A child outside the game area leaves an empty intersection, and then any point will do.
  const rt::Rect area = things[below(things.size())]->bounds().intersection(rt::Stage::kGameArea);
  if (area.empty()) return anywhere();
  return {area.x + area.w * below(100) / 100, area.y + area.h * below(100) / 100};
}

void Toddler::tapWildly(rt::Point at) {
  // Three times in four this is a single tap, otherwise two or three.
  const int times = below(4) ? 1 : 2 + below(2);
  for (int i = 0; i < times && !Skollo::levelup; ++i) {
    player_.tap(at);
    player_.tick(below(3));
  }
}

void Toddler::misbehave() {
  // The bounds below are running totals out of 1000, so a branch's chance is the gap to the bound
  // before it: 650 - 200 gives 45 percent for tapping on something.
  const int move = below(1000);
  if (move < 200) {
    tapWildly(anywhere());
  } else if (move < 650) {
    tapWildly(onSomething());
  } else if (move < 750) {
    // Whatever that takes is held while the story goes on.
    player_.tap(onSomething());
    player_.tick(below(40));
  } else if (move < 850) {
    tapWildly(player_.stage.pointer().position());
  } else if (move < 930) {
    for (int i = below(20); i > 0; --i) player_.stage.pointer().move(onSomething());
  } else if (move < 970) {
    // Reaches past all four edges, with x from -400 to 1199 and y from -260 to 739.
    tapWildly({float(below(1600) - 400), float(below(1000) - 260)});
  } else if (move < 977) {
    player_.tick(100 + below(300));
  } else if (move < 999) {
    leaveAndComeBack();
  } else {
    player_.back();
    player_.tick(below(5));
    player_.title()->startAtLevel(level_);
  }
}

void Toddler::leaveAndComeBack() {
  player_.stage.deactivate();
  player_.tick(below(150));
  player_.stage.activate();
  if (!Skollo::Paused) return;
  player_.tap({5, 240});
  if (below(2))
    player_.back();
  else
    player_.tap("btnPlay");
}

}  // namespace play
