// Mom brings the soup, the children go back to the sofa, and everybody gets a bowl.

#include "game/level3/story.h"

namespace game {
namespace {

using level3::Scene;
using Counter = int Step3_Skollo::*;

// A friend eats on and on, but has had enough after two spoonfuls.
void directFriendEating(Directions<Step3_Skollo> eating, int last, Counter spoonfuls,
                        bool Step3_Skollo::*hadEnough) {
  eating.counts(spoonfuls).replaysAt(last, [=](Scene& s) {
    // The flag is set here and not cleared, so passes after the second change nothing. Pomli's own
    // clip reads both friends' flags on its last frame.
    if (s.level.*spoonfuls >= 2) s.level.*hadEnough = true;
  });
}

}  // namespace

void Step3_Skollo::addSoupRequests() {
  // The stored callbacks keep a reference to the role, so pass one of the level's own members such
  // as asPomli, not a temporary.
  const auto sitDown = [this](const Role& role, const char* id, Move move, int delay) -> Request& {
    // carryChild runs this action after it has switched the child to the sofa body, so the timer
    // starts from zero for the new place.
    return carryChild(request(role.bubble, id), role, move, [=, this, &role] {
      role.child.timer = 0;
      orderMet(delay);
    });
  };
  sitDown(asPomli, "h_hplaceback", {pomli4, pomli2, "placehsofa"}, 10).guide(36, 16).onPick([this] {
    Dbaby->gotoAndStop(1);
  });
  sitDown(asDidor, "h_bplaceback", {didor3, didor2, "placebsofa", "normalchick"}, 5).guide(32, 15);
  sitDown(asDozi, "h_lplaceback", {dozi3, dozi2, "placelsofa", "normalchick"}, 5).guide(34, 14);

  Clip* placetray = child("placetray");
  request(ohint, "h_souptray")
      .guide(37, 38)
      .takenFrom("mhit")
      .onPick([=, this] {
        // setInitState hands this zone to letPressesThrough. Picking up the tray makes the zone
        // take the mouse, and putting it down turns that off again.
        mom2->gotoAndStop("normal");
        placetray->mouseEnabled = true;
      })
      .bring(child("Dsouptray"), "placetray")
      .then([=, this] {
        placetray->mouseEnabled = false;
        tray->show();
        for (Clip* bowl : {bowl1, bowl2, bowl3}) bowl->gotoAndStop(1);
        // Restarted directly and not through orderMet: the tray is in none of the pools, so it
        // must not add to totalToyCount.
        orders.restart(5);
      });

  // Any bowl will do, so the guide hand shows one that is still there.
  const auto pointAtBowl = [this] {
    // There is no break, so the last match wins. With all three bowls on frame 1 the hand ends at
    // bowl1; once bowl1 is gone it ends at bowl2.
    for (const Clip* bowl : {bowl3, bowl2, bowl1})
      if (bowl->currentFrame() == 1) hand->child("soupguide")->gotoAndStop(bowl->name);
  };
  // Capturing by reference is enough here, because serve is called only before this method
  // returns. The callback stored inside takes this and the role, which outlast the call.
  const auto serve = [&](const Role& role, const char* id, int bring) {
    request(ohint, id)
        .guide(38, bring)
        .whileAsked(pointAtBowl)
        .bring(child("Dbowl"), role.hitOf(role.sofa))
        .then([this, &role] {
          role.sofa->gotoAndStop("soup");
          orderMet();
        });
  };
  // These ids have no row in getOrder's table, so it is Mom's bubble that asks for them.
  serve(asPomli, "h_hsoup", 27);
  serve(asDidor, "h_bsoup", 23);
  serve(asDozi, "h_lsoup", 24);
}

void level3::directSoup(Director clip) {
  clip("mashedbananabowl_1048").pressable({1}).taken({2});

  clip("mominwithsoup_1049").endsAt(6, goOnTo("soupready"));
  clip("momtalk__Kidscomehere_Soupisready_1053").endsAt(35, [](Scene& s) {
    s.level.orders.restart(5);
    s.level.responseTime = 0;
    s.host.gotoAndStop("withfood");
  });

  directFriendEating(clip("belahsvingsoup_998"), 22, &Step3_Skollo::bsoupCount,
                     &Step3_Skollo::didorSoup);
  directFriendEating(clip("drinksoup_1024"), 20, &Step3_Skollo::lsoupCount,
                     &Step3_Skollo::doziSoup);

  // Pomli eats until all three have had enough. Her praise wins the level.
  clip("pomdrinksoup_959")
      .counts(&Step3_Skollo::hsoupCount)
      .plays(6, "eat")
      .silences(16, SOUND_EAT)
      .replaysAt(16, [](Scene& s) {
        // Pomli may be on her fifth spoonful while Dozi is still at his first, so her count is
        // tested as a minimum and not for exactly two.
        if (s.level.hsoupCount < 2 || !s.level.didorSoup || !s.level.doziSoup) return;
        // From zero, another move to "tasty" would take two more counted passes.
        s.level.hsoupCount = 0;
        s.host.gotoAndStop("tasty");
      });
  clip("pomtalk__Mom_youmakesoupsoyummy____966")
      .plays(5, "yummy")
      .silences(30, SOUND_YUMMY)
      .endsAt(30, [](Scene& s) {
        for (const char* key : {"BHappy", "GirlHappy", "momlaugh", "laugh"})
          s.level.playEffects(key);
        // The friends have been carried back by now, so it is their sofa bodies that laugh.
        sendAll({s.level.didor2, s.level.dozi2}, "souplaugh");
        s.level.mom2->gotoAndStop("laugh");
        s.host.gotoAndStop("happy");
      });
}

}  // namespace game
