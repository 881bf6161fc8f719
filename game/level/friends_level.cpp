#include "game/level/friends_level.h"

namespace game {

void FriendsLevel::directBubbles(rt::Stage& stage, std::string_view pomli, std::string_view didor,
                                 std::string_view dozi, std::string_view parent) {
  using Scene = game::Scene<FriendsLevel>;
  const Director<FriendsLevel> clip{stage};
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
