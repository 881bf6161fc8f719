// Dozi, Didor and Pomli take turns to pin the carrot on the snowman, blindfolded.

#include "game/level3/story.h"

namespace game {
namespace {

using level3::Scene;
using Role = Step3_Skollo::Role;

// The frames of a carried child.
constexpr int kPlain = 1, kBlindfolded = 2;

// The snowman's frames.
constexpr int kOnTheTummy = 3, kOnTheHat = 4, kOnTheNose = 5, kFinished = 6;

// Makes a frame action for one snowman frame. The number is copied into it, so it stays valid
// after this call.
auto showSnowman(int frame) {
  return [frame](Scene& s) { s.level.snowman->gotoAndStop(frame); };
}

// A turn that goes wrong.
struct Miss {
  // Members are named by pointers because the table is a constant and exists before there is a
  // level. s.level.*miss.who finds the real role when the clip plays.
  const Role Step3_Skollo::*who, Step3_Skollo::*other;
  const char* pinning;
  int stuck, pinned, snowman;  // the frame on which the carrot goes in, the last one, and where
  const char *giggle, *peekId;
  const char* peeking;
  int peeked;
  const char *sigh, *backId, *wayBack;
};

// clang-format off
constexpr Miss kMisses[] = {
    {&Step3_Skollo::asDozi, &Step3_Skollo::asDidor,
     "jputcarrot_1091",       11, 22, kOnTheTummy, "GirlHappy", "h_removeliam",
     "jremoveblindfold_1096",     21,              "BTense",    "h_snowliam1",  "fromdozi"},
    {&Step3_Skollo::asDidor, &Step3_Skollo::asDozi,
     "belaputnodetoSM_1063",  15, 23, kOnTheHat,   "BHappy",    "h_removebella",
     "remonefold_1070",           25,              "GirlTense", "h_snowbella1", "fromdidor"},
};
// clang-format on

// The other two laugh; then the blindfold comes off, and goes back for the next child.
void directMiss(level3::Director clip, const Miss& miss) {
  // The actions keep a reference to the row, so it must come from a table that lives as long as
  // the program, like kMisses. For Dozi the snowman changes to frame 3 when his clip reaches 11,
  // and the laughing starts at 22.
  clip(miss.pinning)
      .at(miss.stuck, showSnowman(miss.snowman))
      .endsAt(miss.pinned, [&miss](Scene& s) {
        // The cheering was started by the tap that began the pinning, so it has to be stopped here
        // before the laughter.
        stopSound(SOUND_CHEER);
        s.level.playEffects("laugh");
        s.level.playEffects(miss.giggle);
        sendAll({s.level.pomli3, (s.level.*miss.other).mat}, "laugh");
        s.level.ask(s.level.*miss.who, miss.peekId);
        s.host.gotoAndStop("normal1");
      });
  clip(miss.peeking).endsAt(miss.peeked, [&miss](Scene& s) {
    // The blindfold was locked when this child received it. It is freed here so that the next
    // child's h_fold can be met.
    s.level.pickfold->mouseEnabled = true;
    level3::putBack(s.level.snowman, miss.wayBack);
    s.level.playEffects(miss.sigh);
    s.level.ask(s.level.*miss.who, miss.backId);
    s.host.gotoAndStop("Exptensefold");
  });
}

void callMomIn(Scene& s) {
  s.level.mom2->gotoAndStop("comein");
  s.level.dozi.settle();
  s.level.didor.settle();
  s.host.gotoAndStop("normal");
}

}  // namespace

// A turn runs h_fold, h_carrot, the walk to the snowman, the tap to pin and the tap to peek. The
// loop declares this for all three children, and goBack adds the way back for the two who miss.
// The clips in directSnowmanGame join the taps together: the end of a pinning opens the peek
// request, and the end of a missed peek opens the way back.
void Step3_Skollo::addSnowmanRequests() {
  struct Turn {
    const Role& role;
    const char *go, *pin, *peek;
    int take;
    rt::Point bubble;
  };
  // clang-format off
  const Turn kTurns[] = {
      // who    requests                                        hand  bubble at the snowman
      {asDozi,  "h_snowliam",  "h_clickliam",  "h_removeliam",  34,   {629.6f, 141.25f}},
      {asDidor, "h_snowbella", "h_clickbella", "h_removebella", 32,   {635.4f, 138.45f}},
      {asPomli, "h_snowpomli", "h_clickpomli", "h_removepomli", 30,   {614.05f, 139.65f}},
  };
  // clang-format on

  const auto sendOthers = [this](const Role& role, std::string_view label) {
    // The roles are compared by address, so the one passed in must be the level's own and not a
    // copy.
    for (const Role* other : {&asPomli, &asDidor, &asDozi})
      if (other != &role) other->mat->gotoAndStop(label);
  };

  for (const Turn& turn : kTurns) {
    const Role& role = turn.role;
    request(role.bubble, "h_fold").bring(child("Dbfold"), role.hitOf(role.mat)).then([this, &role] {
      pickfold->mouseEnabled = false;
      role.mat->gotoAndStop("withfold");
      ask(role, "h_carrot");
    });
    request(role.bubble, "h_carrot")
        .bring(child("Dcarrot"), role.hitOf(role.mat))
        .then([=, this, &role] {
          role.mat->gotoAndStop("withcarrot");
          ask(role, turn.go);
        });

    // Copying is needed here: kTurns is gone when this method returns, but the action runs much
    // later. [=] copies the whole Turn, while role may be a reference since it names a member of
    // the level.
    const auto arrived = [=, this, &role] {
      role.bubble->moveTo(turn.bubble);
      ask(role, turn.pin);
    };
    carryChild(request(role.bubble, turn.go), role,
               {role.mat, role.easel, "placesnow", "normalcarrot"}, arrived)
        .guide(turn.take, 35)
        .onPick([&role] { role.child.copy->gotoAndStop(kBlindfolded); });

    // Used only within this pass of the loop, so it may capture by reference. The actions given to
    // then are stored, and choose their captures with more care.
    const auto tapChild = [&](const char* id) -> Request& {
      return request(role.bubble, id).guide(36).tap(role.hit, role.hitOf(role.easel));
    };
    tapChild(turn.pin).then([=, this, &role] {
      role.easel->gotoAndStop("putcarrot");
      playEffects("cheer");
      // The other two cheer from their mats while the carrot is being pinned; the child whose turn
      // it is must be left out, as its mat body is not the one in play.
      sendOthers(role, "cheer");
    });
    tapChild(turn.peek).then([&role] { role.easel->gotoAndStop("removefold"); });
  }

  // Pomli is last, and stays at the snowman.
  const auto goBack = [&](const Role& role, const char* id, int bring, const char* zone,
                          const Role& next) {
    // Runs once the child is back on the mat. The mood timers start afresh, the others stop
    // laughing, and the next child's h_fold keeps the game going.
    const auto back = [=, this, &role, &next] {
      resetMoodTimers();
      sendOthers(role, "normal");
      ask(next, "h_fold");
    };
    carryChild(request(role.bubble, id), role, {role.easel, role.mat, zone}, back)
        .guide(36, bring)
        .onPick([this, &role] {
          // The same copy carried this child blindfolded on the way there, so it has to be set
          // back to the plain frame before the return.
          role.child.copy->gotoAndStop(kPlain);
          if (&role == &asDozi) sendAway(dozi4);
        });
  };
  // Dozi's return asks Didor, and Didor's asks Pomli. No return is declared for Pomli, so the
  // chain of turns ends with her.
  goBack(asDozi, "h_snowliam1", 25, "placesnowliam", asDidor);
  goBack(asDidor, "h_snowbella1", 26, "placesnowbella", asPomli);
}

void level3::directSnowmanGame(Director clip) {
  clip("carrots_1059").pressable({1, 2, 3}).taken({4});

  for (const Miss& miss : kMisses) directMiss(clip, miss);
  clip("belalaugh_1160").counts(&Step3_Skollo::laughCount);

  // Pomli gets it right.
  clip("putnosetoSM_1075")
      .at(15, showSnowman(kOnTheNose))
      .silences(22, SOUND_CHEER)
      .endsAt(22, [](Scene& s) {
        // Unlike after a miss, nobody laughs: both friends are settled, and the peek is asked for
        // straight away.
        s.level.dozi.settle();
        s.level.didor.settle();
        s.level.showHint("h_removepomli");
        s.host.gotoAndStop("normal1");
      });
  clip("pomremoveblindstrip_1083").plays(27, "hurray").endsAt(27, [](Scene& s) {
    // The snowman is finished only when the blindfold is off, so Pomli sees the change together
    // with the clapping.
    s.level.snowman->gotoAndStop(kFinished);
    sendAll({s.level.didor3, s.level.dozi3}, "clap");
    s.host.gotoAndStop("hurray");
  });
  clip("pomdohurrey_1085").silences(20, SOUND_HURRAY).endsAt(20, callMomIn);
  clip("pomlaugh01tosnowman_1077").repeats({&Step3_Skollo::laughCount, 2, 7}, callMomIn);
}

}  // namespace game
