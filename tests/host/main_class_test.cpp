/*
 * Runs the host on a windowless device and checks how it lays out the screen, answers turns of the
 * device, arms its start button and loads the game module. Each test builds its own App, which
 * writes a module file into a scratch folder, launches the host on a stage and then passes time in
 * explicit ticks. The spy module records the calls it gets and the device logs errors, and the
 * tests read their results from both. A tap on start is followed by a tick before its effect is
 * checked.
 */
#include "host/main_class.h"

#include <gmock/gmock.h>

#include "platform/windowless_device.h"
#include "runtime/archive.h"
#include "runtime/stage.h"
#include "tests/support/scratch_folder.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The animation goes from frame 1 to 12, and then the bar from 2 to 126.
constexpr int kTicksUntilArmed = 11 + 124;

std::string testModule(const std::string& name) {
  return rt::readFile(platform::programFolder() / "tests" / (name + ".so"));
}

// The real host and its art, with a spy for a game module.
struct App {
  explicit App(rt::Resolution screen = {1200, 720}, std::string architecture = "x86") {
    device.resolution = screen;
    device.architecture = std::move(architecture);
    device.moduleFolder = folder.path();
    install(testModule("spy"));
    host = &host::MainClass::launch(stage);
  }

  void install(const std::string& module) { rt::writeFile(folder / "Skollo.so", module); }
  void tick(int count = 1) {
    while (count-- > 0) stage.tick();
  }
  void tapStart() {
    EXPECT_EQ(stage.pointer().press(host->child("bar.bar.start2")->bounds().centre()), "start2");
    stage.pointer().release();
  }
  // Asks for the module directly, which spares the 135 ticks of waiting for the button; the tick
  // after it brings the game into play.
  void start() {
    host->loadModule();
    tick();
  }
  std::string takeCalls() { return host->loadedObject->call("takeCalls"); }
  // Empties the whole log, not just its errors, so the next call reports what came after this one.
  std::vector<std::string> takeErrors() {
    auto errors = device.logged(platform::WindowlessDevice::Entry::Error);
    device.log.clear();
    return errors;
  }

  const rt::Art art = platform::loadArt();
  tests::ScratchFolder folder;
  platform::WindowlessDevice device;
  // Built from art and device, so it must stay declared below them: members are initialised in the
  // order of declaration.
  rt::Stage stage{art, device, 1};
  host::MainClass* host;
};

TEST(Host, ShowsAStripUnderTheGameOnSquarerScreens) {
  // The limit lies where the screen, scaled to 800 wide, is 520 high: 2000 x 1300 gives exactly
  // 520 and keeps 480, while 2000 x 1301 gives 520.4 and gets 600.
  const std::pair<rt::Resolution, float> heights[] = {
      {{1920, 1080}, 480}, {{800, 480}, 480}, {{1280, 800}, 480}, {{2000, 1300}, 480},
      {{2000, 1301}, 600}, {{960, 640}, 600}, {{1024, 768}, 600}};
  for (const auto& [screen, height] : heights) {
    SCOPED_TRACE(screen.height);
    App app(screen);
    EXPECT_EQ(app.stage.view, (rt::Rect{0, 0, 800, height}));
    EXPECT_EQ(app.host->mask, app.stage.view);
    EXPECT_EQ(app.host->child("blackpatch")->bounds().y, 480);
    EXPECT_EQ(app.stage.pointer().targetAt({400, 540}), nullptr);
  }
}

TEST(Host, KeepsAnArmDeviceInLandscape) {
  using enum rt::Orientation;
  constexpr rt::Resolution kWide{1200, 720}, kTall{720, 1200};
  // In these rows a turn is refused when the device is ARM, its screen is wide and it would leave
  // a landscape position for an upright one. Default to UpsideDown goes ahead, as it does not
  // start from landscape.
  const struct {
    const char* architecture;
    rt::Resolution screen;
    rt::Orientation before, after;
    bool goesAhead;
  } turns[] = {
      {"ARM", kWide, RotatedLeft, RotatedRight, true}, {"ARM", kWide, RotatedLeft, Default, false},
      {"ARM", kWide, RotatedRight, UpsideDown, false}, {"ARM", kWide, Default, UpsideDown, true},
      {"ARM", kTall, RotatedLeft, Default, true},      {"x86", kWide, RotatedLeft, Default, true},
  };
  for (const auto& turn : turns) {
    App app(turn.screen, turn.architecture);
    app.stage.orientation = turn.before;
    EXPECT_EQ(app.stage.changeOrientation(turn.after), turn.goesAhead) << "row " << &turn - turns;
  }
}

TEST(Host, ArmsTheStartButtonOnlyWhenTheBarIsFull) {
  App app;
  app.tick(10);
  EXPECT_EQ(app.host->child("bar.bar")->currentFrame(), 1);
  app.tick();
  EXPECT_EQ(app.host->child("bar.bar")->currentFrame(), 2);
  EXPECT_EQ(app.host->child("bar.bar1")->currentFrame(), 2);

  app.stage.deactivate();
  app.stage.activate();
  // 11 ticks have passed, so 123 more make 134, one short of the 135 needed. The button takes this
  // press but nothing loads; the tick after it completes the count, and the next tap works.
  app.tick(kTicksUntilArmed - 12);
  app.tapStart();
  app.tick();
  EXPECT_EQ(app.host->loadedObject, nullptr);

  app.tapStart();
  app.tick();
  EXPECT_NE(app.host->loadedObject, nullptr);
  EXPECT_THAT(app.takeErrors(), IsEmpty());
}

TEST(Host, StartsOneGameInOrderHoweverOftenStartIsTapped) {
  App app;
  app.tick(kTicksUntilArmed);
  app.tapStart();
  app.tapStart();
  app.tick(3);

  ASSERT_NE(app.host->loadedObject, nullptr);
  EXPECT_EQ(app.takeCalls(), "setPortal(GP) in menu with the preloader\nMain() in menu\n");
  EXPECT_EQ(app.host->call("GameState"), "play");
  std::vector<std::string> named;
  for (const auto& child : app.host->children())
    if (!child->name.starts_with("instance")) named.push_back(child->name);
  EXPECT_THAT(named, ElementsAre("mobileApps", "title", "blackpatch"));
  EXPECT_THAT(app.device.screenViews, ElementsAre("Skollo"));
}

TEST(Host, PausesTheGameOnLeavingAndDoesNotResumeItOnReturn) {
  App app;
  app.start();
  app.takeCalls();
  app.stage.deactivate();
  app.stage.activate();
  EXPECT_EQ(app.takeCalls(), "pauseGame() in play\n");
  EXPECT_TRUE(app.device.awake);
}

TEST(Host, SurvivesBadModuleFilesAndStartsOnceTheFileIsRight) {
  App app;
  app.tick(kTicksUntilArmed);
  const auto expectFailure = [&](const std::string& message) {
    app.tapStart();
    app.tick();
    EXPECT_THAT(app.takeErrors(), ElementsAre(message));
    EXPECT_EQ(app.host->GameState, "menu");
  };

  const auto cannotLoad = [&](const char* why) {
    return "Cannot load the specified file. (" + (app.folder / "Skollo.so").string() + ": " + why +
           ")";
  };
  std::filesystem::remove(app.folder / "Skollo.so");
  expectFailure(cannotLoad("missing"));

  const std::string right = testModule("spy");
  std::string otherProcessor = right;
  // Byte 18 starts the machine field of an ELF header, so one flipped bit names another processor
  // and leaves the length right.
  otherProcessor[18] ^= 1;
  // The cuts go up to a file that lacks a single byte. The module must be longer than 5000 bytes,
  // or that row would install it whole.
  const std::pair<std::string, const char*> kWrong[] = {
      {"", "too short"},
      {std::string(5000, 'x'), "not a module"},
      {right.substr(0, 100), "too short"},
      {right.substr(0, 5000), "too short"},
      {right.substr(0, right.size() - 1), "too short"},
      {otherProcessor, "not for this machine"},
  };
  for (const auto& [wrong, why] : kWrong) {
    SCOPED_TRACE(wrong.size());
    app.install(wrong);
    expectFailure(cannotLoad(why));
  }

  app.install(testModule("stranger"));
  expectFailure("Skollo definition not found in Skollo.so");

  app.install(right);
  app.tapStart();
  app.tick();
  EXPECT_EQ(app.host->GameState, "play");
}

}  // namespace
