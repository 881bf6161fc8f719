// drive: the game without a window, on a hand-turned clock. It reads one command a line and answers
// each with one line of JSON. Coordinates are stage points.
//
//   tick N                 {"ticks": total so far}; N is at most a day of play
//   press X Y              {"target": instance name or null}; a finger, with no move before it
//   at X Y                 the same, for the press that would land there; changes nothing
//   release, move X Y, back, deactivate, activate    {}
//   tree                   the host's clip and all inside it, drawings left out
//   log                    {"log": what the device was asked since the last `log`}
//   shot FILE              {}; writes a PNG of the screen
//   anything else          {"error": message}

#include <iostream>

#include "platform/command_line.h"
#include "tools/drive/driver.h"

int main(int argc, char** argv) try {
  platform::CommandLine flags(argc, argv, "drive [--level N] [--seed N] [--size WxH]");
  const auto level = flags.number("--level", 1, 3);
  const auto seed = flags.number("--seed", 0, std::numeric_limits<long>::max()).value_or(1);
  const auto size = flags.size("--size").value_or(rt::Resolution{1200, 720});
  flags.finish();

  tools::Driver driver(size, seed);
  if (level) driver.startAtLevel(*level);
  for (std::string line; std::getline(std::cin, line);) {
    // An error may quote a command that is not UTF-8.
    constexpr auto kMend = tools::Json::error_handler_t::replace;
    std::cout << driver.answer(line).dump(-1, ' ', false, kMend) << std::endl;
  }
} catch (const std::exception& error) {
  std::cerr << "drive: " << error.what() << '\n';
  return 1;
}
