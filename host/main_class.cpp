/*
 * Builds the host clip, and carries it from the preloader to the running game. The constructor
 * sets up the device, the listeners and the advertising. The preloader's scripts then call
 * playBar1 and, on a click, loadModule, whose result arrives later as an event. From then on the
 * game is reached through loadedObject, by member name, and the exposed names lead the other way,
 * into the host.
 */
#include "host/main_class.h"

#include "host/ads/rewards_aa.h"
#include "host/preloader.h"
#include "runtime/stage.h"
#include "settings.h"

namespace host {
namespace {

// A screen that is squarer than this shows a black strip under the game.
constexpr double kSquarestWideScreen = 0.65;
constexpr rt::Rect kTallView{0, 0, 800, 600};

constexpr std::pair<std::string_view, const char*> kPortals[] = {
    {"android", "GP"}, {"ios", "APPS"}, {"amz", "AZS"}};

bool isLandscape(rt::Orientation orientation) {
  return orientation == rt::Orientation::RotatedLeft ||
         orientation == rt::Orientation::RotatedRight;
}

}  // namespace

MainClass& MainClass::launch(rt::Stage& stage) {
  const rt::Stage::Turn turn(stage);
  // The frame scripts are registered before the host is built, so that its preloader finds them.
  addPreloaderScripts(stage.scripts());
  const auto host = std::make_shared<MainClass>(stage);
  stage.root().addChild(host);
  return *host;
}

MainClass::MainClass(rt::Stage& stage)
    : Clip(stage, "MainClass"), osType(settings::kTargetPlatform) {
  expose("GameState", [this](const std::string&) { return GameState; });
  expose("showPopup", [this] { showPopup(); });
  expose("callPause", [this] { callPause(); });
  expose("callUnPause", [this] { callUnPause(); });

  startAnalytics();
  guardOrientation();
  stage.addEventListener(rt::Event::kActivate, this, &MainClass::handleActive);
  stage.addEventListener(rt::Event::kDeactivate, this, &MainClass::handleDeactive);
  checkOs();
  child("blackpatch")->show();
  // The activation handlers use mobileApps without a check, so this must have run before either
  // event is dispatched.
  prepareAds();
}

void MainClass::startAnalytics() {
  rt::Analytics& analytics = stage().device().analytics();
  if (!analytics.supported()) return;
  analytics.createTracker(settings::kAnalyticsProperty);
  analytics.sendScreenView(gameClassModuleName);
}

void MainClass::checkOs() {
  const auto [width, height] = stage().device().screenResolution();
  // The cast keeps the fraction: 1080 / 1920 is 0.5625 and gives the game area, while 768 / 1024
  // is 0.75 and gives the tall view. Whole-number division would make both 0.
  const double ratio = static_cast<double>(height) / width;
  mask = stage().view = ratio > kSquarestWideScreen ? kTallView : rt::Stage::kGameArea;
}

void MainClass::prepareAds() {
  mobileApps = std::make_shared<RewardsAA>(stage());
  addChild(mobileApps);
}

void MainClass::guardOrientation() {
  if (stage().device().cpuArchitecture() != "ARM") return;
  stage().addEventListener(rt::Event::kOrientationChanging, this,
                           &MainClass::onOrientationChanging);
}

void MainClass::onOrientationChanging(rt::Event& event) {
  const auto [width, height] = stage().device().screenResolution();
  // On a wide screen, only a turn out of landscape is refused. Going from RotatedLeft to
  // RotatedRight is let through.
  if (width > height && isLandscape(stage().orientation) && !isLandscape(event.afterOrientation))
    event.preventDefault();
}

// Coming back does not resume the game, although handleDeactive paused it.
void MainClass::handleActive(rt::Event&) {
  stage().device().keepAwake();
  guardOrientation();
  mobileApps->setVisibilityBannerAd();
  mobileApps->refreshAd();
}

void MainClass::handleDeactive(rt::Event&) {
  callPause();
  mobileApps->toggleAdVisibility();
}

void MainClass::callPause() {
  // Null until the module has loaded, so a pause during the preloader does nothing.
  if (loadedObject) loadedObject->call("pauseGame");
}

void MainClass::callUnPause() {
  if (loadedObject) loadedObject->call("unpauseGame");
}

void MainClass::showPopup() {
  mobileApps->showInterstitialVideo();
  mobileApps->refreshAd();
}

void MainClass::playBar1() {
  if (!find("bar.bar")) return;
  // Play starts at frame 2 because the bar's script stops it on frame 1.
  child("bar.bar")->gotoAndPlay(2);
  child("bar.bar1")->gotoAndPlay(2);
}

void MainClass::loadModule() {
  // A second click during a load is ignored, as a new loader would destroy the one at work. After
  // a failure, another click tries afresh.
  if (loader && loader->isLoading()) return;
  loader = std::make_unique<ClassLoader>(stage());
  loader->addEventListener(ClassLoader::LOAD_ERROR, this, &MainClass::loadErrorHandler);
  loader->addEventListener(ClassLoader::CLASS_LOADED, this, &MainClass::classLoadedHandler);
  loader->load(gameClassModuleName + rt::Module::kExtension);
}

void MainClass::classLoadedHandler(rt::Event&) {
  const auto title = loader->getClass(gameClassModuleName)(stage());
  // A plain pointer: addChild keeps the title alive once the local one is gone. If getClass
  // throws, loadedObject stays null.
  loadedObject = title.get();
  addChild(title);
  // The portal code has to go in after loadedObject is set, or setPortal drops it, and it reaches
  // the game before Main runs.
  setOSDefinitions();
  removePreloader();
  loadedObject->call("Main");
  GameState = "play";
}

void MainClass::loadErrorHandler(rt::Event&) {
  throw rt::IllegalOperationError("Cannot load the specified file.", "(" + loader->failure() + ")");
}

void MainClass::setOSDefinitions() {
  // With osType "ios" the game is given "APPS". A platform that is not in the table sends no code.
  for (const auto& [target, portal] : kPortals)
    if (osType == target) setPortal(portal);
}

void MainClass::setPortal(const std::string& code) {
  if (loadedObject) loadedObject->call("setPortal", code);
}

void MainClass::removePreloader() {
  removeChild(getChildByName("mc2"));
  removeChild(getChildByName("bar"));
  // The title was added on top, so the black patch is lifted over it again.
  raise(getChildByName("blackpatch"));
}

}  // namespace host
