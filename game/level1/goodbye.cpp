// Mom phones dad, Pomli has another cookie while she waits, and he comes to fetch her.

#include "game/level1/story.h"

namespace game {

void Step1_Skollo::addGoodbyeRequests() {
  // The drop does not ask for anything further. Mom's dialling leads into her talk, and the next
  // request comes when the thought bubble clip reaches frame 33.
  request(hint, "h_mobile1").bring(Dmobile, "mom1.momhit").then([this] {
    dadpomli->gotoAndStop("lookmom");
    mom1->gotoAndStop("dialcall");
  });
  // Dcookies is the copy that was also carried to the sofa. The receiver is now the hit area
  // inside dadpomli, so the same plate serves both meals.
  request(hint, "h_cookie1").bring(Dcookies, "dadpomli.pomlihit").then([this] {
    dadpomli->gotoAndStop("eat");
  });
}

void level1::directGoodbye(Director clip) {
  clip("momtalkonphone_211").endsAt(47, [](Scene& s) {
    s.level.dadpopup->gotoAndPlay(2);
    s.host.gotoAndStop("listen");
  });
  // The clip waits on frame 1 until something plays it on. Its last frame puts mom and the phone
  // back to rest before the cookie is asked for.
  clip("friendthoughtbubble_511").restsAt(1).endsAt(33, [](Scene& s) {
    s.level.mom1->gotoAndStop("normal");
    s.level.mobile->gotoAndStop(4);
    s.level.pomli.settle("Expnormalcap");
    s.level.hint->moveTo({655, 140});
    s.level.showHint("h_cookie1");
  });
  // The eating itself is shared with the sofa scene, and just the finish differs: here it brings
  // dad in after the second cookie.
  directEating(clip("eatcookies_302"), [](Scene& s) {
    s.level.playEffects("appear");
    s.level.dad->gotoAndStop("comein");
    s.level.pomli.settle("Expnormalcap");
  });

  // Dad talks and she answers at once; he is done first, and starts the goodbye.
  clip("comeindad_334").silences(15, SOUND_APPEAR).endsAt(15, [](Scene& s) {
    s.level.dadpomli->gotoAndStop("lookdad");
    s.host.gotoAndStop("talk");
  });
  clip("dadtolktopom_336").talks(2, 8, 22, [](Scene& s) {
    s.level.playEffects("bye");
    s.level.dadpomli->gotoAndStop("bye");
    s.host.gotoAndStop("normal");
  });
  clip("sayoktodad_268").plays(10, "yes").plays(47, "bye").endsAt(47, [](Scene& s) {
    s.level.showTalkHint("bye");
    s.host.gotoAndStop("bye");
  });
  // The three values are the pass counter, the number of passes and the last frame: she waves
  // twice through twelve frames before the laughter starts.
  clip("byetomom_271").repeats({&Step1_Skollo::byeCount, 2, 12}, [](Scene& s) {
    // The goodbye is cut off first, or it would run on under the three laughs.
    stopSound(SOUND_BYE);
    s.level.mom1->gotoAndStop("laugh");
    s.level.dad->gotoAndStop("laugh");
    for (const char* key : {"dadlaugh", "momlaugh", "laugh"}) s.level.playEffects(key);
    s.host.gotoAndStop("happy");
  });
}

}  // namespace game
