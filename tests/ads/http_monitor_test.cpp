/*
 * Tests the HTTP monitor against a real socket on the loopback address, without a window. Probe's
 * start attaches a listener that keeps the latest report, and nextReport turns the stage's clock
 * until one arrives. Real time passes only in the waits for a report or a request, while the pause
 * between two tries is counted in ticks and can be run through at once.
 */
#include "platform/ads/http_monitor.h"

#include <gtest/gtest.h>

#include "platform/windowless_device.h"
#include "runtime/stage.h"
#include "tests/ads/loopback_server.h"

namespace test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

struct Probe : testing::Test {
  void start(const std::string& address, std::chrono::milliseconds timeOut = 60s) {
    monitor.emplace(stage, address, timeOut);
    monitor->listen([this, mainLoop = std::this_thread::get_id()](bool reachable) {
      // Reports have to arrive on the thread that ticks the stage, since the listener writes
      // `reported` without a lock.
      EXPECT_EQ(std::this_thread::get_id(), mainLoop);
      reported = reachable;
    });
    monitor->start();
  }

  // Runs the main loop until there is a report, or for that long.
  std::optional<bool> nextReport(Clock::duration patience = 10s) {
    for (const auto end = Clock::now() + patience; !reported && Clock::now() < end;) {
      std::this_thread::sleep_for(1ms);
      stage.tick();
    }
    // Emptying the slot makes the next call wait for a new report instead of giving the old one
    // again.
    return std::exchange(reported, std::nullopt);
  }

  void waitForRetry() {
    for (int i = 0; i < platform::HttpMonitor::kRetrySeconds * rt::Stage::kFrameRate; ++i)
      stage.tick();
  }

  LoopbackServer server;
  rt::Art art;
  platform::WindowlessDevice device;
  rt::Stage stage{art, device, 1};
  // Declared after the stage, so that it is destroyed before the stage it refers to.
  std::optional<platform::HttpMonitor> monitor;
  std::optional<bool> reported;
};

TEST_F(Probe, TriesAgainUntilTheServerAnswersWell) {
  start(server.address());
  // The server has a port but does not listen yet, so the connection is refused.
  EXPECT_EQ(nextReport(), false) << "refused";

  server.open();
  for (const auto& [status, reachable] : {std::pair{"503 Busy", false}, {"200 OK", true}}) {
    waitForRetry();
    EXPECT_EQ(server.takeRequest(), "HEAD / HTTP/1.1");
    server.answer(status);
    EXPECT_EQ(nextReport(), reachable) << status;
  }
}

TEST_F(Probe, GivesUpOnAServerThatNeverAnswers) {
  server.open();
  start(server.address(), 100ms);
  EXPECT_EQ(nextReport(), false);
}

TEST_F(Probe, HoldsUpNeitherTheFramesNorTheExit) {
  server.open();
  const auto before = Clock::now();
  start(server.address());
  // Once the request has been taken it is left without an answer, which keeps the monitor waiting
  // while the frames run and while it is destroyed.
  server.takeRequest();
  waitForRetry();
  monitor.reset();
  EXPECT_LT(Clock::now() - before, 5s) << "the time-out is a minute";
  EXPECT_EQ(reported, std::nullopt);
}

TEST_F(Probe, ReachesNothingButTheWeb) {
  start("");
  EXPECT_EQ(nextReport(50ms), std::nullopt);
  start("file:///dev/null");
  // An address that is not on the web counts as unreachable, even if it could be read.
  EXPECT_EQ(nextReport(), false);
}

}  // namespace
}  // namespace test
