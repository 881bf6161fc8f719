// The title object's start-up, its shared state and its dealings with the host.

#include "game/skollo.h"

#include "GameURL/url_handler.h"
#include "game/levels.h"
#include "game/screens/pause_screen.h"
#include "game/small_clips.h"
#include "runtime/stage.h"

namespace game {
namespace {

// Compared by address only, to decide whether a title that is going away may reset the shared
// state.
const Skollo* newestTitle = nullptr;  // the one that the shared state belongs to

}  // namespace

// Null until Main runs. Screen::click uses it without a test, so the controller has to exist
// before a screen can be pressed.
std::unique_ptr<SoundController_Skollo> Skollo::soundController;
int Skollo::currentLevel = 1;
bool Skollo::Paused, Skollo::levelup, Skollo::isLevelUp, Skollo::babyHappy, Skollo::babyCrying;
int Skollo::currentTime;
double Skollo::star;
int Skollo::starCount;
int Skollo::totalScore1, Skollo::totalScore2, Skollo::totalScore3, Skollo::finalScore;
bool Skollo::musicOff, Skollo::soundOff;

// The state is static and outlives a title object, so both the constructor and the destructor come
// here to clear it.
void Skollo::resetSharedState() {
  soundController.reset();
  currentLevel = 1;
  Paused = levelup = isLevelUp = babyHappy = babyCrying = musicOff = soundOff = false;
  currentTime = 0;
  resetScore();
}

void Skollo::resetScore() {
  totalScore1 = totalScore2 = totalScore3 = finalScore = starCount = 0;
  star = 0;
}

Skollo::Skollo(rt::Stage& stage) : Clip(stage) {
  // Claimed before the reset, so that an older title destroyed from now on leaves the new state
  // alone.
  newestTitle = this;
  resetSharedState();
  URLHandler{stage.device()};
  setPortal();
  mask = rt::Stage::kGameArea;

  addSmallClipScripts(stage);
  addLevelScripts(stage);

  expose("Main", [this] { Main(); });
  expose("pauseGame", [this] { pauseGame(); });
  expose("unpauseGame", [this] { unpauseGame(); });
  expose("setPortal", [this](const std::string& code) {
    // An empty code makes the call without an argument, the same one the constructor makes.
    code.empty() ? setPortal() : setPortal(code);
    return std::string();
  });
  expose("startAtLevel", [this](const std::string& number) {
    // The host passes the number as text. It must start with a number, as std::stoi throws
    // otherwise.
    startAtLevel(std::stoi(number));
    return std::string();
  });
}

Skollo::~Skollo() {
  // If title B is made before title A is destroyed, A finds that it is no longer the newest and
  // leaves B's scores and sound controller as they are.
  if (newestTitle == this) resetSharedState();
}

void Skollo::Main() {
  // Made ahead of the screens, because their buttons play their click through it.
  soundController = std::make_unique<SoundController_Skollo>(stage().device().audio());
  pauseScreen = std::make_shared<PauseScreen_Skollo>(*this);
  stage().addEventListener(rt::Event::kKeyDown, this, &Skollo::onBackPressed);
  stage().addEventListener(rt::Event::kActivate, this, &Skollo::handleActive);
  stage().addEventListener(rt::Event::kDeactivate, this, &Skollo::handleDeactive);
  initialise();
}

void Skollo::initialise() {
  // Off the stage, nothing is created here.
  if (onStage()) createWelcome();
}

void Skollo::setPortal(const std::string& pType) { URLHandler::setPortal(pType); }

void Skollo::closeGame() { stage().device().quit(); }

void Skollo::showPopup() { callHost("showPopup"); }

std::string Skollo::callHost(std::string_view member) {
  // Without a parent, or with one that lacks the member, the answer is an empty string and nothing
  // is called.
  return parent() && parent()->hasMember(member) ? parent()->call(member) : "";
}

RT_EXPORT_CLASS(Skollo);

}  // namespace game
