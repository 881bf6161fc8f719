// Small children tap twice. Whatever a button opens, a second tap anywhere on it, up to six frames
// after the first, must do nothing that one tap does not.

#include <map>

#include "tests/support/frame_test.h"
#include "tests/support/walkthrough.h"

namespace play {
namespace {

using game::Skollo;
using Entry = platform::WindowlessDevice::Entry;
using Texts = std::vector<std::string>;

constexpr int kLatest = 6;       // frames between the taps
constexpr int kAfterwards = 45;  // for what the taps start to show

struct Button {
  const char* name;  // a path to it
  const char* where;
  std::function<void(Player&)> reach;  // from the launch
};

void welcome(Player& player) { player.startGame(); }

void tutorial(Player& player, int level) {
  player.startGame();
  Skollo::currentLevel = level;
  player.title()->createTutorial();
  player.tick(30);
}

// After that many frames of a guided game, or once that request is up, with nothing in hand.
void paused(Player& player, int number, int played = 0, std::string_view request = {}) {
  player.startLevel(number);
  player.tick(30);
  Guide guide(player);
  for (int frame = 0; frame < played || player.level()->dragObject; ++frame) guide.act();
  if (!request.empty()) guide.playUntil(request);
  player.stage.deactivate();
  player.stage.activate();
  player.tick();
}

void finished(Player& player, int number) {
  player.startLevel(number);
  Guide(player).playToEnd();
}

// The links lead to no screen and are not here: a second tap opens their site once more.
const Button kButtons[] = {
    {"start2", "the preloader", [](Player& p) { p.waitForStart(); }},
    {"BtnPlay", "the welcome screen", welcome},
    {"BtnInstruction", "the welcome screen", welcome},
    {"BtnCredit", "the welcome screen", welcome},
    {"btnClose", "the welcome screen", welcome},
    {"soundBn.s1", "the welcome screen", welcome},
    {"soundBnEffects.s3", "the welcome screen", welcome},
    {"soundBn.s2", "the welcome screen, music off",
     [](Player& p) { welcome(p), p.tap("soundBn.s1"), p.tick(); }},
    {"soundBnEffects.s4", "the welcome screen, sounds off",
     [](Player& p) { welcome(p), p.tap("soundBnEffects.s3"), p.tick(); }},
    {"btnYes", "the exit popup", [](Player& p) { welcome(p), p.back(), p.tick(30); }},
    {"btnNo", "the exit popup", [](Player& p) { welcome(p), p.back(), p.tick(30); }},
    {"BtnBack", "the instructions",
     [](Player& p) { welcome(p), p.tap("BtnInstruction"), p.tick(); }},
    {"BtnBack", "the credits", [](Player& p) { welcome(p), p.tap("BtnCredit"), p.tick(); }},
    {"btnStart", "the first tutorial", [](Player& p) { tutorial(p, 1); }},
    {"btnStart", "the second tutorial", [](Player& p) { tutorial(p, 2); }},
    {"btnStart", "the third tutorial", [](Player& p) { tutorial(p, 3); }},
    {"btnPlay", "the pause over level one", [](Player& p) { paused(p, 1); }},
    {"btnPlay", "the pause over level two", [](Player& p) { paused(p, 2); }},
    {"btnPlay", "the pause over level three", [](Player& p) { paused(p, 3); }},
    {"btnPlay", "the pause later in level one", [](Player& p) { paused(p, 1, 600); }},
    {"btnPlay", "the pause later in level two", [](Player& p) { paused(p, 2, 500); }},
    {"btnPlay", "the pause later in level three", [](Player& p) { paused(p, 3, 700); }},
    {"btnPlay", "the pause near the end of level one", [](Player& p) { paused(p, 1, 0, "h_cap"); }},
    {"btnPlay", "the pause near the end of level two",
     [](Player& p) { paused(p, 2, 0, "h_camera"); }},
    {"btnPlay", "the pause near the end of level three",
     [](Player& p) { paused(p, 3, 0, "h_lsoup"); }},
    {"btnClose", "the pause", [](Player& p) { paused(p, 1); }},
    {"btnNext", "the end of level one", [](Player& p) { finished(p, 1); }},
    {"btnNext", "the end of level two", [](Player& p) { finished(p, 2); }},
    {"btnNext", "the end of level three", [](Player& p) { finished(p, 3); }},
    {"BtnPlayAgain", "the win screen",
     [](Player& p) { welcome(p), Skollo::currentLevel = 4, p.title()->startGame(); }},
    {"btnClose", "the win screen",
     [](Player& p) { welcome(p), Skollo::currentLevel = 4, p.title()->startGame(); }},
    {"BtnPlayAgain", "the lose screen", [](Player& p) { welcome(p), p.title()->createYouLose(); }},
    {"btnClose", "the lose screen", [](Player& p) { welcome(p), p.title()->createYouLose(); }},
};

// What a parent would see and hear, up to the moment that the game is left.
Texts outcome(Player& player) {
  static const char* const kKinds[] = {"play", "stop", "open", "exit", "error"};
  Texts seen;
  for (const Entry& entry : player.device.log) {
    seen.push_back(std::string(kKinds[entry.kind]) + " " + entry.subject);
    if (entry.kind == Entry::Play) seen.back() += " at " + std::to_string(entry.volume);
    if (entry.kind == Entry::Exit) return seen;
  }
  const game::Level* level = player.level();
  seen.push_back("on " + player.screen() + ", level " + std::to_string(Skollo::currentLevel));
  seen.push_back("carrying " +
                 std::string(level && level->dragObject ? level->dragObject->name : ""));
  seen.push_back("score " + std::to_string(level ? level->gameScore : 0));
  seen.push_back(std::string(Skollo::musicOff ? "music off" : "music on") +
                 (Skollo::soundOff ? ", sounds off" : ", sounds on"));
  return seen;
}

void PrintTo(const Button& button, std::ostream* out) {
  *out << button.name << " on " << button.where;
}

// Where a press names the button.
std::vector<rt::Point> spotsOn(Player& player, const rt::Clip& button) {
  constexpr float kStep = 6;
  std::vector<rt::Point> spots;
  const rt::Rect area = button.bounds().intersection(rt::Stage::kGameArea);
  for (float y = area.y + kStep / 2; y < area.bottom(); y += kStep)
    for (float x = area.x + kStep / 2; x < area.right(); x += kStep)
      if (player.stage.pointer().targetAt({x, y}) == &button) spots.push_back({x, y});
  return spots;
}

class DoubleTap : public testing::TestWithParam<Button> {};

TEST_P(DoubleTap, DoesWhatOneTapDoes) {
  const Button& button = GetParam();
  // One game with a single tap, which also notes what lies under each spot in each frame after it.
  std::map<std::pair<int, const rt::DisplayObject*>, rt::Point> beneath;
  Texts once;
  {
    Player player;
    button.reach(player);
    const std::vector<rt::Point> spots = spotsOn(player, player.get(button.name));
    ASSERT_FALSE(spots.empty());
    player.tap(spots.front());
    for (int gap = 0; gap <= kLatest; ++gap, player.tick())
      for (rt::Point spot : spots)
        beneath.try_emplace({gap, player.stage.pointer().targetAt(spot)}, spot);
    player.tick(kAfterwards);
    once = outcome(player);
  }
  // Then a double tap for each thing that a second tap may land on.
  for (const auto& [when, spot] : beneath) {
    const int gap = when.first;
    Player player;
    button.reach(player);
    player.tap(spot);
    player.tick(gap);
    const std::string second = player.tap(spot);
    player.tick(kLatest + 1 - gap + kAfterwards);
    EXPECT_EQ(outcome(player), once)
        << "a second tap at (" << std::lround(spot.x) << ", " << std::lround(spot.y) << ") " << gap
        << " frames later, on " << second;
  }
}

std::string nameOf(const testing::TestParamInfo<Button>& info) {
  std::string name;
  bool startsWord = false;
  for (const char c : std::string(info.param.name) + " on " + info.param.where) {
    if (std::isalnum(static_cast<unsigned char>(c)))
      name += startsWord ? static_cast<char>(std::toupper(c)) : c;
    else if (c == '.')
      name += '_';  // as in soundBn_s1, the path with its dot
    startsWord = c == ' ';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Buttons, DoubleTap, testing::ValuesIn(kButtons), nameOf);

}  // namespace
}  // namespace play
