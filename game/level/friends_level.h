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
  Clip* const Dgirl = child("Dgirl");
  Clip* const Dboy = child("Dboy");
  // She watches in silence.
  Child didor{currentDidor, bellaresponseTime, didorHintCalled,
              Dgirl,        kDidorVoice,       {"", "GirlTense", "GirlSob"}};
  Child dozi{currentDozi, liamresponseTime, doziHintCalled,
             Dboy,        kDoziVoice,       {"BWatch", "BTense", "BSob"}};
  Bubble bhint{child("bhint"), &didorHintCalled};
  Bubble lhint{child("lhint"), &doziHintCalled};

  void showBHint(std::string_view id) { bhint.open(id); }
  void showLHint(std::string_view id) { lhint.open(id); }

  // The classes of the four bubbles: the three children's and the parent's.
  static void directBubbles(rt::Stage& stage, std::string_view pomli, std::string_view didor,
                            std::string_view dozi, std::string_view parent);

 protected:
  FriendsLevel(rt::Stage& stage, std::string_view className, const LevelRules& rules);

  void didorReaction() { runMood(didor); }
  void doziReaction() { runMood(dozi); }
};

}  // namespace game
