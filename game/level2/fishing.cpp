// The igloo is done. Dad goes fishing, and Dozi with him.

#include "game/level2/story.h"

namespace game {

void Step2_Skollo::addFishingRequests() {
  // Dad leaves igloodad for good and goes on as fishdad. His drop asks for Dozi under the same id,
  // told apart by the bubble.
  request(dhint, "h_chair")
      .guide(6, 25)
      .lifting("dadhit", igloodad)
      .forGood()
      .bring(child("Ddad"), "placefishdad")
      .then([this] {
        fishdad->gotoAndStop("fishing");
        fkit1->hide();
        showLHint("h_chair");
      });

  request(lhint, "h_chair")
      .guide(26, 27)
      .lifting("liamhit", dozi3)
      .forGood()
      .bring(Dboy, "placeliam4")
      .then([this] {
        // With both at their rods, the story moves on to the skates.
        dozi4->gotoAndStop("fishing");
        fkit2->hide();
        showHint("h_hskate");
      });
}

void level2::directFishing(Director clip) {
  // The clip comes at the end of the clapping, when igloodad goes to "dofishing".
  clip("Idofishing_youplayhere__644").endsAt(40, [](Scene& s) {
    s.level.pomli.settle();
    s.level.showDHint("h_chair");
    s.host.gotoAndStop("normal");
  });
}

}  // namespace game
