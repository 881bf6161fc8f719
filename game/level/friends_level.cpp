/*
 * Adds two more children to a level: their sound keys, their place in the order of reactions and
 * the scripts of the bubbles.
 */
#include "game/level/friends_level.h"

namespace game {

std::vector<SoundKey> withFriendsKeys(std::vector<SoundKey> keys) {
  keys.insert(keys.end(), {{"GirlTense", SOUND_GIRLTENSED},
                           {"GirlWatch", SOUND_GIRLWATCH},
                           {"GirlHappy", SOUND_GIRLHAPPY},
                           {"BSob", SOUND_BSOB},
                           {"BTense", SOUND_BTENSED},
                           {"BWatch", SOUND_BWATCH},
                           {"BHappy", SOUND_BHAPPY},
                           {"skate", SOUND_SKATE}});
  return keys;
}

FriendsLevel::FriendsLevel(rt::Stage& stage, std::string_view className, const LevelRules& rules)
    : Level(stage, className, rules) {
  // `penalise` walks this list, so with all three aboard each waiting child can cost the bar
  // frames.
  kids = {&pomli, &didor, &dozi};
}

void FriendsLevel::directBubbles(rt::Stage& stage, std::string_view pomli, std::string_view didor,
                                 std::string_view dozi, std::string_view parent) {
  using Scene = game::Scene<FriendsLevel>;
  // The key list may be empty because only `plays` looks into it, and no bubble uses that.
  const Director<FriendsLevel> clip{stage, {}};
  // The flag goes up only when the bubble has reached "end", so a child is not counted as waiting
  // while it is still opening.
  const auto waits = [](bool FriendsLevel::*flag) {
    return [flag](Scene& s) {
      s.level.*flag = true;
      s.level.SetHand();
    };
  };
  clip(pomli).bubble([](Scene& s) { s.level.actHint(); });
  clip(didor).bubble(waits(&FriendsLevel::didorHintCalled));
  clip(dozi).bubble(waits(&FriendsLevel::doziHintCalled));
  clip(parent).bubble([](Scene& s) { s.level.SetHand(); });
}

}  // namespace game
