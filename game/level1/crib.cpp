// The phone rings for mom. Pomli wakes up in her crib, goes to mom and thinks of something to do.

#include "game/level1/story.h"

namespace game {

void Step1_Skollo::askFirstRequest() {
  // With startCount beginning at 0, four calls just count and the fifth rings the phone. startHint
  // is tested first, so later calls neither count nor ring again.
  if (startHint || ++startCount < 5) return;
  startHint = true;
  playEffects("ring");
  mobile->gotoAndStop(2);
  hint->moveTo({353, 135});
  hint.open("h_firstphone");
}

void Step1_Skollo::addCribRequests() {
  request(hint, "h_firstphone").guide(39, 5).bring(Dmobile, "mom.momhit").opensLevel().then([this] {
    // The ringing begun in askFirstRequest goes on until the phone reaches mom.
    stopSound(SOUND_RING);
    mom->gotoAndStop("phonetalk");
    hint->moveTo({250, 190});
    showHint("h_crib");
  });

  // Serves both ways of the blanket. The crib gets its new frame while it is about to be hidden,
  // so it already looks right when the action clip shows it again on its last frame.
  const auto blanket = [this](const char* id, int cribFrame, const char* action) {
    request(hint, id).guide(2).tap("pomlihit", "cribpomli.pomlihit").then([=, this] {
      crib->gotoAndStop(cribFrame);
      crib->hide();
      cribpomli->gotoAndStop(action);
    });
  };
  blanket("h_crib", 2, "removeblanket");
  blanket("h_crib1", 1, "coverblanket");

  // Her crib body is sent away for good, since she is at mom's side from now on. The next request
  // lifts mompomli without forGood, so that body is just blanked.
  request(hint, "h_pomli")
      .guide(3, 4)
      .lifting("pomlihit", cribpomli)
      .forGood()
      .bring(Dbaby, "mompomlihit")
      .then([this] {
        currentBaby = mompomli;
        mompomli->gotoAndStop("wannaplay");
        mom->gotoAndStop("lookleft");
      });

  request(hint, "h_table")
      .guide(7, 8)
      .lifting("pomlihit", mompomli)
      .bring(Dbaby, "tablepomlihit")
      .then([this] {
        currentBaby = tablepomli;
        pomli.settle();
        hint->moveTo({353, 135});
        showHint("h_mom");
      });
}

void level1::directCrib(Director clip) {
  clip("phoneontable_231").pressable({2, 4}).taken({1, 3, 5});
  clip("nearcribbaby_401").body(kPomliVoice, {}, {8});
  clip("nearmomster01_163").body(kPomliVoice);

  // She throws the blanket off, looks about and calls mom, who sends her back to bed.
  clip("pomremoveblanket_414").endsAt(18, [](Scene& s) {
    s.level.crib->show();
    s.host.gotoAndStop("lookhenry");
  });
  clip("lookathenry_409").plays(4, "talk").silences(21, SOUND_TALK).endsAt(24, [](Scene& s) {
    s.level.mobile->gotoAndStop(1);
    s.level.mom->gotoAndStop("comehere");
    s.host.gotoAndStop("lookmom");
  });
  clip("momcalpom_154").endsAt(29, [](Scene& s) {
    s.level.pomli.settle();
    s.level.showHint("h_crib1");
    s.host.gotoAndStop("normal");
  });
  // Covering her up again is what opens "h_pomli", so she can't be lifted out before the blanket
  // is back.
  clip("pomcoverblanket_438").endsAt(20, [](Scene& s) {
    s.level.crib->show();
    s.level.showHint("h_pomli");
    s.level.pomli.settle();
  });

  // She asks mom to play; mom has a better idea, and Pomli thinks it over.
  clip("talktomom_194").plays(6, "talk").talks(2, 7, 16, hushAndPlayOn).endsAt(21, [](Scene& s) {
    s.level.mom->gotoAndStop("sayno");
    s.host.gotoAndStop("lookmom");
  });
  clip("momttalktopom01_160").plays(44, "hurray").endsAt(44, [](Scene& s) {
    s.level.mompomli->gotoAndStop("yummy");
    s.host.gotoAndStop("lookleft");
  });
  clip("pomlihurrayanimation_202").silences(21, SOUND_HURRAY).endsAt(21, [](Scene& s) {
    s.level.hint->moveTo({500, 150});
    // "think" is the id of none of the requests set up here, so the bubble just shows her thought
    // until it is hidden and "h_table" takes its place.
    s.level.hint.open("think");
    s.host.gotoAndStop("think");
  });
  clip("thinking_199").repeats({&Step1_Skollo::thinkCount, 3, 15}, [](Scene& s) {
    s.level.hint->hide();
    s.level.showHint("h_table");
    s.level.pomli.settle();
  });
}

}  // namespace game
