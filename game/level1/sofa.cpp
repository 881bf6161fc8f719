// A friend calls, mom comes back with cookies, and the picture goes up on the wall.

#include "game/level1/story.h"

namespace game {
namespace {

// Shared by the cookie request and the last request from the sofa, so that both bubbles stand at
// the same spot.
constexpr rt::Point kBubbleOnSofa{390, 145};

// Carries the story from the phone call to mom's return. It is kept local to this file, and
// directSofa runs it before adding its own clips.
void directFriendsCall(level1::Director clip) {
  using level1::Scene;
  clip("cdfr0000_539").endsAt(92, [](Scene& s) { s.level.tablepomli->gotoAndStop("phonetalk"); });
  clip("talkonphone_withbela_392")
      .plays(10, "talk")
      .talks(3, 11, 30, hushAndPlayOn)
      .plays(42, "appear")
      .endsAt(42, [](Scene& s) {
        s.level.foodmom->gotoAndStop("comein");
        s.level.friendcall->gotoAndPlay("frndgoback");
        s.host.gotoAndStop("listen");
      });
  // Two resting frames mean that the clip has to be played on twice before it reaches 39, where
  // the phone is put back and mom is asked for.
  clip("friendthoughtbubble0000_516").restsAt(1).restsAt(21).endsAt(39, [](Scene& s) {
    s.level.hint->mirror();
    s.level.hint->moveTo({565, 150});
    s.level.showHint("h_mom1");
    s.level.mobile->gotoAndStop(4);
    s.level.Dmobile->gotoAndStop(2);
    s.level.pomli.settle();
  });

  // It has stopped snowing by the time mom is back.
  clip("comein_314").silences(11, SOUND_APPEAR).endsAt(11, [](Scene& s) {
    // Both snow clips are stopped at their end and also moved to x = -300, so no last flake stays
    // in the window.
    for (const char* name : {"snow1", "snow2"}) {
      rt::Clip* snow = s.level.windows->child(name);
      snow->gotoAndStop("end");
      snow->x = -300;
    }
    s.host.gotoAndStop("normal");
  });
}

}  // namespace

void Step1_Skollo::addSofaRequests() {
  request(hint, "h_mobile").bring(Dmobile, "tablepomli.pomlihit").then([this] {
    // The ringing has to end here, as the call is now answered; otherwise it would sound through
    // the talk.
    stopSound(SOUND_RING);
    tablepomli->gotoAndStop("listen");
    friendcall->gotoAndPlay(2);
  });

  // Mom is lifted off foodmom and arrives as mom1. The drop sets the cookies to frame 1 and starts
  // the smoke from frame 2.
  request(hint, "h_mom1")
      .guide(27, 28)
      .lifting("momhit", foodmom)
      .onPick([this] { Dmummy->gotoAndStop(2); })
      .bring(Dmummy, "placeonsofa")
      .then([this] {
        mom1->gotoAndStop("setdown");
        cookies->gotoAndStop(1);
        smokeAnim->gotoAndPlay(2);
      });

  request(hint, "h_pomli1")
      .guide(0, 37)
      .lifting("pomlihit", tablepomli)
      .bring(Dbaby, "sofapomlihit")
      .then([this] {
        // Until a scene changes it, currentBaby is the cribpomli that setInitState chose. From
        // this drop on it names the one on the sofa.
        currentBaby = sofapomli;
        pomli.settle();
        mom1->gotoAndStop("lookpomli");
        hint->mirror();
        hint->moveTo(kBubbleOnSofa);
        showHint("h_cookie");
      });

  // The next request is not asked here. It waits for the eating clip, which asks for the craft
  // after the second cookie.
  request(hint, "h_cookie").bring(Dcookies, "sofapomli.pomlihit").then([this] {
    sofapomli->gotoAndStop("eatcookies");
  });

  // The picture goes to mom first. Her clip asks for "h_craft1" once she has looked at it, and
  // that request takes it from her hands to the wall.
  request(hint, "h_craft").guide(21, 34).bring(Dcraft, "mom1.momhit").then([this] {
    sofapomli->gotoAndStop("lookmom");
    mom1->gotoAndStop("watchpic");
  });

  // Dcraft is carried a second time, now from mom. Picking it up returns her to "normal", so that
  // she no longer seems to hold the picture while it travels.
  request(hint, "h_craft1")
      .guide(29, 35)
      .takenFrom("momhit")
      .onPick([this] { mom1->gotoAndStop("normal"); })
      .bring(Dcraft, "wallpic")
      .then([this] {
        // The picture on the wall was hidden by setInitState, so it has to be shown when the
        // carried one lands.
        wallpic->show();
        mom1->gotoAndStop("lookpomli");
        playEffects("clap");
        sofapomli->gotoAndStop("clap");
      });
}

void level1::directSofa(Director clip) {
  directFriendsCall(clip);
  clip("pomonsofa_95").body(kPomliVoice);
  clip("cookiplatecopy_227").pressable({1, 2, 3}).taken({4, 5});

  // The clip rests on 1 until it is started and rests again on 53. The request for Pomli is made
  // on the way, at frame 30, while the smoke is still playing.
  clip("Mc_smoke_399").restsAt(1).restsAt(53).at(30, [](Scene& s) {
    s.level.pomli.settle("looksofa");
    s.level.hint->moveTo({375, 230});
    s.level.showHint("h_pomli1");
  });
  // The finish runs once the two passes counted in eatCount are over, and it asks for the craft.
  directEating(clip("pomeatcookies_131"), [](Scene& s) {
    s.level.showHint("h_craft");
    s.level.pomli.settle();
  });
  clip("momsawpentimg_206").endsAt(31, [](Scene& s) {
    s.level.hint->moveTo({257.85f, 102.6f});
    s.level.showHint("h_craft1");
    s.host.gotoAndStop("withcraft");
  });

  // She claps, mom says that she may go out, and she laughs.
  clip("bodyBabyclaping_tshirt_118").repeats({&Step1_Skollo::clapCount, 4, 9}, [](Scene& s) {
    s.level.mom1->gotoAndStop("allowtogo");
    s.host.gotoAndStop("lookmom");
  });
  clip("momttalk_firstfinishcookies_205")
      .talks(2, 3, 15, [](Scene& s) { s.self.play(); })
      .plays(24, "hurray")
      .endsAt(24, [](Scene& s) {
        s.level.sofapomli->gotoAndStop("laugh");
        s.host.gotoAndStop("lookpomli");
      });
  clip("pomlaugh_125").repeats({&Step1_Skollo::laughCount, 2, 12}, [](Scene& s) {
    // The cheer was started by mom's clip at frame 24. It is stopped when the second laugh ends,
    // before the next request is shown.
    stopSound(SOUND_HURRAY);
    s.level.showHint("h_pomli2");
    s.level.hint->moveTo(kBubbleOnSofa);
    s.level.pomli.settle();
  });
}

}  // namespace game
