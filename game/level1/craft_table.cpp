// Pomli makes a snowman picture out of paper, pens, glue and a cutter.

#include "game/level1/story.h"

namespace game {
namespace {

using Tool = rt::Clip* const Step1_Skollo::*;

// One step of the craft that ends by showing its result. On frame 18 "cuthalfcircle_354" puts the
// cutter back, and on frame 20 it shows "halfcircle" and asks for "h_circle". A step without a
// tool has a null pointer, and its toolBack is not read.
struct CraftWork {
  const char* clip;
  int last;
  Tool tool;
  int toolBack;
  const char* picture;
  const char* next;
};

// clang-format off
constexpr CraftWork kCraftWork[] = {
    // clip             last  tool                  back on  picture         next request
    {"drowhalfcircle_351", 36, &Step1_Skollo::blackpen, 36, "blackline",    "h_cutter"},
    {"cuthalfcircle_354",  20, &Step1_Skollo::cutter,   18, "halfcircle",   "h_circle"},
    {"drowsnowman_356",    64, &Step1_Skollo::blackpen, 64, "drawsnowman",  "h_cutter"},
    {"cutsnowman_362",     78, &Step1_Skollo::cutter,   78, "cutsnowman",   "h_cutsnowman"},
    {"applyglue_364",      40, &Step1_Skollo::glue1,    36, "withglue",     "h_circle1"},
    {"pesthalfciecle_369", 41, nullptr,                  0, "pastecircle",  "h_cutsnowman1"},
    {"pestsnowman_371",    28, nullptr,                  0, "pastesnowman", "h_ypen"},
    {"droweyes_373",       37, &Step1_Skollo::ypen,     37, "yline",        "h_bpen"},
    {"drowbotton_377",     37, &Step1_Skollo::bluepen,  37, "bline",        "h_rpen"},
    {"drowlipd_nose_381",  62, &Step1_Skollo::rpen,     62, "rline",        "h_blackpen"},
};
// clang-format on

void showWork(Step1_Skollo& level, const char* picture) {
  // Undoes the hiding done by startWork, so a clip that startWork sets going has to come through
  // here when it ends.
  level.table1->show();
  level.picture1->show();
  level.picture1->gotoAndStop(picture);
}

}  // namespace

// The action clip shows the table and the picture itself while she works.
void Step1_Skollo::startWork(std::string_view label) {
  picture1->hide();
  table1->hide();
  tablepomli->gotoAndStop(label);
}

void Step1_Skollo::addCraftRequests() {
  using level1::kGhost, level1::kSolid, level1::reveal;

  // The callbacks run long after this function has returned, so they capture the parameters by
  // copy.
  const auto laySheet = [this](const char* id, int take, const char* copy, rt::Frame sheet,
                               const char* next) {
    request(hint, id)
        .guide(take, 21)
        .bring(child(copy), "picture1")
        .whileAsked([this] { picture1->gotoAndStop("blank"); })
        .whileCarried([=, this] {
          // SetHand runs whileAsked before whileCarried, and the request is still asked during the
          // carry. The picture is therefore blanked and then given the ghost sheet in the same
          // pass; the other way round, the ghost would be lost.
          picture1->gotoAndStop(sheet);
          reveal(picture1, kGhost);
        })
        .then([=, this] {
          reveal(picture1, kSolid);
          pomli.settle();
          showHint(next);
        });
  };
  // The sky blue and the white sheet both lead to "h_blackpen", and drawBlack tells the two
  // drawings apart.
  laySheet("h_skybluepaper", 20, "Dskypaper", 1, "h_blackpen");
  laySheet("h_whitepaper", 25, "Dwhpaper", "whitepaper", "h_blackpen");
  laySheet("h_bluepaper", 26, "Ddarkbluepaper", "bluepaper", "h_glue1");

  // What has been cut out waits in its paper's place until it is pasted.
  const auto putAside = [this](const char* id, int bring, Clip* copy, Clip* paper,
                               const char* label, const char* next) {
    // The cut piece is picked up from the picture and dropped on the paper it came from. As with
    // the sheets, whileAsked hides the paper first and whileCarried then brings up its ghost.
    request(hint, id)
        .guide(21, bring)
        .takenFrom("picture1", picture1)
        .bring(copy, paper->name)
        .whileAsked([=] { paper->hide(); })
        .whileCarried([=] {
          paper->gotoAndStop(3);
          reveal(paper, kGhost);
        })
        .then([=, this] {
          paper->gotoAndStop(label);
          reveal(paper, kSolid);
          pomli.settle();
          showHint(next);
        });
  };
  putAside("h_circle", 20, Dcircle, skybluepaper, "halfcircle", "h_whitepaper");
  putAside("h_cutsnowman", 25, Dsnowman, whitepaper, "snowman", "h_bluepaper");

  // The return type has to be a reference: a copy would take the guide and then calls that follow,
  // and the stored request would never see them.
  const auto give = [this](const char* id, const char* copy) -> Request& {
    return request(hint, id).bring(child(copy), "tablepomli.pomlihit");
  };
  const auto work = [this](const char* label) { return [=, this] { startWork(label); }; };

  give("h_blackpen", "Dblackpen1").guide(17, 22).takenFrom("pencilhit", blackpen).then([this] {
    constexpr const char* kDrawings[] = {"drawblack", "drawsnowman", "drawdesign"};
    // "h_blackpen" comes up three times: after the sky blue sheet, after the white one and after
    // the red pen. drawBlack picks 0, 1 and 2 in that order, so a fourth request would need a
    // fourth label.
    startWork(kDrawings[drawBlack++]);
  });
  give("h_cutter", "Dcutter").guide(15, 1).then([this] {
    // The first use cuts the half circle, the second the snowman. The second starts its sound here
    // because "cutsnowman_362" merely stops it, on frame 66, whereas "cuthalfcircle_354" also
    // starts its own on frame 4.
    startWork(++useCutter == 1 ? "cutblackline" : "cutsnowman");
    if (useCutter == 2) playEffects("cutter");
  });
  // No guide frames are given from here to the pasting, so SetHand leaves the hand as it is. With
  // no press name either, attachDragObject passes these by and leaves the pick-up to pickProp.
  give("h_glue1", "Dglue1").then(work("applyglue"));
  give("h_circle1", "Dcircle").then(work("pastecircle"));
  give("h_cutsnowman1", "Dsnowman").then(work("pastesnowman"));
  give("h_ypen", "Dypen1").takenFrom("pencilhit", ypen).then(work("drawyline"));
  give("h_bpen", "Dbluepen1").takenFrom("pencilhit", bluepen).then(work("drawbline"));
  give("h_rpen", "Drpen1").takenFrom("pencilhit", rpen).then(work("drawrline"));
}

void level1::directCraft(Director clip) {
  clip("babyontable_342").body(kPomliVoice, {{"doglaugh", SOUND_LAUGH}});
  clip("LBpaper_464").pressable({1, 3}).taken({2, 4});

  clip("drowhalfcircle_351").plays(4, "paint").silences(25, SOUND_PAINT);
  clip("cuthalfcircle_354").plays(4, "cutter").silences(12, SOUND_CUT);
  clip("drowsnowman_356").plays(2, "paint").silences(61, SOUND_PAINT);
  clip("cutsnowman_362").silences(66, SOUND_CUT);
  clip("pesthalfciecle_369").plays(22, "blow").silences(41, SOUND_BLOW);

  // The lambdas hold references into kCraftWork, which lives as long as the program, so they stay
  // valid after this function returns.
  for (const CraftWork& work : kCraftWork) {
    if (work.tool)
      clip(work.clip).at(work.toolBack,
                         [&work](Scene& s) { (s.level.*work.tool)->gotoAndStop(1); });
    clip(work.clip).endsAt(work.last, [&work](Scene& s) {
      showWork(s.level, work.picture);
      s.level.showHint(work.next);
      s.level.pomli.settle();
    });
  }

  // The last stroke, a cheer, and the phone rings again.
  clip("makebluededign_386").endsAt(96, [](Scene& s) {
    // This clip has no row in kCraftWork, so it returns the pen itself; it asks for nothing, as
    // the cheer comes first.
    s.level.blackpen->gotoAndStop(1);
    showWork(s.level, "finalpic");
    s.level.playEffects("hurray");
    s.host.gotoAndStop("hurray");
  });
  clip("pomdohuurrey_389").repeats({&Step1_Skollo::hurrayCount, 2, 12}, [](Scene& s) {
    // The cheer started as the drawing ended and runs on into this clip, so it is stopped here,
    // before the phone rings.
    stopSound(SOUND_HURRAY);
    // Once dog1 has left "normal", dogReaction no longer makes it jump.
    s.level.dog1->gotoAndStop("goout");
    s.level.playEffects("ring");
    s.level.mobile->gotoAndStop(2);
    s.level.hint->mirror();
    s.level.hint->moveTo({615, 150});
    s.level.showHint("h_mobile");
    s.host.gotoAndStop("normal");
  });
}

}  // namespace game
