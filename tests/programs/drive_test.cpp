/*
 * Runs the drive program as a child process and talks to it line by line: a text command goes in,
 * and a JSON answer comes back. The tests read the scene as a tree of nodes, look for one by a
 * key's value and press at its middle, as a player would. They also compare two runs with the same
 * seed, send malformed commands and check a screenshot's header.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "platform/assets.h"
#include "runtime/archive.h"
#include "tests/support/process.h"
#include "tests/support/scratch_folder.h"

namespace {

using nlohmann::json;

struct Drive {
  explicit Drive(const std::string& flags = "", const std::string& environment = "")
      : process(environment + " " + tests::cachesIn(home.path()) +
                tests::shellWord(platform::programFolder() / "drive") + " " + flags) {}

  json operator()(const std::string& command) {
    // Each command gets exactly one line in answer; reading more or fewer would pair later answers
    // with the wrong commands.
    process.writeLine(command);
    return json::parse(process.readLine());
  }

  // Must be declared before the process, whose command line contains its path; it also outlives
  // the process that uses it.
  tests::ScratchFolder home;
  tests::Process process;
};

// The first node that has this value under that key; null if there is none.
json find(const json& node, const std::string& key, const json& value) {
  // Goes depth first, a node before its children. A node without the key makes at() throw.
  if (node.at(key) == value) return node;
  for (const json& child : node.at("children"))
    if (json found = find(child, key, value); !found.is_null()) return found;
  return {};
}

std::string middleOf(const json& node) {
  const std::array<double, 4> box = node.at("bounds");
  // The bounds are x, y, width and height: 10, 20, 100, 40 gives the point 60, 40.
  return std::to_string(box[0] + box[2] / 2) + " " + std::to_string(box[1] + box[3] / 2);
}

TEST(Drive, GoesFromThePreloaderToTheWelcomeScreenByATap) {
  Drive drive;
  EXPECT_EQ(drive("tick 100"), json({{"ticks", 100}}));
  // The answer is the running total, 100 + 40, not the ticks of this command.
  EXPECT_EQ(drive("tick 40"), json({{"ticks", 140}}));
  const json before = drive("tree");
  EXPECT_EQ(find(before, "class", "preloaderbar_64").at("frame"), 126);

  const std::string start = middleOf(find(before, "name", "start2"));
  EXPECT_EQ(drive("at -5 -5"), json({{"target", nullptr}}));
  EXPECT_EQ(drive("at " + start), json({{"target", "start2"}}));
  // Asking what lies at a point must leave the scene unchanged, unlike the press that follows.
  EXPECT_EQ(drive("tree"), before);
  EXPECT_EQ(drive("press " + start), json({{"target", "start2"}}));
  EXPECT_EQ(drive("release"), json::object());
  drive("tick 1");

  EXPECT_FALSE(find(drive("tree"), "class", "Skollo").is_null());
  EXPECT_EQ(drive("log"), R"({"log": [{"play": "WelcomeSound", "volume": 0.3}]})"_json);
  // Reading the log empties it, so a second reading finds nothing.
  EXPECT_EQ(drive("log"), R"({"log": []})"_json);
  EXPECT_EQ(drive.process.finish().status, 0);
}

TEST(Drive, StartsInsideALevelAndReplaysItsSeed) {
  // The flags are given in a different order to show that it does not matter.
  Drive first("--level 1 --seed 7"), second("--seed 7 --level 1");
  EXPECT_EQ(first("tick 0"), json({{"ticks", 0}}));
  EXPECT_EQ(find(first("tree"), "name", "scoreText").at("text"), "0");
  for (const char* command : {"tick 200", "move 300 200", "deactivate", "activate", "back", "tree"})
    EXPECT_EQ(first(command), second(command)) << command;
}

TEST(Drive, AnswersAMistakeWithAnErrorAndGoesOn) {
  Drive drive;
  for (const char* command :
       {"", "dance", "tick", "tick -1", "tick 1.5", "tick 2592001", "tick 99999999999", "press 1",
        "press a b", "move nan 1", "release now", "shot", "shot /no/such/folder", "\xff"})
    EXPECT_TRUE(drive(command).contains("error")) << command;
  // A total of 1 also shows that none of the refused tick commands moved the game on.
  EXPECT_EQ(drive("tick 1"), json({{"ticks", 1}}));
}

TEST(Drive, ShootsTheScreenAtItsSize) {
  tests::ScratchFolder folder;
  // Under the sanitizers, a leak makes the ending fail.
  Drive drive("--size 320x256", "ASAN_OPTIONS=detect_leaks=1");
  // The path contains a space, and the command must take it whole.
  EXPECT_EQ(drive("shot " + (folder / "a shot.png").string()), json::object());
  const std::string png = rt::readFile(folder / "a shot.png");
  // A PNG has 8 bytes of signature and 4 of length before "IHDR"; then come width and height, high
  // byte first: 0x140 is 320 and 0x100 is 256. The explicit length 12 is needed because the text
  // contains zero bytes.
  EXPECT_EQ(png.substr(12, 12), std::string("IHDR\0\0\1\x40\0\0\1\0", 12));
  EXPECT_GT(png.size(), 10'000u) << "a picture of one colour is smaller";
  EXPECT_EQ(drive.process.finish().status, 0);
}

}  // namespace
