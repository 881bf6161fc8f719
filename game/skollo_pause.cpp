// Leaving the game and coming back to it: pause, activation and the back key.

#include "game/container.h"
#include "game/screens/exit_screen.h"
#include "game/screens/pause_screen.h"
#include "game/skollo.h"
#include "runtime/drawings.h"
#include "runtime/stage.h"

namespace game {
namespace {

struct Volumes {
  int music, effects;
};

constexpr Volumes kSilence{0, 0}, kOnActivation{40, 100}, kOnResume{80, 80};

// What the player has switched off stays silent.
void setVolumes(Volumes volumes) {
  Skollo::soundController->setMusicVolume(Skollo::musicOff ? 0 : volumes.music);
  Skollo::soundController->setSoundVolume(Skollo::soundOff ? 0 : volumes.effects);
}

}  // namespace

// Silences the game unless it is closing; the pause screen comes up only over a level that has no
// level-end box showing.
void Skollo::pauseGame() {
  if (goingToClose) return;
  if (container && !isLevelUp) {
    GameState = "pause";
    addChild(pauseScreen);
    pauseScreen->init();
    // A second call while paused keeps this picture and draws the level into it again. Index 0
    // puts it behind the pause screen's other children.
    if (!pausedBmp) {
      constexpr rt::Rect area = rt::Stage::kGameArea;
      pausedBmp = std::make_shared<rt::Snapshot>(stage(), area.w, area.h);
      pauseScreen->addChildAt(pausedBmp, 0);
    }
    pausedBmp->draw(*container);
    Paused = true;
  }
  setVolumes(kSilence);
}

void Skollo::unpauseGame() {
  if (contains(pauseScreen.get())) {
    GameState = "play";
    pauseScreen->remove();
    // After `kSilence` the click starts at volume 0; `setVolumes` below raises its channel, unless
    // effects are off.
    soundController->playSound(SOUND_CLICK);
    Paused = false;
    removeChild(pauseScreen.get());
  }
  pauseScreen->removeChild(pausedBmp.get());
  pausedBmp.reset();
  setVolumes(kOnResume);
}

void Skollo::handleDeactive(rt::Event&) { pauseGame(); }

void Skollo::handleActive(rt::Event&) {
  // Coming back does not resume a paused level: it stays silent until `unpauseGame`. Elsewhere
  // this undoes the silence that `pauseGame` left.
  setVolumes(contains(pauseScreen.get()) ? kSilence : kOnActivation);
}

void Skollo::onBackPressed(rt::Event& event) {
  if (event.key != rt::KeyCode::Back) return;
  // Done before the host is asked, so the key's default action is held back even when the game
  // then ignores the key.
  event.preventDefault();
  if (callHost("GameState") != "play") return;

  if (GameState == "pause") {
    unpauseGame();
  } else if (GameState == "play") {
    // "play" also covers the instruction, credits, tutorial and end screens, since `enter` sets it
    // for them.
    currentLevel = 1;
    Paused = isLevelUp = false;
    createWelcome();
  } else if (!exitScreen) {
    exitScreen = std::make_shared<ExitScreen_Skollo>(*this);
    addChild(exitScreen);
    exitScreen->init();
  }
}

void Skollo::removeExitScreen() {
  removeChild(exitScreen.get());
  exitScreen.reset();
}

}  // namespace game
