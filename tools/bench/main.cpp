// bench: how light and quick the game is, beside a bare window on the same machine. It is a
// benchmark and not a test: a limit that is missed is marked, and that is all.

#include <cstdio>
#include <iostream>

#include "platform/command_line.h"
#include "tools/bench/games.h"
#include "tools/bench/programs.h"

namespace bench {
namespace {

constexpr double kFrameLimit = 33;

void printScreens(const Games& games, const BareWindow& bare) {
  std::printf("%-26s %7s %9s %7s %8s %8s %9s %6s\n", "", "frames", "frame ms", "cpu ms", "worst ms",
              "tick ms", "entry ms", "MiB");
  std::printf("%-26s %7s %9.2f %7.2f %8s %8s %9s %6.1f\n", "bare window", "", bare.frame.clock,
              bare.frame.cpu, "", "", "", bare.mebibytes);
  for (const auto& [name, screen] : games.screens)
    std::printf("%-26s %7zu %9.2f %7.2f %8.1f %8.3f %9.1f %6.1f\n", name.c_str(),
                screen.frames.size(), median(screen.frames).clock, median(screen.frames).cpu,
                screen.worstFrame(), median(screen.ticks), screen.entry, screen.mebibytes);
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
  constexpr std::string_view kLevels = "Step";
  printFigure("busiest level's frame / bare, on the clock",
              most([](auto& s) { return median(s.frames).clock; }, kLevels) / bare.frame.clock, 2,
              "");
  printFigure("busiest level's frame / bare, on the processors",
              most([](auto& s) { return median(s.frames).cpu; }, kLevels) / bare.frame.cpu, 2, "");
  printFigure("slowest frame", most([](auto& s) { return s.worstFrame(); }), kFrameLimit, "ms");
  printFigure("tick without drawing", most([](auto& s) { return median(s.ticks); }), 0.1, "ms");
  printFigure("slowest change of screen", most([](auto& s) { return s.entry; }), 100, "ms");
  printFigure("memory in a level, over bare",
              most([](auto& s) { return s.mebibytes; }, kLevels) - bare.mebibytes, 64, "MiB");

  std::printf("MiB after each game:");
  for (const double mebibytes : games.mebibytesAfter) std::printf(" %.1f", mebibytes);
  std::printf("\n");
}

void prepareEnvironment() {
  setenv("SDL_RENDER_VSYNC", "0", true);
  setenv("SDL_AUDIODRIVER", "dummy", true);  // mixed, but not heard
  if (getenv("DISPLAY") || getenv("WAYLAND_DISPLAY")) return;
  std::printf("There is no display, so this is drawn off screen.\n");
  setenv("SDL_VIDEODRIVER", "offscreen", false);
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

  const Launches launches = timeLaunches(window.size);
  const BareWindow bare = runBareWindow(window.size);
  const Games games = playGames(window, count);
  printScreens(games, bare);
  std::printf("\nFirst picture after %.0f ms; the bare window's after %.0f ms.\n", launches.game,
              launches.bare);
  printFigure("launch / bare", launches.game / launches.bare, 1.1, "");
  printLimits(games, bare);
  printFigure("minimised, of a core", 100 * minimisedLoad(window), 2, "%");
  printFigure("installed", installedMebibytes(), 20, "MiB");
} catch (const std::exception& error) {
  std::cerr << "bench: " << error.what() << '\n';
  return 1;
}
