// The spade digs twice: snow for dad to press into the wall, and snow for Didor's carton.
// No bubble asks for the full spade. The guide hand alone says where it goes.

#include "game/level2/story.h"

namespace game {
namespace {

constexpr int kHandOnDad = 6, kHandOnDidor = 17;
constexpr int kEmpty = 1, kFull = 2;

}  // namespace

void Step2_Skollo::addSpadeRequests() {
  request(dhint, "h_spade").guide(4, 5).bring(Dspade, "picksnow").then([this] {
    ++spadeCount;
    bhint.dismiss();
    picksnow->gotoAndStop(2);
    isClickable = true;
    igloodad->gotoAndStop("normal");
  });

  // The hand is on dad also while he asks for his chair, and he takes an empty spade then too.
  unspokenRequest()
      .when([this] { return hand->currentFrame() == kHandOnDad; })
      .bring(Dspade, level2::kDad)
      .then([this] {
        igloodad->gotoAndStop(spadeCount == 1 ? "spreadsnow" : "spreadsnow1");
        igloopomli->gotoAndStop("lookdad");
      });
  // What follows from that is a wish that nothing meets. It stays until Didor wants to skate.
  request(bhint, "h_carton").guide(16);

  unspokenRequest()
      .when([this] {
        return hand->currentFrame() == kHandOnDidor && Dspade->currentFrame() == kFull;
      })
      .bring(Dspade, level2::kDidor)
      .then([this] {
        didorHintCalled = false;
        didor3->gotoAndStop("dropsnow");
      });
}

void Step2_Skollo::attachSpade() {
  isClickable = false;
  Dspade->gotoAndStop(kFull);
  carry(Dspade, nullptr);
  Dspade->moveTo({537, 300});  // where the digging leaves it, until the pointer next moves
  hand->gotoAndStop(spadeCount == 1 ? kHandOnDad : kHandOnDidor);
}

void Step2_Skollo::returnSpade() {
  Dspade->gotoAndStop(kEmpty);
  spade->gotoAndStop(1);
}

void level2::directSpade(Director clip) {
  clip("Spade_638").pressable({1}).taken({2});
  clip("vgfh_675").plays(7, "dig").silences(24, SOUND_DIG).endsAt(35, [](Scene& s) {
    s.level.attachSpade();
    s.host.gotoAndStop(1);
  });

  const auto dadIsDone = [](Scene& s) {
    s.level.returnSpade();
    s.level.igloo->show();
    s.host.gotoAndStop("normal");
  };
  clip("Dadasksforsnow_636").endsAt(20, goOnTo("presssnow"));
  clip("pressingthesnow_640").endsAt(26, [=](Scene& s) {
    s.level.showDHint("h_pcube");
    s.level.pomli.settle();
    dadIsDone(s);
  });

  clip("Dadasksforsnowbluecube_642").endsAt(20, goOnTo("presssnow1"));
  clip("pressingthesnowblue_643").endsAt(28, [=](Scene& s) {
    s.level.bhint->mirror();
    s.level.bhint->moveTo({100, 200});
    s.level.showBHint("h_carton");
    s.level.bellaresponseTime = 0;
    dadIsDone(s);
  });

  clip("putsnowindarton_793").endsAt(14, [](Scene& s) {
    s.level.returnSpade();
    s.level.showBHint("h_fillcarton");
    s.level.didor.settle("Expnormalcartonfill");
  });
}

}  // namespace game
