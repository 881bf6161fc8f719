#pragma once

#include <random>

#include "tests/support/walkthrough.h"

namespace play {

// A seeded player who mixes right moves with everything else that a small hand does.
class Toddler {
 public:
  Toddler(Player& player, int level, std::uint32_t seed);

  // Plays until the level is over, or only so many clock units are left.
  void romp(int unitsToSpare);

 private:
  int below(int limit) { return chance_() % limit; }
  rt::Point anywhere();
  rt::Point onSomething();
  void tapWildly(rt::Point at);
  void misbehave();
  void leaveAndComeBack();

  Player& player_;
  Guide guide_{player_};
  int level_;
  std::mt19937 chance_;
  int mischief_;  // of a hundred moves
};

}  // namespace play
