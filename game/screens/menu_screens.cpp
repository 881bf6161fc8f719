/*
 * Each menu screen turns a press into a step on the title object, going by the name of the button.
 * A screen that hands over takes its own listener off, and names it does not know do nothing.
 */
#include "game/screens/menu_screens.h"

#include "runtime/stage.h"
#include "settings.h"

namespace game {

void Welcome_Skollo::onClick(rt::Event& event) {
  const std::string_view button = event.targetName();
  if (button == "BtnPlay") return leaveFor(&Skollo::createTutorial);
  if (button == "BtnInstruction") return leaveFor(&Skollo::createInstruction);
  if (button == "BtnCredit") return leaveFor(&Skollo::createCreditScreen);
  // These buttons only make the sound; the welcome screen stays.
  if (button == "BtnMoreGame" || button == "BtnAddGame") return click();
  if (button == "btnClose") return quit();
}

void Welcome_Skollo::leaveFor(void (Skollo::*createScreen)()) {
  // The listener goes first, so this screen handles no further press once the next one is being
  // made.
  remove();
  (title.*createScreen)();
  click();
}

void SidePage::handleClick(rt::Event& event) {
  if (event.targetName() != "BtnBack") return;
  removeListeners();
  title.createWelcome();
  click();
}

void CreditScreen_Skollo::handleClick(rt::Event& event) {
  if (event.targetName() == "btnUrl") return open(settings::kPortalSite);
  if (event.targetName() == "btnUrl1") return open(settings::kFamilySite);
  // The page's own two buttons are dealt with above; Back is left to the base class.
  SidePage::handleClick(event);
}

void CreditScreen_Skollo::open(std::string_view address) {
  // A setting left empty turns its button into one that does nothing.
  if (!address.empty()) stage().device().openAddress(std::string(address));
}

void Tutorial_Skollo::init() {
  stage().showPointer();
  addEventListener(rt::Event::kPress, this, &Tutorial_Skollo::onClick);
  gotoAndStop(Skollo::currentLevel);
}

void Tutorial_Skollo::onClick(rt::Event& event) {
  if (event.targetName() != "btnStart") return;
  title.startGame();
  click();
  remove();
}

}  // namespace game
