#pragma once

// How each level is played, written down apart from its rules: what a parent would tell the child.

#include "tests/support/player.h"

namespace play {

struct Step {
  const char* bubble;   // null for a step that nobody asks for: `when` finds it
  const char* request;  // also the step's name
  const char* take;     // the path of what is pressed first; null if the thing is in hand already
  const char* copy;     // what is then carried; null for a tap
  const char* drop;     // the path of where it goes
  bool (*when)(game::Level&) = nullptr;  // a further condition
  bool rub = false;                      // the finger moves to and fro over `take`
};

using Walkthrough = std::vector<Step>;

const Walkthrough& walkthrough(int level);

// Plays the running level from whatever state it is in, by what can be seen on the stage.
class Guide {
 public:
  explicit Guide(Player& player) : player_(player) {}

  // Called just before the press that takes or taps, and just before the one that drops.
  std::function<void(const Step&)> beforeTake, beforeDrop;

  // What is to be done now; null while there is only waiting to do.
  const Step* next() const;
  // One press, if there is any to make, and one tick.
  void act();
  // Until that request is up, with nothing in hand.
  void playUntil(std::string_view request);
  // Until the end box stands still.
  void playToEnd();
  // Throws if the level ends first.
  void playWhile(const std::function<bool()>& going);

 private:
  Player& player_;
};

// From the welcome screen to the win screen, by taps alone.
void playWholeGame(Player& player);

}  // namespace play
