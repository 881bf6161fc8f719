#include "game/screens/exit_screen.h"

#include "runtime/stage.h"

namespace game {
namespace {

constexpr rt::Point kPanelAbove{400, -240}, kPanelAtRest{400, 265};
constexpr float kDimming = 0.9f;

}  // namespace

ExitScreen_Skollo::ExitScreen_Skollo(Skollo& owner) : Screen(owner, "ExitScreen_Skollo") {
  stop();
  slide_.onFinish = [this] { exitComplete(); };
}

void ExitScreen_Skollo::init() {
  addEventListener(rt::Event::kPress, this, &ExitScreen_Skollo::onClick);
  exitpopup->moveTo(kPanelAbove);
  slide_.start(*exitpopup, kPanelAbove.y, kPanelAtRest.y);
  // In its place from the start, so that no press gets past it to the welcome screen.
  blackPatch->moveTo(rt::Stage::kGameArea.centre());
  dim_.start(*blackPatch, 0, kDimming);
}

void ExitScreen_Skollo::onClick(rt::Event& event) {
  if (!canClick) return;
  if (event.targetName() == "btnYes") {
    click();
    title.closeGame();
  } else if (event.targetName() == "btnNo") {
    click();
    title.showPopup();
    title.removeExitScreen();
  }
}

}  // namespace game
