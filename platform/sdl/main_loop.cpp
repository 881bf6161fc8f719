#include "platform/sdl/main_loop.h"

#include "platform/frame_clock.h"
#include "platform/sdl/input.h"

namespace platform {
namespace {

using Clock = FrameClock::Clock;

int millisecondsUntil(Clock::time_point moment) {
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(moment - Clock::now());
  return std::max(static_cast<int>(wait.count()), 0);
}

}  // namespace

void runMainLoop(rt::Stage& stage, SdlDevice& device) {
  device.window().show(stage);
  device.openSpeaker();
  stage.activate();

  Input input(stage);
  FrameClock clock(Clock::now());
  while (!device.exiting()) {
    constexpr int kForever = -1;
    const int wait = input.shown() ? millisecondsUntil(clock.nextTick()) : kForever;
    SDL_Event event;
    for (bool any = SDL_WaitEventTimeout(&event, wait); any; any = SDL_PollEvent(&event)) {
      device.window().handle(event);
      input.handle(event);
    }
    if (!input.active()) device.allowSleep();
    if (!input.shown()) continue;

    const int ticks = clock.takeTicks(Clock::now());
    for (int i = 0; i < ticks; ++i) stage.tick();
    if (ticks > 0) device.window().show(stage);
  }
}

}  // namespace platform
