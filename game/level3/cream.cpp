// Didor and Dozi put cream on their dry cheeks, and Pomli thinks of a game.

#include "game/level3/story.h"

namespace game {
namespace {

using level3::Scene;

// `creamOut` is the frame on which the cream leaves the tube.
void directTakingCream(Directions<Step3_Skollo> taking, int creamOut, int last, const char* way) {
  taking.plays(creamOut, "creamdrop").silences(last, SOUND_CREAMDROP).endsAt(last, [way](Scene& s) {
    level3::putBack(s.level.cream, way);
    s.host.gotoAndStop("movehand");
  });
}

// The chick moods go on after the cream, but the cheeks are dry no longer.
void finishRubbing(Scene& s) {
  s.host.child("drycheeks")->hide();
  s.host.child("softcheeks")->show();
  s.host.gotoAndStop("normalchick");
}

}  // namespace

void Step3_Skollo::addCreamRequests() {
  const auto giveCream = [this](const Role& role, const char* id, int bring) {
    request(role.bubble, id)
        .guide(22, bring)
        .bring(child("Dcream"), role.hitOf(role.sofa))
        .then([this, &role] {
          pomli.settle();
          role.sofa->gotoAndStop("takecream");
        });
  };
  giveCream(asDidor, "h_cream", 23);
  giveCream(asDozi, "h_cream1", 24);
}

void level3::directCream(Director clip) {
  clip("belatalk__Whattodonow___982").silences(37, SOUND_GIRLOK).endsAt(37, [](Scene& s) {
    s.level.placesnowpomli->mouseEnabled = false;
    s.level.showBHint("h_cream");
    s.level.bellaresponseTime = 0;
    s.level.pomli.settle();
  });

  directTakingCream(clip("belatakingcreem_992"), 4, 13, "fromdidor");
  clip("creemapplyonface_987").repeats({&Step3_Skollo::moveCount, 2, 9}, [](Scene& s) {
    s.level.showLHint("h_cream1");
    finishRubbing(s);
  });
  directTakingCream(clip("takecreem_1014"), 2, 12, "fromdozi");
  clip("jackapplycreem_1015").repeats({&Step3_Skollo::moveCount, 2, 9}, [](Scene& s) {
    s.level.pomli2->gotoAndStop("playgame");
    finishRubbing(s);
  });

  // "Let's pin the nose on the snowman!" The others agree while she talks on.
  clip("pomtalk__Let_splaypinsnowmannose___957")
      .plays(5, "talk")
      .talks(1, 6, 30, hushAndPlayOn)
      .endsAt(36, [](Scene& s) {
        sendAll({s.level.didor2, s.level.dozi2}, "sayok");
        s.host.gotoAndStop("lookbella");
      });
  clip("jtalk__iamfinenow___1030").plays(5, "girlok").endsAt(19, [](Scene& s) {
    s.level.dozi.settle();
  });
  clip("pomtalk__Let_splaypinsnowmannose__copy_958")
      .plays(5, "talk")
      .talks(2, 6, 22, hushAndPlayOn)
      .endsAt(28, [](Scene& s) {
        s.level.orders.restart(30);
        s.level.pomli.settle();
      });
}

}  // namespace game
