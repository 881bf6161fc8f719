#pragma once

#include "game/level/directions.h"

namespace game {

// A level's own sound keys, and those that come with the friends.
std::vector<SoundKey> withFriendsKeys(std::vector<SoundKey> keys);

// A level in which Didor and Dozi play along, each with a bubble and a mood of their own.
class FriendsLevel : public Level {
 public:
  Clip *currentDidor = nullptr, *currentDozi = nullptr;
  int bellaresponseTime = 0, liamresponseTime = 0;
  bool didorHintCalled = false, doziHintCalled = false;
  Bubble bhint{child("bhint"), &didorHintCalled};
  Bubble lhint{child("lhint"), &doziHintCalled};

  void showBHint(std::string_view id) { bhint.open(id); }
  void showLHint(std::string_view id) { lhint.open(id); }

  Clip* const Dbaby = child("Dbaby");
  Clip* const Dgirl = child("Dgirl");
  Clip* const Dboy = child("Dboy");

  // The classes of the four bubbles: the three children's and the parent's.
  static void directBubbles(rt::Stage& stage, std::string_view pomli, std::string_view didor,
                            std::string_view dozi, std::string_view parent);

 protected:
  using Level::Level;

  void didorReaction() { runMood(kids[1]); }
  void doziReaction() { runMood(kids[2]); }
};

}  // namespace game
