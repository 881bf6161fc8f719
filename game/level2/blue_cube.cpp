// The last cube is home-made: the carton is filled with snow, dyed, frozen and turned out.

#include "game/level2/story.h"

namespace game {

void Step2_Skollo::addBlueCubeRequests() {
  using namespace level2;
  // The carton changes hands: first to Didor, then filled to Pomli, then dyed to its place in the
  // snow, and at last frozen to Dozi.
  request(dhint, "h_carton").guide(16, 17).bring(child("Dcarton"), kDidor).then([this] {
    didor.settle("Expnormalcarton");
    igloodad->gotoAndStop("lookdown");
    showDHint("h_spade");
  });

  // Picking up the filled carton settles Didor, as he gave it away; the drop then puts it into
  // Pomli's pose and asks for the colour.
  request(bhint, "h_fillcarton")
      .guide(17, 21)
      .takenFrom("bellahit")
      .onPick([this] { didor.settle(); })
      .bring(child("Dfillcarton"), kPomli)
      .then([this] {
        pomli.settle("Expnormalcarton");
        showDHint("h_bcolor");
      });

  // Nothing is asked at the drop. The colouring clip makes dad talk, and the end of his talk asks
  // for "h_bcarton".
  request(dhint, "h_bcolor").guide(22, 21).bring(child("Dbcolor"), kPomli).then([this] {
    igloopomli->gotoAndStop("dropcolor");
  });

  // A ghost of the carton shows where it is to stand.
  request(hint, "h_bcarton")
      .guide(18, 19)
      .takenFrom("pomlihit")
      .onPick([this] { pomli.settle(); })
      .whileCarried([this] {
        carton->gotoAndStop("blue");
        carton->alpha = 0.5f;
      })
      .bring(child("Dbcarton"), "carton")
      .then([this] {
        // The drop must undo the half alpha set while carrying, or the carton would stay a ghost.
        carton->alpha = 1;
        snowclock->show();
        // Starting at frame 2 passes the frame on which the clock rests. It then runs to 161, and
        // its script there ends the freezing.
        snowclock->child("clock1")->gotoAndPlay(2);
        // The three stay in "think" until the clock's last frame sends each of them on.
        sendAll({didor3, dozi3, igloopomli}, "think");
      });

  // The same id is used twice, but in another bubble: with hint the carton goes into the snow,
  // with lhint it goes to Dozi. The copy is shared too, and is set to "frozen" before this second
  // trip.
  request(lhint, "h_bcarton").bring(child("Dbcarton"), kDozi).then([this] {
    dozi3->gotoAndStop("removecube");
  });
}

void level2::directBlueCube(Director clip) {
  // "blue" has no script: the carton comes there taken, and stays so while it freezes.
  clip("icecubebox_664").pressable({1, 4}).taken({2, 5});

  clip("dropcolourincarton_707").endsAt(28, [](Scene& s) {
    s.level.igloodad->gotoAndStop("freezetalk");
    // The colour goes back to its first frame once it has been poured, and Pomli is left holding
    // the dyed carton.
    s.level.bcolor->gotoAndStop(1);
    s.level.pomli.settle("Expnormalbcarton");
  });
  clip("dadtolk02_620").endsAt(35, [](Scene& s) {
    s.level.showHint("h_bcarton");
    s.host.gotoAndStop("normal");
  });

  clip("Mc_clockHand_1_nwatch_669").restsAt(1).endsAt(161, [](Scene& s) {
    s.level.igloodad->gotoAndStop("checktalk");
    s.level.igloopomli->gotoAndStop("normal");
    s.level.dozi3->gotoAndStop("lookdad");
    s.level.didor3->gotoAndStop("normal");
    s.level.snowclock->hide();
  });
  clip("Checkitmayitsready__625").endsAt(43, [](Scene& s) {
    // During the freezing the carton stood at "blue", where it counts as taken. It has to leave
    // that label before the bubble asks for it.
    s.level.carton->gotoAndStop("pickblue");
    s.level.child("Dbcarton")->gotoAndStop("frozen");  // and so it is carried
    s.level.lhint->mirror();
    s.level.lhint->moveTo({380, 110});
    s.level.showLHint("h_bcarton");
    s.level.dozi.settle();
    s.host.gotoAndStop("normal");
  });

  clip("jackremovecube_757").endsAt(21, [](Scene& s) {
    // The carton returns to frame 1, which is pressable. The cube stays in Dozi's pose until
    // "h_bcube" takes it from him.
    s.level.carton->gotoAndStop(1);
    s.level.showDHint("h_bcube");
    s.host.gotoAndStop("Expnormalbcube");
  });
}

}  // namespace game
