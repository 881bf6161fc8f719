/*
 * Ties the preloader's clips to the host by frame scripts. The animation stops on frame 12 and has
 * the host start the bar, and the bar's last script makes the start button load the game.
 */
#include "host/preloader.h"

#include "host/main_class.h"

namespace host {
namespace {

MainClass* hostOf(const rt::Clip* animation) {
  // Null for a clip that has no parent, or one that is not the host.
  return animation ? dynamic_cast<MainClass*>(animation->parent()) : nullptr;
}

void playGame(const rt::Clip& bar) {
  if (MainClass* host = hostOf(bar.parent())) host->loadModule();
}

}  // namespace

void addPreloaderScripts(rt::Scripts& scripts) {
  scripts.clip("preloaderanimation_61").at(12, [](rt::Clip& animation) {
    animation.stop();
    if (MainClass* host = hostOf(&animation)) host->playBar1();
  });

  scripts.clip("preloaderbar_64")
      .at(1, [](rt::Clip& bar) { bar.stop(); })
      .at(126, [](rt::Clip& bar) {
        bar.stop();
        bar.child("start2")->addEventListener(rt::Event::kClick, &bar,
                                              [&bar](rt::Event&) { playGame(bar); });
      });

  scripts.clip("buttonspre_71").at(1, [](rt::Clip& button) { button.buttonMode = true; });
}

}  // namespace host
