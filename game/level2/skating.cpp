// Pomli gets her kit on, tries the ice and falls. Her friends take her round, and then she can do
// it alone.

#include "game/level2/story.h"

namespace game {
namespace {

// Has the shape of a frame action, so it can be handed to endsAt and at by name; the scene goes
// unused because the voices are not kept in the level.
void hushEverybody(level2::Scene&) {
  for (const Voice* voice : {&kPomliVoice, &kDidorVoice, &kDoziVoice}) voice->hush();
}

// The end of a glide: the three laugh in these bodies, and the one that skated goes.
void haltLaughing(level2::Scene& s, rt::Clip& skater, std::initializer_list<rt::Clip*> bodies) {
  // The skating sound goes off first, so that the three laughs started next are not played over
  // it.
  stopSound(SOUND_SKATE);
  for (const char* key : {"laugh", "GirlHappy", "BHappy"}) s.level.playEffects(key);
  sendAll(bodies, "laugh");
  // The skater is a parameter because the callers blank different clips: the round together passes
  // s.self, Pomli's solo passes s.host.
  skater.gotoAndStop("blank");
}

// How dad looks on from his fishing: "startled" when Pomli falls, "calm" once she is up.
void dadLooksOn(level2::Scene& s, const char* how) {
  // The angler is looked up afresh at each call. If fishdad has no such child just then, nothing
  // happens and the fall goes on without him.
  if (rt::Clip* angler = s.level.fishdad->child("angler")) angler->gotoAndStop(how);
}

}  // namespace

// Each request waits for its bubble id, and its action either opens the next bubble or sends a
// body to a label. In the second case the chain goes on in directSkating, where the last frame of
// a clip opens the next bubble. The ids and labels therefore have to match in both functions.
void Step2_Skollo::addSkatingRequests() {
  using namespace level2;
  request(hint, "h_hskate").guide(23, 21).bring(child("Dhskate"), kPomli).then([this] {
    pomli.settle("Expnormalskate");
    showHint("h_helmet");
  });
  request(hint, "h_helmet").guide(24, 21).bring(child("Dhelmet"), kPomli).then([this] {
    pomli.settle("Expnormalhelmet");
    showHint("h_hstick");
  });
  // One delivery ends the search for sticks. pickProp gives stick1 and stick2 the same carried
  // copy, so either may have been brought; both are hidden, and Didor is settled with a stick as
  // well.
  request(hint, "h_hstick").bring(child("Dstick"), kPomli).then([this] {
    pomli.settle("Expnormalstick");
    showBHint("h_skatebella");
    didor.settle("Expnormalstick");
    hideAll({stick1, stick2});
  });

  // No bubble is opened here. h_skatepomli waits for frame 26 of belasketing_798, so Pomli's turn
  // cannot be asked for before Didor has finished hers.
  request(bhint, "h_skatebella").tap("bellahit", kDidor).then([this] {
    didor3->gotoAndStop("startskating");
    igloopomli->gotoAndStop("lookatbella");
  });
  // The tap only starts her try. The fall, the laughing and the telling-off play first, and
  // belasay_don_tlaugh__800 opens h_fallpomli on its frame 26.
  request(hint, "h_skatepomli").guide(21).tap("pomlihit", kPomli).then([this] {
    igloopomli->gotoAndStop("tryskating");
  });

  request(lhint, "h_fallpomli")
      .guide(27, 28)
      .lifting("liamhit", dozi4)
      .bring(Dboy, "placeliam5")
      .then([this] {
        // Dozi has left the fishing place for dozi5, and currentDozi has to follow him each time
        // he changes bodies; after the round it moves on to dozi7.
        currentDozi = dozi5;
        dozi5->gotoAndStop("dotogether");
      });
  // The fallen body goes at once. lifttopom_811 brings in standpomli on its frame 16 and makes it
  // currentBaby.
  request(lhint, "h_fallpomli1").guide(29).tap("pomlihit", "fallpomli.pomlihit").then([this] {
    dozi5->gotoAndStop("helppomli");
    sendAway(fallpomli);
  });

  request(bhint, "h_callbella")
      .guide(39, 20)
      .lifting("bellahit", didor3)
      .forGood()
      .bring(Dgirl, "placeliam3")
      .then([this] {
        didor7->gotoAndStop("normal");
        bellaresponseTime = 0;
        showHint("h_skatepomli1");
      });
  request(hint, "h_skatepomli1").tap("pomlihit", "standpomli.pomlihit").then([this] {
    blank({standpomli, dozi5, didor7});
    // Playing starts on frame 2 because frame 1 is an end point of skatetogether_815. That is also
    // why the clip hushes the voices on both frames: this jump passes the first one by.
    skatetogether->gotoAndPlay(2);
  });

  // Both bodies left from the round are blanked, and their successors didor5 and dozi7 take over
  // to watch. Pomli's own run starts from the first frame of skatingpomli.
  request(hint, "h_skatepomli2")
      .guide(30, 31)
      .lifting("pomlihit", afterskatepomli)
      .forGood()
      .bring(Dbaby, "placeskatepomli")
      .then([this] {
        skatingpomli->gotoAndStop(1);
        blank({didor4, dozi6});
        currentDozi = dozi7;
        dozi.settle();
        didor5->gotoAndStop("normal");
      });
}

// The numbers are frames of the named clips, so a clip whose length changes needs its numbers
// changed here too. Where a sound is silenced and the clip ends on the same frame, both are given
// that frame, as with 26 and 26 in the first one.
void level2::directSkating(Director clip) {
  // Didor shows how. Pomli tries, and sits down hard.
  clip("belasketing_798").plays(3, "skate").silences(26, SOUND_SKATE).endsAt(26, [](Scene& s) {
    s.level.showHint("h_skatepomli");
    s.level.pomli.settle("Expnormalstick");
    s.level.didor.settle("Expnormalstick");
  });
  // Dad, fishing nearby, starts as she begins to wobble.
  clip("pomfalldown_727")
      .plays(5, "skate")
      .at(7, [](Scene& s) { dadLooksOn(s, "startled"); })
      .silences(16, SOUND_SKATE)
      .endsAt(25, [](Scene& s) {
        // One clip is replaced by two bodies: fallpomli cries while dozi4 laughs, each with its
        // own sound. The host that fell is blanked last, once they are in place.
        s.level.playEffects("cry");
        s.level.fallpomli->gotoAndStop("fallcry");
        s.level.playEffects("BHappy");
        s.level.dozi4->gotoAndStop("laugh");
        s.host.gotoAndStop("blank");
      });

  // Dozi laughs until Didor has told him off. He is sorry, and helps Pomli up.
  clip("jacklaughtopom_602").counts(&Step2_Skollo::liamlaughCount).at(8, [](Scene& s) {
    // The test is for exactly 2. At a count of 1 he just laughs, at 2 Didor starts to tell him
    // off, and from 3 on the test fails, so her clip is not started again while he is still
    // laughing.
    if (s.level.liamlaughCount == 2) s.level.didor3->gotoAndStop("stoplaugh");
  });
  clip("belasay_don_tlaugh__800").endsAt(26, [](Scene& s) {
    s.level.liamresponseTime = 0;
    s.level.fkit2->show();
    s.level.playEffects("BTense");
    s.level.dozi4->gotoAndStop("Exptensefish");
    // One bubble serves Dozi in two places: x is 215 while he is at the fishing, and 615 once he
    // is beside Pomli. It is moved before it is opened, so that it does not appear in the old
    // place.
    s.level.lhint->moveTo({215, 135});
    s.level.showLHint("h_fallpomli");
    s.host.gotoAndStop("Expnormalstick");
  });
  clip("jacktalk_let_smaketogetherskating_810")
      .plays(5, "BSorry")
      .silences(34, SOUND_BOYSORRY)
      .endsAt(34, [](Scene& s) {
        s.level.lhint->moveTo({615, 135});
        s.level.showLHint("h_fallpomli1");
        s.level.fallpomli->gotoAndStop("lookliam");
        s.level.dozi.settle("Expnormalliam5");
      });
  clip("lifttopom_811").endsAt(16, [](Scene& s) {
    // Pomli now stands in another body, so currentBaby changes with her, as it does again when the
    // round ends.
    s.level.currentBaby = s.level.standpomli;
    s.level.standpomli->gotoAndStop("talk");
    s.level.dozi.settle("Expnormalliam5");
    dadLooksOn(s, "calm");
  });

  // "Let's skate together!"
  clip("letsdoskatetogether_837").plays(4, "talk").talks(2, 5, 20, [](Scene& s) {
    stopSound(SOUND_TALK);
    s.level.showBHint("h_callbella");
    s.level.bellaresponseTime = 0;
    s.level.pomli.settle("Expnormalhelp");
  });
  clip("skatetogether_815")
      .endsAt(1, hushEverybody)
      .at(2, hushEverybody)
      .plays(10, "skate")
      .endsAt(26, [](Scene& s) {
        // currentBaby is changed before the skating clip is blanked, so it already names the body
        // in which she goes on laughing.
        s.level.currentBaby = s.level.afterskatepomli;
        haltLaughing(s, s.self, {s.level.afterskatepomli, s.level.didor4, s.level.dozi6});
      });
  clip("pomlaughatend_824").repeats({&Step2_Skollo::laughCount, 2, 8}, [](Scene& s) {
    // This clip and hlaugh_851 count their passes in the same laughCount, so the two must not loop
    // at the same time.
    sendAll({s.level.didor4, s.level.dozi6}, "normal");
    s.host.gotoAndStop("trytalk");
  });

  // "Once more, by myself!"
  clip("pomtalk_Iwanttotryonemoretime__825")
      .plays(4, "talk")
      .silences(21, SOUND_TALK)
      .endsAt(27, [](Scene& s) {
        s.level.hint->moveTo({600, 165});
        s.level.showHint("h_skatepomli2");
        s.level.didor4->gotoAndStop("normal");
        s.level.pomli.settle("Expnormalafter");
      });
  clip("pomskatelong_834").plays(5, "skate").endsAt(21, [](Scene& s) {
    haltLaughing(s, s.host, {s.level.photopomli, s.level.didor5, s.level.dozi7});
  });
  clip("hlaugh_851").repeats({&Step2_Skollo::laughCount, 2, 8}, [](Scene& s) {
    // Here the skating part hands over to the photo: Didor gets the camera pose, and the other two
    // stop laughing.
    s.level.didor5->gotoAndStop("takephoto");
    sendAll({s.level.dozi7, &s.host}, "normal");
  });
}

}  // namespace game
