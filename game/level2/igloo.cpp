// Three cubes finish the igloo: Pomli sets the yellow one, and dad the pink and the blue.

#include "game/level2/story.h"

namespace game {

void Step2_Skollo::addIglooRequests() {
  using namespace level2;
  // The cube is not in the wall yet at the drop. The clip that the drop starts changes the igloo
  // at its frame 22.
  request(hint, "h_ycube").guide(2, 3).bring(child("Dycube"), kPomli).then([this] {
    igloopomli->gotoAndStop("placeycube");
    igloodad->gotoAndStop("lookpomli");
  });

  // Makes the drop handler for either of dad's cubes. The inner lambda copies the action pointer,
  // so it stays usable after this function returns.
  const auto dadSets = [this](const char* action) {
    return [=, this] {
      igloodad->gotoAndStop(action);
      igloopomli->gotoAndStop("lookdad");
    };
  };
  request(dhint, "h_pcube").guide(11, 6).bring(child("Dpcube"), kDad).then(dadSets("placepcube"));
  // This cube is taken from Dozi, who has held it since he turned it out; picking it up sets him
  // back to "normal".
  request(dhint, "h_bcube")
      .guide(20, 6)
      .takenFrom("liamhit")
      .onPick([this] { dozi3->gotoAndStop("normal"); })
      .bring(child("Dbcube"), kDad)
      .then(dadSets("placebcube"));
}

void level2::directIgloo(Director clip) {
  using Part = rt::Clip* const Step2_Skollo::*;
  // No level exists for these scripts yet, so the stages are named by member pointers and looked
  // up in the Scene's level when the frame comes.
  const auto grows = [](Part from, Part to) {
    return [=](Scene& s) {
      (s.level.*from)->hide();
      (s.level.*to)->show();
    };
  };

  // The stages form a chain: igloo gives way to igloo1, then igloo2, then igloo3. Each step hides
  // what the one before has shown, so the cubes must come in the order yellow, pink, blue.
  clip("puttingyallowcube_690")
      .at(22, grows(&Step2_Skollo::igloo, &Step2_Skollo::igloo1))
      .endsAt(26, [](Scene& s) {
        s.level.igloodad->gotoAndStop("lookdown");
        s.level.showDHint("h_spade");
        s.level.pomli.settle();
      });

  clip("placethecube_624")
      .at(9, grows(&Step2_Skollo::igloo1, &Step2_Skollo::igloo2))
      .plays(20, "jump")
      .endsAt(20, [](Scene& s) {
        s.level.igloopomli->gotoAndStop("jump");
        s.host.gotoAndStop("normal");
      });

  clip("placethebluecube_634")
      .at(8, grows(&Step2_Skollo::igloo2, &Step2_Skollo::igloo3))
      .endsAt(18, [](Scene& s) {
        s.level.igloo->gotoAndStop(4);
        s.level.igloopomli->gotoAndStop("clap");
        s.level.playEffects("clap");
        // Dad is the host of this clip, so he joins by address beside the two children.
        sendAll({s.level.dozi3, s.level.didor3, &s.host}, "clap");
      });
  // Pomli's clapping, two passes of eleven frames, sets the length for everyone: at its end the
  // friends settle and dad turns to the fishing.
  clip("bodyBaby3_4clapingL_02_689").repeats({&Step2_Skollo::clapCount, 2, 11}, [](Scene& s) {
    s.level.didor.settle();
    s.level.dozi.settle();
    s.level.igloodad->gotoAndStop("dofishing");
    s.host.gotoAndStop("lookdad");
  });
}

}  // namespace game
