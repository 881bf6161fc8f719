/*
 * Runs the game and the bare window as separate processes, from the folder of the running program,
 * and reads what they print. A launch is timed up to the line that a preloaded library writes
 * after the first picture. The installed size comes from an install into a scratch folder.
 */
#include "tools/bench/programs.h"

#include <sstream>

#include "platform/assets.h"
#include "tests/support/process.h"
#include "tests/support/scratch_folder.h"

namespace bench {
namespace {

std::string beside(const char* file) { return tests::shellWord(platform::programFolder() / file); }

std::string sides(rt::Resolution size, const char* between) {
  return std::to_string(size.width) + between + std::to_string(size.height);
}

std::string bareWindow(rt::Resolution size) {
  return beside("bare-window") + " " + sides(size, " ");
}

double timeLaunch(const std::string& command) {
  const Cost start = Cost::now();
  tests::Process program("LD_PRELOAD=" + beside("first-picture.so") + " " + command);
  if (program.readLine() != "shown") throw std::runtime_error("no picture from " + command);
  return Cost::now().clock - start.clock;
}

}  // namespace

BareWindow runBareWindow(rt::Resolution size) {
  std::istringstream figures(tests::Process(bareWindow(size)).finish().output);
  BareWindow bare;
  // bare_window.cpp prints its three numbers at its very end, so if it gives up early there is
  // nothing to read here.
  if (!(figures >> bare.frame.clock >> bare.frame.cpu >> bare.mebibytes))
    throw std::runtime_error("the bare window did not open");
  return bare;
}

// In turns, so that whatever else the machine is doing weighs on both.
Launches timeLaunches(rt::Resolution size) {
  constexpr int kRounds = 15;
  std::vector<double> game, bare;
  for (int round = 0; round < kRounds; ++round) {
    bare.push_back(timeLaunch(bareWindow(size)));
    game.push_back(timeLaunch(beside("skollo") + " --size " + sides(size, "x")));
  }
  // The median of 15 is the eighth in order, which a few slow launches hardly move.
  return {median(game), median(bare)};
}

double installedMebibytes() {
  const tests::ScratchFolder folder;
  if (!tests::install(folder.path())) throw std::runtime_error("cannot install the game");
  // As a double, the sum keeps its fraction when it is divided into MiB.
  double bytes = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path()))
    if (entry.is_regular_file()) bytes += entry.file_size();
  return bytes / (1 << 20);
}

}  // namespace bench
