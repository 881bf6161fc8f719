// Mom goes to the fireplace and the children to the sofa. She lights the fire, they warm up, and
// she leaves to make soup.

#include "game/level3/story.h"

namespace game {

void Step3_Skollo::addFiresideRequests() {
  // Mom moves from mom1 to mom2, so the orders' bubble is moved to her new place before the orders
  // are started again.
  request(ohint, "h_mom")
      .guide(17, 18)
      .lifting("mhit", mom1)
      .forGood()
      .bring(child("Dmom"), "placemom")
      .then([this] {
        mom2->gotoAndStop("normal");
        ohint->moveTo({601.65f, 137.25f});
        orders.restart(0);
      });

  const auto seat = [this](const Role& role, const char* id, int take, int bring, const char* zone,
                           const char* pose) {
    // Runs when the child has been set down on the sofa. The roles are compared by address, so
    // they must be passed on as references to the level's own; a copy of asDozi would not be
    // recognised.
    const auto seated = [this, &role] {
      if (&role != &asDozi) role.child.timer = 0;  // he is too busy sneezing
      orderMet();
    };
    // The child goes from the start body to the sofa body and takes the given pose there. For Dozi
    // this is "sneeze", which starts the loop that ends only when the fire burns.
    carryChild(request(ohint, id), role, {role.start, role.sofa, zone, pose}, seated)
        .guide(take, bring)
        .forGood();
  };
  seat(asPomli, "h_pomli", 3, 16, "placehsofa", "normal");
  seat(asDidor, "h_didor", 9, 15, "placebsofa", "normal");
  seat(asDozi, "h_dozi", 12, 14, "placelsofa", "sneeze");

  request(ohint, "h_stick").guide(19, 20).bring(child("Dstick"), "mom2.mhit").then([this] {
    // The stick is in mom's hand from here on, so the one in the room no longer takes presses.
    pickstick->mouseEnabled = false;
    pomli2->gotoAndStop("normal");
    mom2->gotoAndStop("withstick");
    showOHint("h_lighter");
  });
  request(ohint, "h_lighter").guide(21, 20).bring(child("Dlighter"), "mom2.mhit").then([this] {
    mom2->gotoAndStop("lighter");
  });

  // The arrow is its own condition. It is shown when Pomli has answered mom, and the action hides
  // it, so a second tap finds the request closed and mom is not sent out twice.
  unspokenRequest()
      .when([this] { return hintArrow->visible; })
      .tap("hintArrow", "hintArrow")
      .then([this] {
        playEffects("appear");
        hintArrow->hide();
        mom2->gotoAndStop("goout");
      });
}

void level3::directFireside(Director clip) {
  clip("fire01_1031").pressable({1}).taken({2, 3, 4});

  clip("normalholdstick_lighter_1038")
      .plays(5, "lighter")
      .silences(25, SOUND_LIGHTER)
      .endsAt(25, [](Scene& s) {
        putBack(s.level.lighter, "frommom");
        s.host.gotoAndStop("placestick");
      });
  clip("throughinchimny01_1041")
      .plays(9, "fire")
      .at(9, [](Scene& s) { s.level.chimney->gotoAndStop(3); })
      .silences(23, SOUND_SNEEZE)
      .endsAt(23, [](Scene& s) {
        // Each of the three bodies needs a child "chilled" and a child "thawed", as the lookups
        // are used without a test. This changes their look for good, apart from the pose, so later
        // labels show them warm.
        for (rt::Clip* body : {s.level.pomli2, s.level.dozi2, s.level.didor2}) {
          body->gotoAndStop("warm");
          body->child("chilled")->hide();
          body->child("thawed")->show();
        }
        s.host.gotoAndStop("normal");
      });

  // Dozi sneezes until the fire burns, and once more after that.
  clip("jsneezonsofa_1026").plays(5, "sneeze").silences(22, SOUND_SNEEZE).at(22, [](Scene& s) {
    // takeWarm is false until he has begun to warm himself, so before the fire this does nothing
    // and he sneezes on.
    if (s.level.takeWarm) s.host.gotoAndStop("warm");
  });
  clip("jtkawarm_1012").at(11, [](Scene& s) {
    // exchange returns the old value and sets the flag. The first time it returns false, so he is
    // sent back to sneeze; that sneeze finds the flag true on frame 22 and returns him to "warm".
    // Now exchange returns true, and he stays.
    if (!std::exchange(s.level.takeWarm, true)) s.host.gotoAndStop("sneeze");
  });

  // Pomli warms her hands until his hurray makes everybody laugh.
  clip("pomtakingwarmcopy_950").counts(&Step3_Skollo::warmCount).replaysAt(12, [](Scene& s) {
    // Only a count of exactly 2 sends Dozi to his hurray, so Pomli's further rounds do not start
    // it again.
    if (s.level.warmCount == 2) s.level.dozi2->gotoAndStop("hurray");
  });
  clip("jhurrey_yipee_1029")
      .plays(7, "BHurray")
      .silences(29, SOUND_BOYHURRAY)
      .endsAt(29, [](Scene& s) {
        for (const char* key : {"laugh", "GirlHappy", "momlaugh", "BHappy"})
          s.level.playEffects(key);
        sendAll({s.level.pomli2, s.level.didor2, s.level.mom2, &s.host}, "laugh");
      });
  // Pomli's laugh is the one that is counted, and its end settles the others and sends mom on to
  // the soup.
  clip("pom_laughwithsoupcopy_969").repeats({&Step3_Skollo::laughCount, 2, 11}, [](Scene& s) {
    s.level.didor.settle();
    s.level.dozi.settle();
    s.level.mom2->gotoAndStop("makesoup");
    s.level.pomli.settle();
  });

  // Soup? Yippee!
  clip("momtalk_Youtakewarm_1043").plays(31, "yipee").endsAt(31, [](Scene& s) {
    sendAll({s.level.pomli2, s.level.didor2, s.level.dozi2}, "yipee");
    s.host.gotoAndStop("normal");
  });
  clip("belatalk__Yippee____989").endsAt(20, goOnTo("normalchick"));
  clip("jsay__Yippee____1022").endsAt(23, goOnTo("normalchick"));
  clip("pomtalk__Okmom___954").silences(25, SOUND_YIPEE).endsAt(25, [](Scene& s) {
    // The hand and the arrow appear together once she has finished speaking. The arrow's
    // visibility is what opens the unspoken request for mom to go out.
    s.level.hand->gotoAndStop(39);
    s.level.hintArrow->show();
    s.level.pomli.settle();
  });
  clip("goingtokitchencopy_1044").silences(10, SOUND_APPEAR).endsAt(10, [](Scene& s) {
    // Mom's leaving starts the part with the dry cheeks, through Pomli's label.
    s.level.pomli2->gotoAndStop("drychick");
    s.host.gotoAndStop("blank");
  });
}

}  // namespace game
