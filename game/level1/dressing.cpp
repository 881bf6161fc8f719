// Ready for the snow: four dabs of cream, rubbed in, and then the clothes.

#include "game/level1/story.h"

namespace game {

void Step1_Skollo::addDressingRequests() {
  request(hint, "h_pomli2")
      .guide(0, 38)
      .lifting("pomlihit", sofapomli)
      .bring(Dbaby, "dadpomlihit")
      .then([this] {
        currentBaby = dadpomli;
        dadpomli->gotoAndStop("normal");
        ohint->moveTo({270, 102.6f});
        showOHint("h_cream");
      });

  // It has no one zone: `ApplyCream` judges its drops.
  request(ohint, "h_cream").guide(36, 1).bring(Dcream, {}).whileCarried([this] {
    dadpomli->gotoAndStop("cream");
    for (CreamSpot& spot : spots_) spot.hit->mouseEnabled = true;
  });

  const auto garment = [this](const char* id, int take, const char* copy) -> Request& {
    return request(ohint, id).guide(take, 1).bring(child(copy), "dadpomli.pomlihit");
  };
  garment("h_sweater", 31, "Dsweater").then([this] {
    pomli.settle("Expnormalsweater");
    showOHint("h_shoe");
  });
  garment("h_shoe", 33, "Dshoe").then([this] { dadpomli->gotoAndStop("wearshoe"); });
  garment("h_gloves", 32, "Dgloves").then([this] {
    pomli.settle("Expnormalgloves");
    showOHint("h_cap");
  });
  garment("h_cap", 31, "Dcap").then([this] {
    playEffects("laugh");
    pomli.settle("caplaugh");
  });
}

void Step1_Skollo::ApplyCream() {
  const Clip* cbaby = dadpomli->find("cbaby");
  if (!cbaby) return;
  for (const CreamSpot& spot : spots_) {
    Clip* dab = cbaby->child(spot.name);
    if (dab->currentFrame() != 1 || !Dcream->hitTestObject(*spot.hit)) continue;
    pomliHintCalled = false;
    dab->gotoAndPlay(2);
    hand->gotoAndStop(1);
    isClickable = true;
    removeDragObject();
    updateScoreBar();
    ++creamCount;
    return;
  }
}

// The tube waits beside her, clear of her face, until the pointer next moves.
void Step1_Skollo::attachCream() {
  isClickable = false;
  carry(Dcream, cream);
  Dcream->moveTo({510, 235});
}

void Step1_Skollo::onMove(rt::Event&) {
  if (dragObject || !ohint.asks("h_move")) return;
  for (CreamSpot& spot : spots_)
    if (!spot.clean && spot.hit->hitTestPoint(stage().pointer().position())) rub(spot);
  if (rubCount < 4) return;
  ohint->hide();
  pomliHintCalled = false;
  pomli.settle();
  showOHint("h_sweater");
}

// The four spots share one count of moves. Once she is rubbed, the hand that showed how
// fades, leaving her face to the player's own.
void Step1_Skollo::rub(CreamSpot& spot) {
  Clip* rbaby = dadpomli->child("rbaby");
  Clip* firstCheek = rbaby->child("c1");
  if (Clip* demo = firstCheek->child("demo"); demo->visible) {
    demo->visible = false;
    Clip* leaving = firstCheek->child("leaving");
    leaving->show();
    demoFade_.start(*leaving, 1, 0);
  }
  if (++moveTimer < 8) return;
  moveTimer = 0;
  rbaby->child(spot.name)->alpha = 0;
  spot.hit->mouseEnabled = false;
  spot.clean = true;
  ++rubCount;
}

void level1::directDressing(Director clip) {
  clip("neartable_dad_267").body(kPomliVoice, {{"caplaugh", SOUND_LAUGH}, {"happy", SOUND_LAUGH}});

  // She creams the spot herself and lays the tube down where it waits for the next tap.
  clip("spry_leftcopy2_273")
      .restsAt(1)
      .at(2, [](Scene& s) { s.level.dadpomli->child("creamer")->gotoAndStop(s.self.name); })
      .plays(2, "creamdrop")
      .silences(14, SOUND_CREAMDROP)
      .endsAt(29, [](Scene& s) {
        if (s.level.creamCount < 4) return s.level.attachCream();
        s.level.creamCount = 0;
        s.level.isClickable = false;
        s.level.cream->gotoAndStop(1);
        s.level.ohint.open("h_move");
        s.level.dadpomli->gotoAndStop("rubcream");
      });

  clip("wearshos_286").endsAt(45, [](Scene& s) {
    s.level.showOHint("h_gloves");
    s.level.pomli.settle("Expnormalshoe");
  });
  clip("laughwithfuldress_298").repeats({&Step1_Skollo::laughCount, 4, 11}, [](Scene& s) {
    s.level.hint->moveTo({285, 130});
    s.level.showHint("h_mobile1");
    s.level.pomli.settle("Expnormalcap");
  });
}

}  // namespace game
