// A level's start, clock, happiness bar, moods and end.

#include "game/level/level.h"

#include "game/pointer_hand.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"

namespace game {
namespace {

constexpr double kFlightSeconds = 0.4;
constexpr int kFramesPerUnit = 25, kHappyFrames = 20, kFullBar = 100, kPenaltyFrames = 2;

constexpr SoundKey kSharedKeys[] = {
    {"cry", SOUND_CRY},       {"watch", SOUND_WATCH}, {"laugh", SOUND_LAUGH},
    {"tense", SOUND_TENSED},  {"sobbing", SOUND_SOB}, {"clap", SOUND_CLAP},
    {"drop", SOUND_DROP},     {"talk", SOUND_TALK},   {"hurray", SOUND_HURRAY},
    {"appear", SOUND_APPEAR},
};

std::string twoDigits(int number) { return (number < 10 ? "0" : "") + std::to_string(number); }

}  // namespace

// `rules` is kept by reference and must outlive the level.
Level::Level(rt::Stage& stage, std::string_view className, const LevelRules& rules)
    : Step_Skollo(stage, className),
      rules_(rules),
      winner_(child(rules.winner)),
      t1(stage, &DisplayObject::x, rt::Ease::Out, kFlightSeconds),
      t2(stage, &DisplayObject::y, rt::Ease::Out, kFlightSeconds) {
  // Both tweens last equally long, so only one of them reports the landing.
  t1.onFinish = [this] { onMotionFinish(); };
}

void Level::init() {
  // The time and the cleared `levelup` must come before `setInitState`, since `playEffects` drops
  // every sound while the time is 0 or the level is over.
  levelTime = rules_.time;
  getGameTime(levelTime);
  scoreText->setText(std::to_string(gameScore));
  Skollo::levelup = Skollo::babyHappy = false;
  setInitState();
}

void Level::hideAll(std::initializer_list<Clip*> clips) {
  for (Clip* clip : clips) clip->hide();
}

void Level::letPressesThrough(std::initializer_list<const char*> zones) {
  for (const char* zone : zones) child(zone)->mouseEnabled = false;
}

// The shared keys are searched first, so a level cannot give one of them another sound. The result
// points into the table itself.
const SoundKey* findSoundKey(std::string_view key, std::span<const SoundKey> levelKeys) {
  for (const std::span<const SoundKey> table : {std::span<const SoundKey>(kSharedKeys), levelKeys})
    if (const auto row = std::ranges::find(table, key, &SoundKey::key); row != table.end())
      return &*row;
  return nullptr;
}

void Level::playEffects(std::string_view key) {
  if (levelTime <= 0 || Skollo::levelup || key.empty()) return;
  const SoundKey* row = findSoundKey(key, rules_.soundKeys);
  if (!row)
    return stage().report(clipClass().name + " has no sound key \"" + std::string(key) + "\"");
  if (row->id != kSilent) Skollo::soundController->playSound(row->id);
}

// Shows the guide hand again on each running frame, so `mindCarriedCopy` has to come later to hide
// it.
bool Level::beginFrame() {
  if (Skollo::levelup || Skollo::Paused) return false;
  bighand->show();
  scoreText->setText(std::to_string(gameScore));
  return true;
}

bool Level::runClock() {
  if (levelTime <= 0 || ++tempTime < kFramesPerUnit) return true;
  tempTime = 0;
  getGameTime(--levelTime);
  if (levelTime > 0) return true;

  // A win in the last unit still counts, with no bonus and one star.
  if (won()) {
    ShowLevelUp();
    return true;
  }
  Skollo::soundController->stopAllSoundEffects();
  Skollo::levelup = true;
  // This may dismantle the level, so nothing after it, here or in the caller, may touch a member.
  gameOver(1);
  return false;
}

// 75 units are shown as "01:15".
void Level::getGameTime(int units) {
  txtTime->setText(twoDigits(units / 60) + ":" + twoDigits(units % 60));
}

// A window that is open already is not made longer.
void Level::updateScoreBar() {
  gameScore += 100;
  Skollo::babyCrying = false;
  Skollo::babyHappy = barFilling = true;
}

// The 20th call closes the window before it counts, which leaves 19 happy frames. With a `barStep`
// of 5 and `happyCount` at 0, the bar moves on frames 1, 6, 11 and 16. The remainder carries over
// to the next window.
void Level::runHappyWindow() {
  if (barFilling) countDown1();
  if (!Skollo::babyHappy) return;
  if (happyCount % rules_.barStep == 0) {
    happyCount = 0;
    gameBar->nextFrame();
  }
  ++happyCount;
}

void Level::countDown1() {
  if (++timeCounter1 != kHappyFrames) return;
  timeCounter1 = 0;
  Skollo::babyHappy = barFilling = false;
}

void Level::followPointer() { game::followPointer(*bighand, pointer()); }

// From a timer of 0 and a period of 100, the first step comes on the 101st call and later ones
// every 100 calls, because the reset timer is counted up at once.
void Level::runMood(const Child& kid) {
  if (kid.timer >= rules_.moodPeriod) {
    playEffects(passTime(*kid.body, kid.temper, kid.waiting));
    kid.timer = 0;
  }
  ++kid.timer;
}

void Level::penalise() {
  for (const Child* kid : kids) {
    // No value means no penalty. An empty key is a value: it costs the bar its frames but makes no
    // sound.
    const auto sound = kid->waiting ? upset(*kid->body, kid->temper) : std::nullopt;
    if (!sound) continue;
    playEffects(*sound);
    // Stops at the first frame: from frame 2 the bar goes to 1, not 0.
    gameBar->gotoAndStop(std::max(gameBar->currentFrame() - kPenaltyFrames, 1));
  }
}

bool Level::runEnding() {
  if (!won()) return false;
  isClickable = true;
  hint->hide();
  gameBar->gotoAndStop(kFullBar);
  // True on one frame at most for each carried thing, since both pointers are cleared below.
  const bool putBack = dragObject && targetObject;
  if (putBack) {
    // Forgotten, so that a flight under way does not step it back again.
    std::exchange(targetObject, nullptr)->prevFrame();
    dragObject->hide();
    t1.stop();
    t2.stop();
    removeDragObject();
  }
  countDown();
  return putBack;
}

void Level::countDown() {
  if (++timeCounter1 >= rules_.endDelay) ShowLevelUp();
}

void Level::ShowLevelUp() {
  // The clock and the end delay can both lead here, and a second pass would add the stars to
  // `starCount` again.
  if (std::exchange(endBoxShown_, true)) return;
  bighand->hide();
  stage().showPointer();
  Skollo::levelup = true;
  Skollo::soundController->stopAllSoundEffects();

  bonusScore = levelTime * rules_.bonus;
  const Clip* scoreBox = levelUp->child("scoreBox");
  scoreBox->textField("levelScore")->setText(std::to_string(gameScore));
  scoreBox->textField("bonusScore")->setText(std::to_string(bonusScore));
  calculateStar();
  levelUp->gotoAndPlay(2);
  Skollo::isLevelUp = true;
}

void Level::calculateStar() {
  // 31 units left give three stars, 30 give two and 15 give one. The smiley's frames run the other
  // way: three stars are frame 1, one star is frame 3.
  const int stars = levelTime > 30 ? 3 : levelTime > 15 ? 2 : 1;
  levelUp->child("scoreBox.mySmiley")->gotoAndStop(4 - stars);
  Skollo::star = stars;
  Skollo::starCount += stars;
}

void Level::showScore() { *rules_.totalScore = gameScore + bonusScore; }

// 0: won, and Next was pressed. 1: the clock ran out. Either way the level is dismantled.
void Level::gameOver(int i) {
  Skollo* skollo = title();
  if (!skollo) return;
  // The total is stored first, while the level still exists. If the end box never came up,
  // `bonusScore` is still 0 and the bare score is kept.
  showScore();
  if (i == 1)
    skollo->createYouLose();
  else if (++Skollo::currentLevel <= Skollo::maxLevel)
    skollo->createTutorial();
  else
    skollo->startGame();
}

}  // namespace game
