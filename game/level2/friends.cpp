// Pomli's jumping brings Didor and Dozi over. They say hello, hear of the igloo and offer to help.

#include "game/level2/story.h"

namespace game {
namespace {

// A stick is reset to frame 1 as it is shown, so it lies there fresh whatever state it was left
// in.
void layDown(rt::Clip* stick) {
  stick->show();
  stick->gotoAndStop(1);
}

}  // namespace

void level2::directFriends(Director clip) {
  // Four passes of eight frames, and the jump is silenced at the end of each. After the fourth,
  // both friends start together.
  clip("jumpwithjoy_695")
      .plays(2, "jump")
      .silences(8, SOUND_JUMP)
      .repeats({&Step2_Skollo::jumpCount, 4, 8}, [](Scene& s) {
        s.level.playEffects("skate");
        sendAll({s.level.didor1, s.level.dozi1}, "startskating");
        s.host.gotoAndStop("lookfriends");
      });

  clip("vinadketing_nearigloo_662").silences(22, SOUND_SKATE).endsAt(22, [](Scene& s) {
    // The skating clip ends by handing over: didor3 becomes the current one and greets, while the
    // clip that skated in goes blank. Dozi does the same below.
    s.level.currentDidor = s.level.didor3;
    s.level.didor3->gotoAndStop("hii");
    s.host.gotoAndStop("blank");
  });
  clip("jakeskate_nearigloo_655").plays(22, "BHi").endsAt(22, [](Scene& s) {
    s.level.currentDozi = s.level.dozi3;
    s.level.dozi3->gotoAndStop("hii");
    s.host.gotoAndStop("blank");
  });

  // "Hello!"
  clip("talk_hiuncle_805").plays(24, "pomlihi").endsAt(24, [](Scene& s) {
    sendAll({s.level.igloopomli, s.level.igloodad}, "hii");
    s.level.didor.settle("Expnormalstick");
  });
  clip("hiunclewithstick_768").silences(24, SOUND_BOYHI).endsAt(24, [](Scene& s) {
    s.level.dozi.settle("normalstick");
  });
  // After two passes of ten frames the greeting is over, and Didor's question starts the talk
  // about the igloo.
  clip("pomsayhi_697").repeats({&Step2_Skollo::hiCount, 2, 10}, [](Scene& s) {
    s.level.igloodad->gotoAndStop("normal");
    s.level.didor3->gotoAndStop("where");
    s.host.gotoAndStop("lookfriends");
  });

  // "What are you doing?" "Making a coloured igloo. Will you help?" "Yes!"
  clip("talk_whereareyou__806").endsAt(24, [](Scene& s) {
    s.level.igloopomli->gotoAndStop("makeigloo");
    s.host.gotoAndStop("Expnormalstick");
  });
  clip("Wearemakingcolorfuligloo_702").endsAt(58, [](Scene& s) {
    // Both friends say yes at once, and their clips split what follows. Both end at frame 24, so
    // neither script should count on the other having run.
    sendAll({s.level.didor3, s.level.dozi3}, "yes");
    s.host.gotoAndStop("lookfriends");
  });
  clip("talk_yes_807").plays(4, "GOk").silences(24, SOUND_GIRLOK).endsAt(24, [](Scene& s) {
    layDown(s.level.stick2);
    // The first request of the cube is made here alone, though two clips end together; Dozi's
    // script just lays down his stick and calms the others.
    s.level.showDHint("h_carton");
    s.level.didor.settle();
  });
  clip("jtalk_yeswithstick_769").endsAt(24, [](Scene& s) {
    layDown(s.level.stick1);
    s.level.igloopomli->gotoAndStop("normal");
    s.level.dozi.settle();
  });
}

}  // namespace game
