// Dozi takes a photo of the girls, and dad one of all three.

#include "game/level2/story.h"

namespace game {

void Step2_Skollo::addPhotoRequests() {
  // One camera copy serves both photos. It goes to Dozi first and is later taken from his hands to
  // dad.
  Clip* const Dcamera = child("Dcamera");
  request(lhint, "h_camera").guide(38, 1).bring(Dcamera, "dozi7.liamhit").then([this] {
    dozi7->gotoAndStop("cameranormal");
    didor5->gotoAndStop("nearpomli");
    playEffects("appear");
  });

  // The id is the same as above, but dhint asks for it, so this drop goes to dad. Dozi must let go
  // of the camera first, hence his change at the pick.
  request(dhint, "h_camera")
      .takenFrom("liamhit")
      .onPick([this] { dozi7->gotoAndStop("normal"); })
      .bring(Dcamera, "photodad.dadhit")
      .then([this] {
        photodad->gotoAndStop("withcamera");
        showLHint("h_boy1");
      });

  // Dozi joins the girls for the second photo. He leaves dozi7 for good and appears as dozi8, and
  // the girls, set back to "normal" after the first photo, pose again.
  request(lhint, "h_boy1")
      .guide(32, 33)
      .lifting("liamhit", dozi7)
      .forGood()
      .bring(Dboy, "placeliam8")
      .then([this] {
        dozi8->gotoAndStop("normal");
        sendAll({photopomli, didor6}, "givepose");
        photodad->gotoAndStop("clickpic");
      });
}

void level2::directPhoto(Director clip) {
  clip("btalk_youshouldtryagain_copy_870").endsAt(35, [](Scene& s) {
    s.level.lhint->mirror();
    s.level.lhint->moveTo({500, 200});
    s.level.showLHint("h_camera");
    s.host.gotoAndStop("normal");
  });
  // The change of scene hangs on this one frame: the fishing dad goes blank as the other dad
  // arrives, the girls take up their pose, and Dozi starts the first photo.
  clip("skate_nearpom_866").silences(11, SOUND_APPEAR).endsAt(11, [](Scene& s) {
    s.level.fishdad->gotoAndStop("blank");
    s.level.photodad->gotoAndStop("comephoto");
    sendAll({s.level.didor6, s.level.photopomli}, "givepose");
    s.level.dozi7->gotoAndStop("clickpic");
    s.host.gotoAndStop("blank");
  });

  // Dozi is done one frame before dad's run would be.
  clip("dadcamefromchair_863").endsAt(19, goOnTo("normal"));
  clip("jaktalk__jackklikphoto_883")
      .plays(4, "photo")
      .silences(18, SOUND_PHOTO)
      .endsAt(18, [](Scene& s) {
        // The first photo leads to the second from here: dad's "givecamera" comes before the
        // request for the camera in his bubble.
        s.level.photodad->gotoAndStop("givecamera");
        sendAll({s.level.photopomli, s.level.didor6}, "normal");
        s.host.gotoAndStop("cameranormal");
      });

  clip("dadtalk__let_sgochildren_859").endsAt(43, [](Scene& s) {
    s.level.dhint->moveTo({470, 140});
    s.level.showDHint("h_camera");
    s.host.gotoAndStop("normal");
  });
  // The shutter sounds at frame 5 and is silenced at 23, just as the laugh begins, so the two do
  // not overlap.
  clip("dadclick_860").plays(5, "photo").silences(23, SOUND_PHOTO).endsAt(23, [](Scene& s) {
    s.level.playEffects("laugh");
    s.level.photopomli->gotoAndStop("happy");
    s.host.gotoAndStop("laugh");
  });
}

}  // namespace game
