#pragma once

#include "host/class_loader.h"
#include "runtime/clip.h"

namespace host {

class RewardsAA;

// The clip that the program starts with. It looks after the device and the preloader, and then
// loads the game, which it knows only by the names of its members.
class MainClass : public rt::Clip {
 public:
  // Puts a new host on the stage, its preloader about to play.
  static MainClass& launch(rt::Stage& stage);

  explicit MainClass(rt::Stage& stage);

  std::string GameState = "menu";
  rt::Clip* loadedObject = nullptr;  // the game's title object

  void playBar1();
  void loadModule();

  void callPause();
  void callUnPause();
  void showPopup();

 private:
  void startAnalytics();
  void checkOs();
  void prepareAds();
  void guardOrientation();
  void onOrientationChanging(rt::Event& event);
  void handleActive(rt::Event& event);
  void handleDeactive(rt::Event& event);

  void classLoadedHandler(rt::Event& event);
  void loadErrorHandler(rt::Event& event);
  void setOSDefinitions();
  void setPortal(const std::string& code = "GP");
  void removePreloader();

  const std::string gameClassModuleName = "Skollo";
  const std::string osType;
  std::unique_ptr<ClassLoader> loader;
  std::shared_ptr<RewardsAA> mobileApps;
};

}  // namespace host
