// Mom leaves the room, and the dog jumps onto the table until Pomli sends it to its basket.

#include "game/level1/story.h"

namespace game {
namespace {

// Shared by "h_barkdog" and "h_dog", so the bubble stands in the same place for both.
constexpr rt::Point kBubbleAtTable{375, 225};

}  // namespace

void Step1_Skollo::addDogRequests() {
  request(hint, "h_mom").guide(5, 6).lifting("momhit", mom).bring(Dmummy, "gomomhit").then([this] {
    foodmom->gotoAndStop("momgo");
    playEffects("appear");
  });

  request(hint, "h_barkdog").guide(9).tap("dog", "dog").then([this] {
    dog->gotoAndStop("blank");
    // The table stays hidden through both of her talks with the dog and is shown again when the
    // second one ends.
    table1->hide();
    tablepomli->gotoAndStop("movehand");
  });

  // The dog on the table leaves the stage for good when lifted; from here on dog1 in the basket is
  // the one that acts.
  request(hint, "h_dog")
      .guide(9, 10)
      .lifting("dog", dog)
      .forGood()
      .bring(child("Ddogy"), "placedoghit")
      .then([this] {
        pomli.settle();
        dog1->gotoAndStop("normal");
        // The order clock stands still while busy is set, so orders can't start before the dog is
        // in its basket.
        orders.busy = false;
      });
}

// In its basket it jumps up now and then.
void Step1_Skollo::dogReaction() {
  if (dogresponseTime >= 200) {
    // The count starts over even if the dog isn't at "normal"; that jump is then dropped, not put
    // off, and the next chance comes 200 calls later.
    dogresponseTime = 0;
    if (dog1->isAt("normal")) {
      dog1->gotoAndStop("jump");
      playEffects("dog");
    }
  }
  ++dogresponseTime;
}

void level1::directDog(Director clip) {
  clip("Dogontable_439").pressable({1});

  clip("going_315").silences(11, SOUND_APPEAR).endsAt(11, [](Scene& s) {
    s.level.tablepomli->gotoAndStop("lookdog");
    s.level.dog->gotoAndStop("dogcome");
  });
  clip("dogjumpontable_440").plays(5, "jump").silences(10, SOUND_JUMP).endsAt(10, [](Scene& s) {
    s.host.gotoAndStop("sit");
  });
  // Dog and child cue each other from here: its stretch makes her laugh, her laugh sends it to
  // "throwball", and that ends in the barking.
  clip("dogstrach_442").plays(10, "laugh").endsAt(10, [](Scene& s) {
    s.level.tablepomli->gotoAndStop("doglaugh");
  });
  clip("bodyBabylaugh_todog_396").repeats({&Step1_Skollo::laughCount, 4, 11}, [](Scene& s) {
    s.level.dog->gotoAndStop("throwball");
    s.host.gotoAndStop("lookdog");
  });
  clip("throughball_443").plays(27, "bark").endsAt(27, [](Scene& s) {
    s.host.gotoAndStop("bark");
  });

  // It barks until it is tapped, and asks for that after the first time.
  clip("dogbarktopom_444")
      .counts(&Step1_Skollo::barkCount)
      .plays(2, "bark")
      .silences(16, SOUND_BARK)
      .at(16, [](Scene& s) {
        // The clip loops from frame 16 back to 1, so without this test each bark would mirror and
        // open the bubble anew. The loop ends when a tap sends the dog to "blank".
        if (s.level.barkCount == 1) {
          s.level.hint->mirror();
          s.level.hint->moveTo(kBubbleAtTable);
          s.level.showHint("h_barkdog");
        }
        s.self.gotoAndPlay(1);
      });

  // She pats it and talks to it.
  clip("pomtalktodog_345").plays(8, "talk").talks(2, 9, 32, [](Scene& s) {
    stopSound(SOUND_TALK);
    s.level.playEffects("doghappy");
    s.host.gotoAndStop("movehand1");
  });
  clip("pomtalktodog_02_349")
      .plays(8, "talk")
      .silences(34, SOUND_DOGHAPPY)
      .talks(2, 9, 34, [](Scene& s) {
        stopSound(SOUND_TALK);
        s.level.table1->show();
        s.level.dog->gotoAndStop("normal");
        s.level.showHint("h_dog");
        s.level.hint->moveTo(kBubbleAtTable);
        s.level.pomli.settle();
      });

  clip("dogjumpcopy_264").silences(30, SOUND_DOG).endsAt(30, [](Scene& s) {
    // Counts the wait from the landing, so the length of the jump does not shorten it.
    s.level.dogresponseTime = 0;
    s.host.gotoAndStop("normal");
  });
  auto leaving = clip("dogoutcopy_266").restsAt(65);
  // Three leaps, each silenced on landing before the next begins: 7 to 16, 21 to 32 and 39 to 48.
  for (const auto& [leap, landing] : {std::pair{7, 16}, {21, 32}, {39, 48}})
    leaving.plays(leap, "jump").silences(landing, SOUND_JUMP);
}

}  // namespace game
