// The bakers, run as the build runs them.

#include <gmock/gmock.h>

#include <sstream>

#include "platform/assets.h"
#include "runtime/archive.h"
#include "tests/support/process.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using tests::shellWord;

// Error output is joined to the normal output, so a failed assertion shows the command together
// with what it complained about.
testing::AssertionResult runs(const std::string& command) {
  const auto [status, output] = tests::Process(command + " 2>&1").finish();
  if (status == 0) return testing::AssertionSuccess();
  return testing::AssertionFailure() << command << "\n" << output;
}

// Once more, in memory that holds something else before it is used, and compared with the build's.
TEST(Bake, GivesTheSameBytesEachTime) {
  const fs::path build = platform::programFolder(), assets = build / "assets";
  // The first line names the art folder, and each further line is one argument. They are quoted
  // one by one because the command is passed on as a single string, where a space would otherwise
  // split a path.
  std::istringstream lines(rt::readFile(build / "art/bake-scenes.arguments"));
  std::string artFolder, arguments;
  std::getline(lines, artFolder);
  for (std::string line; std::getline(lines, line);) arguments += " " + shellWord(line);

  // Separate from the build's assets, so that the bakers write beside the files they are compared
  // with and not over them.
  const tests::ScratchFolder packFolder;
  // The composed backdrop is painted from the other sheets, which it finds beside the pack.
  for (const fs::directory_entry& sheet : fs::directory_iterator(assets))
    if (sheet.path().extension() == ".sheet" && sheet.path().filename() != "composed.sheet")
      fs::create_symlink(sheet.path(), packFolder / sheet.path().filename());
  const tests::ScratchFolder sheetFolder;
  // Makes glibc fill memory with a non-zero pattern when it is allocated. A baker that read memory
  // before writing to it would then be likely to give other bytes than the build's.
  const std::string filled = "MALLOC_PERTURB_=85 ";
  ASSERT_TRUE(runs("-C " + shellWord(build / "art") + " " + filled +
                   shellWord(build / "bake-scenes") + " " + shellWord(packFolder / rt::Art::kFile) +
                   " " + shellWord(artFolder) + arguments));
  ASSERT_TRUE(runs(filled + shellWord(build / "bake-sheet") + " " +
                   shellWord(fs::path(artFolder) / "host/preloader.svg") + " host " +
                   shellWord(sheetFolder / "host-preloader.sheet") + " " +
                   shellWord(sheetFolder / "host-preloader.index")));

  // Each pair is the file baked just now and the one the build made.
  const std::pair<fs::path, fs::path> kFiles[] = {
      {packFolder / rt::Art::kFile, assets / rt::Art::kFile},
      {packFolder / "composed.sheet", assets / "composed.sheet"},
      {sheetFolder / "host-preloader.sheet", assets / "host-preloader.sheet"},
      {sheetFolder / "host-preloader.index", build / "art/host-preloader.index"},
  };
  // Compared inside EXPECT_TRUE, so that a mismatch prints the file's name and not the contents of
  // two binary files.
  for (const auto& [baked, built] : kFiles)
    EXPECT_TRUE(rt::readFile(baked) == rt::readFile(built)) << built.filename();
}

}  // namespace
