#pragma once

#include "game/sound/sound_controller.h"
#include "runtime/clip.h"

namespace rt {
class Snapshot;
}

namespace game {

class Container_Skollo;
class CreditScreen_Skollo;
class ExitScreen_Skollo;
class Instruction_Skollo;
class PauseScreen_Skollo;
class Tutorial_Skollo;
class Welcome_Skollo;
class YouLose_Skollo;
class YouWin_Skollo;

// The title object: it shows one screen or level at a time and holds the state that they share.
class Skollo : public rt::Clip {
 public:
  static constexpr int maxLevel = 3;

  // One set for the run; a new title object starts it afresh.
  static std::unique_ptr<SoundController_Skollo> soundController;  // null before `Main`
  static int currentLevel;  // past `maxLevel` once the last level is done
  static bool Paused;       // the pause screen shows
  static bool levelup;      // the level is finished and frozen
  static bool isLevelUp;    // a level-end box shows
  static bool babyHappy;    // the happy window after a request was met
  static bool babyCrying;
  static int currentTime;  // what is left on the level's clock
  static double star;      // the last rating
  static int starCount;    // the sum of this game's ratings
  static int totalScore1, totalScore2, totalScore3, finalScore;
  static bool musicOff, soundOff;

  explicit Skollo(rt::Stage& stage);
  ~Skollo() override;

  std::string_view GameState = "menu";  // on the welcome screen; else "play" or "pause"
  bool goingToClose = false;

  // The host calls these by name.
  void Main();
  void setPortal(const std::string& pType = "GP");
  void pauseGame();
  void unpauseGame();
  // For the tools: straight into a level, before its first tick.
  void startAtLevel(int number);

  // The screens and the levels call these.
  void createWelcome();
  void createInstruction();
  void createCreditScreen();
  void createTutorial();
  void startGame();
  void createYouLose();
  void closeGame();
  void showPopup();
  void removeExitScreen();

 private:
  enum Transition {
    kToWelcome = 1,
    kToInstruction,
    kToCredits,
    kToTutorial,
    kToLevel,
    kToWin,
    kToLose
  };

  // skollo.cpp
  static void resetSharedState();
  static void resetScore();
  void initialise();
  // Does nothing, and gives the empty text, without a host that has such a member.
  std::string callHost(std::string_view member);

  // skollo_flow.cpp
  void nextLevel();
  void startLevel();
  void createYouWin();
  void playLevelMusic();
  void playTransition(Transition step);
  void clearGraphics();
  void clearGraphics1();
  template <class Screen>
  void enter(std::shared_ptr<Screen>& screen);
  template <class... Screens>
  void takeAway(std::shared_ptr<Screens>&... screens);
  void takeWelcomeAway();
  void takeLevelAway();

  // skollo_pause.cpp
  void onBackPressed(rt::Event& event);
  void handleActive(rt::Event& event);
  void handleDeactive(rt::Event& event);

  std::shared_ptr<Welcome_Skollo> welcome;
  std::shared_ptr<Instruction_Skollo> instruction;
  std::shared_ptr<CreditScreen_Skollo> creditScreen;
  std::shared_ptr<Tutorial_Skollo> tutorial;
  std::shared_ptr<Container_Skollo> container;
  std::shared_ptr<YouWin_Skollo> youWin;
  std::shared_ptr<YouLose_Skollo> youLose;
  std::shared_ptr<PauseScreen_Skollo> pauseScreen;
  std::shared_ptr<rt::Snapshot> pausedBmp;
  std::shared_ptr<ExitScreen_Skollo> exitScreen;
};

}  // namespace game
