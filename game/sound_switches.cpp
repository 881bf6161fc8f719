/*
 * Implements both sound switches with one class, told apart by a constant wiring record. A click
 * on one of the two named buttons sets a shared flag in `Skollo`, moves the clip to the matching
 * frame and passes the new volume to the controller.
 */
#include "game/sound_switches.h"

#include "game/skollo.h"

namespace game {

struct SoundSwitch::Wiring {
  std::string_view className, offButton, onButton;
  // Refers to the flag in `Skollo` itself, so a switch made later on another screen starts out
  // showing the player's last choice.
  bool& isOff;
  void (SoundController_Skollo::*setVolume)(int);
  int volumeWhenOn;
};

namespace {

const SoundSwitch::Wiring kMusic{"SoundSymbol_Skollo",
                                 "s1",
                                 "s2",
                                 Skollo::musicOff,
                                 &SoundController_Skollo::setMusicVolume,
                                 80};
const SoundSwitch::Wiring kEffects{"SoundSymbol1_Skollo",
                                   "s3",
                                   "s4",
                                   Skollo::soundOff,
                                   &SoundController_Skollo::setSoundVolume,
                                   70};

}  // namespace

SoundSymbol_Skollo::SoundSymbol_Skollo(rt::Stage& stage) : SoundSwitch(stage, kMusic) {}
SoundSymbol1_Skollo::SoundSymbol1_Skollo(rt::Stage& stage) : SoundSwitch(stage, kEffects) {}

SoundSwitch::SoundSwitch(rt::Stage& stage, const Wiring& wiring)
    : Clip(stage, wiring.className), wiring_(wiring) {
  buttonMode = true;
  addEventListener(rt::Event::kClick, this, &SoundSwitch::onClick);
  showState();
}

void SoundSwitch::onClick(rt::Event& event) {
  const std::string_view button = event.targetName();
  if (button != wiring_.offButton && button != wiring_.onButton) return;
  // For music, "s1" sets the flag, shows frame 2 and sends volume 0; "s2" clears it, shows frame 1
  // and sends 80.
  wiring_.isOff = button == wiring_.offButton;
  showState();
  // `std::invoke` calls the member through the owning pointer, which must not be null by the time
  // of a click.
  std::invoke(wiring_.setVolume, Skollo::soundController, wiring_.isOff ? 0 : wiring_.volumeWhenOn);
}

void SoundSwitch::showState() { gotoAndStop(wiring_.isOff ? 2 : 1); }

}  // namespace game
