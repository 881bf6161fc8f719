// The children go to their mats, and draw numbers from a bowl to see who is first.

#include "game/level3/story.h"

namespace game {

void Step3_Skollo::addNumberGameRequests() {
  // The last argument is an extra step for one child, run after the timer has been reset and the
  // order counted. Didor has none and passes an empty one.
  const auto goToMat = [this](const Role& role, const char* id, int take, int bring,
                              const char* zone, Request::Action also) {
    carryChild(request(role.bubble, id), role, {role.sofa, role.mat, zone}, [=, this, &role] {
      role.child.timer = 0;
      orderMet();
      also();
    }).guide(take, bring);
  };
  // Once Pomli sits on her mat, her drop zone is moved off to x = -300, while the other two zones
  // stay where they are.
  goToMat(asPomli, "h_sofapomli", 27, 28, "placesnowpomli", [this] { placesnowpomli->x = -300; });
  goToMat(asDidor, "h_sofabella", 23, 26, "placesnowbella", [] {});
  goToMat(asDozi, "h_sofaliam", 24, 25, "placesnowliam", [this] { chimney->gotoAndStop(4); });

  // The bowl comes from the bench, and then goes from hand to hand.
  const auto giveBowl = [this](const Role& role, int take, int bring) -> Request& {
    // The three requests share the id "h_numberbowl" and are told apart by the bubble they belong
    // to. Who gets the bowl next depends on whose bubble is opened with it.
    return request(role.bubble, "h_numberbowl")
        .guide(take, bring)
        .bring(child("Dnumberbowl"), role.hitOf(role.mat));
  };
  const auto passBowl = [&](const Role& from, const Role& to, int take, int bring) -> Request& {
    // The bowl is picked from the last child's hit area, and that child is settled at the pick.
    // Both roles belong to the level, so the stored action may refer to them.
    return giveBowl(to, take, bring).takenFrom(from.hit).onPick([&from] { from.child.settle(); });
  };
  giveBowl(asPomli, 29, 30).then([this] { pomli3->gotoAndStop("decidenumber"); });
  passBowl(asPomli, asDidor, 31, 32).then([this] {
    didor3->gotoAndStop("findnumber");
    pomli3->gotoAndStop("sawthem");
  });
  passBowl(asDidor, asDozi, 33, 34).then([this] { dozi3->gotoAndStop("findnumber"); });
}

void level3::directNumberGame(Director clip) {
  clip("pomtalk_wecanpicknumber_1173")
      .plays(5, "talk")
      .talks(1, 6, 37, hushAndPlayOn)
      .endsAt(43, [](Scene& s) {
        // The bubble is moved to the mat before it is opened, as Didor last used it on the sofa.
        s.level.bhint->moveTo(kDidorMatBubble);
        s.level.showBHint("h_numberbowl");
        s.level.bellaresponseTime = 0;
        s.level.pomli.settle("Expnormalbowl");
      });

  clip("belaremovecoin_1154")
      .plays(16, "saytwo")
      .silences(38, SOUND_SAYTWO)
      .endsAt(38, [](Scene& s) {
        s.level.lhint->moveTo(kDoziMatBubble);
        s.level.showLHint("h_numberbowl");
        s.host.gotoAndStop("Expnormalbowl");
      });
  clip("jremovecoin_1180").plays(12, "sayone").silences(33, SOUND_SAYONE).endsAt(33, [](Scene& s) {
    // Dozi is the last to draw, so the bowl goes back to its place from him, and Pomli is left
    // with the third number.
    putBack(s.level.numberbowl, "fromdozi");
    s.level.pomli3->gotoAndStop("third");
    s.host.gotoAndStop("normal");
  });
  clip("pomltalk__thirdno_1174")
      .plays(5, "saythree")
      .silences(29, SOUND_SAYTHREE)
      .endsAt(33, [](Scene& s) {
        // Dozi drew one, Didor two and Pomli three, so the first blindfold is asked for in Dozi's
        // bubble. The snowman game keeps to this order.
        s.level.showLHint("h_fold");
        s.level.liamresponseTime = 0;
        s.host.gotoAndStop("normal");
      });
}

}  // namespace game
