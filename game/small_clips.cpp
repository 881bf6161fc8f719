/*
 * Registers behaviour for clips by class name on the stage's script table. Most entries tie an
 * action to a frame number and run when the clip gets there; the two sound switches are bound to a
 * C++ class instead. The actions run long after registration, so what they need is captured by
 * value or reached through the shared state in `Skollo`.
 */
#include "game/small_clips.h"

#include "GameURL/url_handler.h"
#include "game/skollo.h"
#include "game/sound_switches.h"

namespace game {
namespace {

using rt::Clip;

void rest(Clip& clip) { clip.stop(); }

// A press anywhere on it names the clip itself.
void pressAsOne(Clip& clip) { clip.mouseChildren = false; }

void addLevelEndBox(rt::Scripts& scripts) {
  const auto wait = [](bool takesPresses) {
    // Captures by copy, because `takesPresses` is gone by the time the frame runs. On frame 1 only
    // the box's children take presses, on frame 17 the box does too, and on frame 18 neither.
    return [=](Clip& box) {
      box.stop();
      box.stage().showPointer();
      box.mouseEnabled = takesPresses;
      box.mouseChildren = true;
    };
  };
  scripts.clip("Levelup_544").at(1, wait(false)).at(17, wait(true)).at(18, [](Clip& box) {
    box.mouseEnabled = box.mouseChildren = false;
  });
  scripts.clip("levelupbtn_547").at(1, rest).at(1, pressAsOne);
}

void onLogoClick(rt::Event& event) {
  // A click on another part of the logo is ignored; `linkk_23` below answers a click on any part.
  if (event.targetName() == "btnLogo") URLHandler::openMainSiteURL();
}

void addLogos(rt::Scripts& scripts) {
  const auto restAndListen = [](rt::EventDispatcher::Handler onClick) {
    return [=](Clip& logo) {
      logo.stop();
      logo.addEventListener(rt::Event::kClick, &logo, onClick);
    };
  };
  scripts.clip("QLLogo_Skollo").at(1, restAndListen(onLogoClick));
  scripts.clip("QLLogo").at(1, restAndListen(onLogoClick));
  scripts.clip("linkk_23").at(2, restAndListen([](rt::Event&) { URLHandler::openMainSiteURL(); }));
  scripts.clip("Corvane_21").at(1, pressAsOne).at(1, [](Clip& badge) { badge.buttonMode = true; });
}

void addSwitches(rt::Scripts& scripts) {
  // Each name is also the one its class hands to its base in sound_switches.cpp, so a rename
  // touches both.
  scripts.clip("SoundSymbol_Skollo").is<SoundSymbol_Skollo>();
  scripts.clip("SoundSymbol1_Skollo").is<SoundSymbol1_Skollo>();
  scripts.clip("_1stsoundsymbol01copy2_60").at(1, pressAsOne);
}

// She laughs once in every round.
void addWelcomePomli(rt::Scripts& scripts) {
  const auto hush = [](Clip&) {
    // The check covers the time before `Main`, when there is no controller.
    if (Skollo::soundController) Skollo::soundController->stopSound(SOUND_WELLAUGH);
  };
  // Rests on frame 1 until it is started elsewhere, then goes round from 2 to 90. It jumps back to
  // 2 because frame 1 would stop it, and frame 2 cuts off a laugh left from the round before.
  scripts.clip("hnormalforwelcome_1206")
      .at(1, rest)
      .at(1, hush)
      .at(2, hush)
      .at(40, [](Clip&) { Skollo::soundController->playSound(SOUND_WELLAUGH); })
      .at(90, [](Clip& pomli) { pomli.gotoAndPlay(2); });
}

}  // namespace

void addSmallClipScripts(rt::Stage& stage) {
  addLevelEndBox(stage.scripts());
  addLogos(stage.scripts());
  addSwitches(stage.scripts());
  addWelcomePomli(stage.scripts());
}

}  // namespace game
