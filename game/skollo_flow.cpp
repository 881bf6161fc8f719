// Which screen follows which, and with what music.

#include "game/container.h"
#include "game/screens/end_screens.h"
#include "game/screens/menu_screens.h"
#include "game/skollo.h"
#include "runtime/stage.h"

namespace game {

// Makes the screen on first use and reuses it afterwards, so `init` can run more than once on one
// object. It sets "play" for each screen, which is why `createWelcome` writes "menu" only after
// this call.
template <class Screen>
void Skollo::enter(std::shared_ptr<Screen>& screen) {
  GameState = "play";
  if (!screen) screen = std::make_shared<Screen>(*this);
  screen->init();
}

// Works from left to right; each screen leaves the display list before its pointer is emptied,
// since `removeChild` needs the address.
template <class... Screens>
void Skollo::takeAway(std::shared_ptr<Screens>&... screens) {
  ((removeChild(screens.get()), screens.reset()), ...);
}

void Skollo::createWelcome() {
  clearGraphics1();
  enter(welcome);
  GameState = "menu";
  welcome->animbaby->gotoAndPlay(2);
  resetScore();
  playTransition(kToWelcome);
  // After `clearGraphics1` has stopped the device, effects may still hold their dead channels.
  // This lets them go; a looping effect that kept one would refuse to start again.
  soundController->stopAllSoundEffects();
  soundController->playMusic(MUSIC_WELCOME);
}

void Skollo::createInstruction() {
  enter(instruction);
  playTransition(kToInstruction);
}

void Skollo::createCreditScreen() {
  enter(creditScreen);
  playTransition(kToCredits);
}

void Skollo::createTutorial() {
  if (currentLevel == 1) showPopup();
  enter(tutorial);
  playTransition(kToTutorial);
  playLevelMusic();
}

void Skollo::playLevelMusic() {
  constexpr MusicId kLevelMusic[maxLevel] = {MUSIC_INGAME1, MUSIC_INGAME2, MUSIC_INGAME3};
  // Level 1 gives index 0 and level 3 gives index 2; the clamp keeps level 4, reached when all
  // levels are done, at index 2 too.
  soundController->playMusic(kLevelMusic[std::clamp(currentLevel, 1, maxLevel) - 1]);
}

void Skollo::startGame() {
  // At level 2 or 3 the earlier ratings are kept, and at level 4 `nextLevel` turns to the win
  // screen.
  if (currentLevel > 1) return nextLevel();
  resetScore();
  startLevel();
}

void Skollo::nextLevel() { currentLevel <= maxLevel ? startLevel() : createYouWin(); }

void Skollo::startLevel() {
  GameState = "play";
  // Must come before the new container is made, or it would take that one away. `init` then runs
  // while the container has no parent, so a level's `title()` is still null.
  clearGraphics();
  container = std::make_shared<Container_Skollo>(stage());
  container->init();
  playTransition(kToLevel);
}

void Skollo::startAtLevel(int number) {
  if (number < 1 || number > maxLevel)
    throw std::out_of_range("there is no level " + std::to_string(number));
  currentLevel = number;
  startGame();
  // No tutorial has started the music on this path, and `startGame` silences a level that was
  // running, so this comes last.
  playLevelMusic();
}

void Skollo::createYouWin() {
  clearGraphics();
  enter(youWin);
  playTransition(kToWin);
  soundController->playMusic(MUSIC_YOUWIN);
}

void Skollo::createYouLose() {
  // Comes before `enter`, because with no level and no welcome screen left it would take away the
  // lose screen itself.
  clearGraphics();
  enter(youLose);
  playTransition(kToLose);
  soundController->stopAllSoundEffects();
  soundController->playMusic(MUSIC_GAMEOVER);
}

// A screen goes to the bottom, so that the pause screen and the exit popup stay above it.
void Skollo::playTransition(Transition step) {
  switch (step) {
    case kToWelcome:
      takeAway(instruction, creditScreen, youWin, youLose, tutorial);
      return addChildAt(welcome, 0);
    case kToInstruction: takeWelcomeAway(); return addChildAt(instruction, 0);
    case kToCredits: takeWelcomeAway(); return addChildAt(creditScreen, 0);
    case kToTutorial:
      takeWelcomeAway();
      takeLevelAway();
      return addChildAt(tutorial, 0);
    case kToLevel:
      takeWelcomeAway();
      takeAway(creditScreen, tutorial);
      return addChildAt(container, 0);
    case kToWin:
      takeAway(tutorial);
      takeLevelAway();
      return addChildAt(youWin, 0);
    case kToLose:
      takeAway(tutorial);
      takeLevelAway();
      addChildAt(youLose, 0);
      return youLose->init();
  }
}

void Skollo::takeWelcomeAway() {
  if (contains(welcome.get())) {
    welcome->animbaby->gotoAndStop(1);
    soundController->stopSound(SOUND_WELLAUGH);
  }
  takeAway(welcome);
}

void Skollo::takeLevelAway() {
  if (container) container->removeListeners();
  takeAway(container);
}

// Ends a running level and silences everything.
void Skollo::clearGraphics1() {
  if (!container) return;
  soundController->stopCurrentSound();
  soundController->stopCurrentMusic();
  takeLevelAway();
  stage().device().audio().stopAll();
}

void Skollo::clearGraphics() {
  // Takes away one thing at most, the first found in this order: level, welcome, lose, win.
  if (container) return clearGraphics1();
  if (welcome) return takeAway(welcome);
  if (youLose) return takeAway(youLose);
  takeAway(youWin);
}

}  // namespace game
