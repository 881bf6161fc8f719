#include "tools/bench/games.h"

#include <thread>
#include <utility>

#include "host/main_class.h"
#include "platform/sdl/main_loop.h"
#include "tests/support/walkthrough.h"
#include "tools/bench/progress.h"

namespace bench {
namespace {

// Draws each frame that a player ticks, 30 a second, and writes down what it took.
class Timekeeper {
 public:
  Timekeeper(play::Player& player, platform::Window& window, Games& games,
             const std::function<void(const std::string&)>& betweenScreens)
      : player_(player), window_(window), games_(games), betweenScreens_(betweenScreens) {}

  void operator()() {
    SDL_PumpEvents();
    const double tick =
        std::chrono::duration<double, std::milli>(std::exchange(player_.busy, {})).count();
    const double drawing = Cost::of([&] { window_.show(player_.stage); }).clock;
    // The finger's own searching is not on the clock, but it is on the processors.
    const Cost frame{tick + drawing, pacer_.lap().cpu};

    const bool changed = std::exchange(shown_, player_.screen()) != player_.screen();
    ScreenFigures& figures = games_.screens[shown_];
    figures.mebibytes = std::max(figures.mebibytes, residentMebibytes());
    if (changed) {
      figures.entry = std::max(figures.entry, frame.clock);
    } else if (!std::exchange(afterBareWindow_, false)) {
      figures.frames.push_back(frame);
      figures.ticks.push_back(tick);
      figures.screenfuls.push_back(window_.screenfuls());
      figures.triangles.push_back(window_.triangles());
    }
    if (changed) {
      betweenScreens_(shown_);
      pacer_ = Pacer();
      // The next frame finds the rasteriser idle and its caches cold, as no frame in play does.
      afterBareWindow_ = true;
    }
  }

 private:
  play::Player& player_;
  platform::Window& window_;
  Games& games_;
  std::function<void(const std::string&)> betweenScreens_;
  Pacer pacer_;
  std::string shown_;
  bool afterBareWindow_ = false;
};

void pushEvent(SDL_Event event) { SDL_PushEvent(&event); }

}  // namespace

Games playGames(const platform::Window::Options& options, int count,
                const std::function<void(const std::string&)>& betweenScreens) {
  platform::SdlDevice real(play::art(), options);
  real.window().show(rt::Stage(play::art(), real, 0));
  real.openSpeaker();
  play::Player player;
  player.device.sound = &real.audio();

  Games games;
  player.onTick = Timekeeper(player, real.window(), games, betweenScreens);
  player.startGame();
  for (int game = 0; game < count; ++game) {
    if (game > 0) progress("game " + std::to_string(game + 1) + " of " + std::to_string(count));
    player.tick(60);
    play::playWholeGame(player);
    player.tick(90);
    player.back();
    if (!player.errors().empty()) throw std::runtime_error(player.errors().front());
    games.mebibytesAfter.push_back(residentMebibytes());

    // The later games are there for the memory, and a picture a second brings in all their sheets.
    player.onTick = [&] {
      if (player.stage.ticks() % rt::Stage::kFrameRate == 0) real.window().show(player.stage);
    };
  }
  return games;
}

double minimisedLoad(const platform::Window::Options& options) {
  platform::SdlDevice device(play::art(), options);
  rt::Stage stage(play::art(), device, 1);
  host::MainClass::launch(stage).loadModule();

  Cost start, end;
  std::jthread user([&] {
    using namespace std::chrono_literals;
    std::this_thread::sleep_for(1s);
    pushEvent({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    std::this_thread::sleep_for(500ms);
    start = Cost::now();
    std::this_thread::sleep_for(3s);
    end = Cost::now();
    pushEvent({.type = SDL_QUIT});
  });
  platform::runMainLoop(stage, device);
  user.join();
  return (end.cpu - start.cpu) / (end.clock - start.clock);
}

}  // namespace bench
