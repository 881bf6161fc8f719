// Mom gets her book, Pomli shows her picture, Dozi sneezes, and the snowy sweaters come off.

#include "game/level3/story.h"

namespace game {

// The book leads straight to the picture, but the picture does not lead straight to the sweaters.
// Between them directComingIn plays the admiring, the sneeze and mom's words, and only then frees
// the orders.
void Step3_Skollo::addComingInRequests() {
  request(ohint, "h_book").guide(5, 6).bring(child("Dbook"), "mom1.mhit").opensLevel().then([this] {
    mom1->gotoAndStop("readbook");
    showHint("h_picture");
  });

  request(hint, "h_picture")
      .guide(2, 3)
      .takenFrom("picture", picture)
      .bring(child("Dcraft"), "pomli1.pomlihit")
      .then([this] { pomli1->gotoAndStop("pictalk"); });

  // The role is captured by reference because it belongs to the level and outlives this call; the
  // ids, frames and clip pointer are copied into the actions.
  const auto hangUp = [this](const Role& role, const char* id, int take, int bring,
                             const char* copy, const char* peg, Clip* sweater) {
    request(ohint, id)
        .guide(take, bring)
        .takenFrom(role.hit)
        .onPick([=, this, &role] {
          role.child.settle("normalnosweater");
          // A peg takes the pointer only while its own sweater is being carried: it is switched on
          // at the pick and off again at the delivery. For Pomli that is placehsweater, between
          // hand frames 3 and 11.
          child(peg)->mouseEnabled = true;
        })
        .bring(child(copy), peg)
        .then([=, this] {
          child(peg)->mouseEnabled = false;
          sweater->show();
          orderMet();
        });
  };
  hangUp(asPomli, "h_hsweater", 3, 11, "Dhsweater", "placehsweater", sweater1);
  hangUp(asDidor, "h_bsweater", 9, 10, "Dbsweater", "placebsweater", sweater3);
  hangUp(asDozi, "h_lsweater", 12, 13, "Dlsweater", "placelsweater", sweater2);
}

void level3::directComingIn(Director clip) {
  // Her friends admire the picture.
  clip("normal_withcardcopy2_1131").plays(5, "talk").talks(1, 6, 28, [](Scene& s) {
    stopSound(SOUND_TALK);
    s.level.dozi1->gotoAndStop("saywow");
    s.level.playEffects("clap");
    s.level.didor1->gotoAndStop("clap");
    s.host.gotoAndStop("lookpicture");
  });
  clip("davu03_saywow_1141").plays(6, "wow").silences(22, SOUND_WOW).endsAt(22, [](Scene& s) {
    s.level.dozi.settle("clap");
  });
  clip("Mc_boy_clapstep3_1139").repeats({&Step3_Skollo::clapCount, 1, 7}, goOnTo("sneeze"));

  // He sneezes until mom has spoken; the first time makes the girls jump.
  clip("Jakewillsneeze__1142").plays(5, "sneeze").silences(23, SOUND_SNEEZE).at(23, [](Scene& s) {
    // He sneezes over and over, but this passes once. The first time Pomli is at "lookpicture", so
    // the picture goes back and she is sent to "shock"; at the next sneeze she is no longer there,
    // and the action returns early.
    if (!s.level.pomli1->isAt("lookpicture")) return;
    putBack(s.level.picture, "frompomli");
    s.level.playEffects("shock");
    sendAll({s.level.pomli1, s.level.didor1}, "shock");
  });
  clip("belashocked_1151").endsAt(14, [](Scene& s) { s.level.didor.settle(); });
  clip("pomshocked_1137").silences(17, SOUND_SHOCK).endsAt(17, [](Scene& s) {
    s.level.mom1->gotoAndStop("talk");
    s.host.gotoAndStop("lookdad");
  });
  clip("yougotcold_935")
      .at(38, [](Scene& s) { s.level.bookonsofa->gotoAndStop("down"); })
      .endsAt(40, [](Scene& s) {
        // Clearing busy lets the orders go on, so it waits for the end of mom's speech. Dozi is
        // settled here too, which ends his sneezing.
        s.level.orders.busy = false;
        s.level.dozi.settle();
        sendAll({s.level.pomli1, &s.host}, "normal");
      });
}

}  // namespace game
