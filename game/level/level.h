#pragma once

#include <span>

#include "game/level/child.h"
#include "game/level/request.h"
#include "game/skollo.h"
#include "game/step.h"
#include "runtime/ticker.h"

namespace game {

inline void sendAll(std::initializer_list<rt::Clip*> clips, std::string_view label) {
  for (rt::Clip* clip : clips) clip->gotoAndStop(label);
}

struct SoundKey {
  std::string_view key;
  SoundId id;
};

// A key that a clip sends and that plays nothing, on purpose.
inline constexpr SoundId kSilent = SoundId(-1);

// The row of a key, in the keys that every level has or in the level's own; null if it is in
// neither.
const SoundKey* findSoundKey(std::string_view key, std::span<const SoundKey> levelKeys);

// The numbers in which the levels differ.
struct LevelRules {
  int time;                         // clock units
  int barStep;                      // happy frames to a frame of the bar
  int bonus;                        // points for each unit left
  int endDelay;                     // frames from the win label to the end box
  int moodPeriod;                   // frames between two steps of a mood
  int* totalScore;                  // where the title keeps this level's total
  std::string_view winner;          // the instance whose label "happy" wins the level
  std::vector<SoundKey> soundKeys;  // beyond those that every level has; a misspelt one is reported
};

// What the three levels share. A level adds its scene, its requests and the order of its frame
// loop. The clips' scripts are part of the level, so its state is open to them.
class Level : public Step_Skollo {
 public:
  using Clip = rt::Clip;

  void init() override;
  void onDown(rt::Event& event) override;

  // Score, clock and the end: level.cpp
  int levelTime = 0, gameScore = 0, bonusScore = 0;
  void updateScoreBar();
  void ShowLevelUp();
  // Silent once the level is over, and for an empty key. One that the level lacks is reported.
  void playEffects(std::string_view key);

  // Pomli. The waiting flag is set while her bubble asks for something.
  Clip* currentBaby = nullptr;
  int responseTime = 0;
  bool pomliHintCalled = false;
  Clip* const Dbaby = child("Dbaby");
  Child pomli{currentBaby, responseTime, pomliHintCalled,
              Dbaby,       kPomliVoice,  {"watch", "tense", "sobbing"}};
  Bubble hint{child("hint"), &pomliHintCalled};
  void showHint(std::string_view id) { hint.openSoon(id); }
  virtual void actHint();

  // Presses and the guide hand: requests.cpp
  Clip* const hand = child("hand");
  bool isClickable = false;  // true stops anything from being picked up
  void SetHand();

  // Carrying: carrying.cpp
  Clip* dragObject = nullptr;    // the carried copy, also while it flies back
  Clip* targetObject = nullptr;  // its home
  void removeDragObject();
  bool flyingBack() const { return t1.isPlaying(); }
  // Blanks somebody who will not come back to that place.
  static void sendAway(Clip* body);

  Clip* const bighand = child("bighand");
  Clip* const gameBar = child("gameBar");
  Clip* const levelUp = child("levelUp");

 protected:
  struct Landing {
    Clip *home, *marker;
  };

  Level(rt::Stage& stage, std::string_view className, const LevelRules& rules);

  // Sets the scene, adds the requests and fills in the lists below.
  virtual void setInitState() = 0;
  // Of the requests that want one copy, the first that can be met now decides.
  Request& request(Bubble& bubble, std::string_view id) {
    return requests_.emplace_back(&bubble, id);
  }
  Request& unspokenRequest() { return requests_.emplace_back(nullptr, ""); }
  std::vector<Child*> kids{&pomli};  // those who play along, in the order in which they react
  std::vector<Bubble*> bubbles;      // the guide hand follows the last one that asks
  std::vector<Clip*> steppedHomes;   // go a frame on when picked; any other home goes to frame 2
  std::vector<Landing> landings;     // homes whose copies fly to a marker
  static void blank(std::initializer_list<Clip*> clips) { sendAll(clips, "blank"); }
  static void hideAll(std::initializer_list<Clip*> clips);
  void letPressesThrough(std::initializer_list<const char*> zones);

  // The steps of a frame loop.
  bool beginFrame();  // false while the level is paused or over
  bool runClock();    // false if the level was lost, and is gone
  void runHappyWindow();
  void followPointer();
  bool won() const { return winner_->isAt("happy"); }
  // While the level is won. Returns whether it had to put a carried thing back.
  bool runEnding();
  void runMood(const Child& kid);
  void babyReaction() { runMood(pomli); }
  void mindCarriedCopy();
  void playHintAnim() { hint.playDelay(); }

  // The parts of a press in which a level may differ.
  std::string str;  // the name of what was pressed
  virtual void dropTest();
  virtual void pickProp();
  void pickUp(Clip* copy, Clip* home);
  // Puts a copy on the pointer, and does none of the rest that a pick does.
  void carry(Clip* copy, Clip* home);

 private:
  void getGameTime(int units);
  void countDown();
  void countDown1();
  void calculateStar();
  void showScore();
  void gameOver(int i);

  rt::Hit hitContent(rt::Point point) override;
  void clickActivity(std::string_view pressed);
  void attachDragObject();
  void meet(const Request& request);

  void setTweenValue();
  void onMotionFinish();
  void penalise();

  const LevelRules& rules_;
  Clip* const winner_;
  std::vector<Request> requests_;
  rt::TextField* const scoreText = textField("scoreText");
  rt::TextField* const txtTime = textField("txtTime");
  rt::Tween t1, t2;      // the fly-back's x and y
  int tempTime = 0;      // frames into the current clock unit
  int timeCounter1 = 0;  // counts both the happy window and the end delay
  int happyCount = 0;
  bool barFilling = false;
  bool endBoxShown_ = false;
};

}  // namespace game
