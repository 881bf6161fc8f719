#pragma once

// What a small finger needs of a scene.

#include <set>

#include "tests/support/walkthrough.h"

namespace play {

constexpr float kThingSize = 48, kButtonSize = 64;

// Whether presses name the clip all over some square of that size which lies clear of the wrists,
// of the banner's place and of the `covered` rectangles.
bool answersOverSquare(Player& player, const rt::Clip& clip, float size,
                       const std::vector<rt::Rect>& covered = {});

// Watches a guide play, and writes down where the scene lets a finger down.
class Fingers {
 public:
  Fingers(Player& player, Guide& guide);

  std::set<std::string> complaints;

 private:
  void checkTake(const Step& step);
  void checkDrop(const Step& step);
  void checkNearMisses(const Step& step, const rt::Clip& zone);
  void checkGuideHand(const Step& step, const rt::Clip& target);
  void complain(const Step& step, const std::string& what);

  Player& player_;
};

}  // namespace play
