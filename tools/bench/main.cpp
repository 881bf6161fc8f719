// bench: how light and quick the game is, beside a bare window on the same machine. It is a
// benchmark and not a test: a limit that is missed is marked, and that is all. The ratios are of
// one run, so that whatever else the machine is doing weighs on both.

#include <algorithm>
#include <cstdio>
#include <iostream>

#include "platform/command_line.h"
#include "tools/bench/games.h"
#include "tools/bench/programs.h"
#include "tools/bench/progress.h"

namespace bench {
namespace {

// Every screen's frame on the processors, over the bare window's, has the same limit.
constexpr double kFrameLimit = 12, kShare = 1.2;

// Within 100 columns.
void printScreens(const Games& games, const BareWindow& bare) {
  std::printf("%-15s %6s %8s %6s %6s %8s %7s %8s %6s %10s %9s\n", "", "frames", "frame ms",
              "cpu ms", "x bare", "worst ms", "tick ms", "entry ms", "MiB", "screenfuls",
              "triangles");
  std::printf("%-15s %6s %8.2f %6.2f %6s %8s %7s %8s %6.1f\n", "bare window", "", bare.frame.clock,
              bare.frame.cpu, "", "", "", "", bare.mebibytes);
  for (const auto& [name, screen] : games.screens) {
    const Cost frame = median(screen.frames);
    std::printf("%-15s %6zu %8.2f %6.2f %6.2f %8.1f %7.3f %8.1f %6.1f %4.2f-%-5.2f %9.0f\n",
                name.c_str(), screen.frames.size(), frame.clock, frame.cpu,
                frame.cpu / bare.frame.cpu, screen.worstFrame(), median(screen.ticks), screen.entry,
                screen.mebibytes, median(screen.screenfuls), std::ranges::max(screen.screenfuls),
                median(screen.triangles));
  }
}

BareWindow typical(const std::vector<BareWindow>& samples) {
  std::vector<Cost> frames;
  std::vector<double> mebibytes;
  for (const BareWindow& sample : samples) {
    frames.push_back(sample.frame);
    mebibytes.push_back(sample.mebibytes);
  }
  return {median(frames), median(mebibytes)};
}

void printSamples(const std::vector<BareWindow>& samples) {
  const auto [fewest, most] = std::ranges::minmax(samples, {}, [](auto& s) { return s.frame.cpu; });
  std::printf(
      "The bare window, %zu times between the screens: %.2f to %.2f ms on the processors.\n",
      samples.size(), fewest.frame.cpu, most.frame.cpu);
}

void printFigure(const char* what, double value, double limit, const char* unit) {
  std::printf("%-46s %8.3f %-4s limit %-4g %s\n", what, value, unit, limit,
              value <= limit ? "" : "MISSED");
}

void printLimits(const Games& games, const BareWindow& bare) {
  const auto most = [&](auto figure, std::string_view prefix = "") {
    double found = 0;
    for (const auto& [name, screen] : games.screens)
      if (name.starts_with(prefix)) found = std::max(found, figure(screen));
    return found;
  };
  const auto clock = [](const ScreenFigures& s) { return median(s.frames).clock; };
  printFigure("busiest level's frame / bare, on the clock", most(clock, "Step") / bare.frame.clock,
              2, "");
  for (const auto& [name, screen] : games.screens)
    printFigure((name + " / bare, on the processors").c_str(),
                median(screen.frames).cpu / bare.frame.cpu, kShare, "");
  printFigure("slowest frame but a change of screen", most([](auto& s) { return s.worstFrame(); }),
              kFrameLimit, "ms");
  printFigure("tick without drawing", most([](auto& s) { return median(s.ticks); }), 0.1, "ms");
  printFigure("slowest change of screen", most([](auto& s) { return s.entry; }), 100, "ms");
  printFigure("memory in a level, over bare",
              most([](auto& s) { return s.mebibytes; }, "Step") - bare.mebibytes, 64, "MiB");

  std::printf("MiB after each game:");
  for (const double mebibytes : games.mebibytesAfter) std::printf(" %.1f", mebibytes);
  std::printf("\n");
}

// Off screen, the pictures go nowhere and the figures would mean nothing.
void prepareEnvironment() {
  if (!getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY"))
    throw std::runtime_error(
        "there is no display, so drawing cannot be measured: run it on a desktop, or in Xvfb "
        "(for example at 1280x720)");
  setenv("SDL_RENDER_VSYNC", "0", true);
  setenv("SDL_AUDIODRIVER", "dummy", true);  // mixed, but not heard
  // GL on the processors takes a thread for each core unless told; the same for both programs.
  setenv("LP_NUM_THREADS", "4", false);
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) try {
  using namespace bench;
  platform::CommandLine flags(argc, argv, "bench [--size WxH] [--games N]");
  const platform::Window::Options window{flags.size("--size").value_or(rt::Resolution{1280, 720})};
  const int count = flags.number("--games", 1, 1000).value_or(20);
  flags.finish();
  prepareEnvironment();
  std::printf("Frames at 30 a second; on the processors, all threads, over the whole frame.\n");

  progress("launches, the game's and the bare window's in turns");
  const Launches launches = timeLaunches(window.size);
  // One sample of the bare window moves with whatever else the machine is doing just then.
  std::vector<BareWindow> samples;
  progress("the first game, drawn at 30 frames a second");
  const Games games = playGames(window, count, [&](const std::string& screen) {
    progress(screen);
    samples.push_back(runBareWindow(window.size));
  });
  progress("the figures");
  const BareWindow bare = typical(samples);
  printScreens(games, bare);
  printSamples(samples);
  std::printf("\nFirst picture after %.0f ms; the bare window's after %.0f ms.\n", launches.game,
              launches.bare);
  printFigure("launch / bare", launches.game / launches.bare, 1.1, "");
  printLimits(games, bare);
  std::fflush(stdout);
  progress("minimised");
  printFigure("minimised, of a core", 100 * minimisedLoad(window), 2, "%");
  std::fflush(stdout);
  progress("installing");
  printFigure("installed", installedMebibytes(), 20, "MiB");
  std::fflush(stdout);
  progress("done");
} catch (const std::exception& error) {
  std::cerr << "bench: " << error.what() << '\n';
  return 1;
}
