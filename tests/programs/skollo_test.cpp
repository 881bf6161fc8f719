// The real program, as it is installed.

#include <gmock/gmock.h>

#include <chrono>
#include <thread>
#include <utility>

#include "runtime/archive.h"
#include "runtime/art.h"
#include "tests/programs/desktop.h"
#include "tests/support/scratch_folder.h"

namespace {

using namespace std::chrono_literals;
using tests::Process;
using tests::shellWord;

// The machine may be very busy.
bool eventually(auto condition) {
  // The condition is tested before the clock, so it runs at least once, and then again about every
  // 100 ms until it holds or a minute has passed. Callers below put clicks and screen looks inside
  // it, and these are repeated with it.
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(100ms);
  }
  return true;
}

// Each test gets an installation of its own, which it may damage freely. It is renamed after
// installing, so a program that relied on the path it was installed to would fail here.
struct Installed : testing::Test {
  Installed() {
    EXPECT_TRUE(tests::install(folder / "installed"));
    std::filesystem::rename(folder / "installed", folder / "moved");
  }

  // The path is quoted for the shell but the flags are not, so one string can hold several words,
  // as "--size 800x0" does. Errors are joined to the output, where the tests look for them.
  std::string skollo(const std::string& flags = "") const {
    return shellWord(folder / "moved/skollo") + " " + flags + " 2>&1";
  }

  // Whether the last fifth of a second that it has played has any sound in it.
  bool sounds() const {
    // A fifth of a second is 8820 samples at 8 bytes each, 70560 bytes.
    constexpr std::size_t kBytes = 44100 / 5 * 8;
    const std::string mix = rt::readFile(folder / "mix.raw");
    // A mix no longer than that counts as silent, which also keeps the subtraction from wrapping
    // below zero.
    return mix.size() > kBytes && mix.find_first_not_of('\0', mix.size() - kBytes) != mix.npos;
  }

  tests::ScratchFolder folder;
};

TEST_F(Installed, SaysInOneLineWhyItCannotStart) {
  // With no display to be had, an undamaged installation ends at "no display". The damaged ones
  // below are refused for their damage instead, so the files have to be checked before a display
  // is sought.
  const auto expectRefusal = [&](const std::string& flags, const std::string& reason) {
    const auto [status, output] =
        Process("-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + skollo(flags)).finish();
    EXPECT_EQ(status, 1) << flags;
    EXPECT_THAT(output, testing::HasSubstr(reason));
    EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
  };
  expectRefusal("--loud", "--loud");
  expectRefusal("--size", "needs a value");
  expectRefusal("--size 800x0", "a size like");
  expectRefusal("", "no display");
  const std::filesystem::path pack = folder / "moved/assets/art.pack";
  rt::Art art = rt::loadPack<rt::Art>(pack);
  for (const int clip : {art.findClip("MainClass"), art.findClip("preloaderbar_64")}) {
    rt::Art damaged = art;
    // savePack writes a checksum that fits the damaged art, so only a check of the contents can
    // refuse this kind.
    damaged.clips.at(clip).placements.at(0).kind = rt::Placement::Kind(9);
    rt::savePack(pack, damaged);
    expectRefusal("", "art.pack is damaged");
  }
  // What the pack says of a sheet, changed where it lies: the pack's checksum no longer fits.
  rt::savePack(pack, art);
  const std::string whole = rt::readFile(pack);
  // Takes out the fifth character from the end: of a name ending in ".sheet", that is the "s".
  const auto name = [](rt::Sheet& sheet) { sheet.file.erase(sheet.file.size() - 5, 1); };
  const auto offset = [](rt::Sheet& sheet) { sheet.offset += 1; };
  const auto size = [](rt::Sheet& sheet) { sheet.height -= 1; };
  // The plus turns each lambda into a plain function pointer, which gives the list a single
  // element type.
  for (const auto damage : {+name, +offset, +size}) {
    rt::Art damaged = art;
    damage(damaged.sheets.back());
    rt::savePack(pack, damaged);
    std::string bytes = rt::readFile(pack);
    // The last 8 bytes are the checksum. Those of the undamaged pack go over the new ones.
    bytes.replace(bytes.size() - 8, 8, whole, whole.size() - 8);
    rt::writeFile(pack, bytes);
    expectRefusal("", "art.pack is damaged");
  }
  rt::writeFile(pack, whole);
  // The pack is whole, so the sheet is at fault.
  const std::filesystem::path sheet = folder / "moved/assets" / art.sheets.back().file;
  std::filesystem::resize_file(sheet, std::filesystem::file_size(sheet) - 1);
  expectRefusal("", sheet.filename().string() + " is damaged");
  // The sheet is still a byte short here, so this also shows that the pack's damage is reported
  // ahead of the sheet's.
  std::filesystem::resize_file(pack, 1000);
  expectRefusal("", "art.pack is damaged");
  std::filesystem::remove_all(folder / "moved/assets");
  expectRefusal("", "art.pack");
}

TEST_F(Installed, StopsInOneLineAtADamagedPicture) {
  const std::filesystem::path sheet = folder / "moved/assets/host-preloader.sheet";
  std::string bytes = rt::readFile(sheet);
  // One bit changes and the length stays, so comparing file sizes cannot find this damage. Unlike
  // the refusals above, this test gives the game a desktop to start on.
  bytes[bytes.size() / 2] ^= 0x10;
  rt::writeFile(sheet, bytes);
  const tests::Desktop desktop(800, 480);
  // A game that played on regardless would be ended by timeout, whose status is 124 and not 1.
  const auto [status, output] =
      Process(desktop.environment() + "SDL_AUDIODRIVER=dummy timeout 60 " + skollo()).finish();
  EXPECT_EQ(status, 1);
  EXPECT_THAT(output, testing::MatchesRegex("skollo: .*/host-preloader.sheet is damaged\n"));
}

TEST_F(Installed, SaysOnceThatItPlaysSilentlyWithoutASoundDevice) {
  // Both games are started before either is read, so they run side by side.
  std::vector<std::unique_ptr<Process>> games;
  for (const char* audio :
       {"SDL_AUDIODRIVER=nosuch", "SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH=/nonexistent"})
    games.push_back(std::make_unique<Process>(
        "-u DISPLAY -u WAYLAND_DISPLAY " + tests::cachesIn(folder.path()) +
        "SDL_VIDEODRIVER=offscreen " + audio + " timeout 60 " + skollo()));
  for (auto& game : games) {
    EXPECT_THAT(game->readLine(),
                testing::MatchesRegex("skollo: no sound \\(.*\\), so the game plays silently"));
    // The first line has been read already; nothing may follow it up to the end.
    EXPECT_EQ(game->terminate().output, "");
  }
}

TEST_F(Installed, StartsOnARealClickAndFallsSilentWhileMinimised) {
  const tests::Desktop desktop(800, 480);
  const auto empty = desktop.picture();
  // The disk driver writes the mix to a file, which is what sounds() reads.
  Process game(desktop.environment() + "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" +
               shellWord(folder / "mix.raw") + " " + skollo("--fullscreen"));
  ASSERT_TRUE(eventually([&] { return tests::difference(empty, desktop.picture()) > 0.99; }));

  // The preloader moves too, so the start has to stand out from its usual change between two looks.
  std::vector<double> changes;
  auto seen = desktop.picture();
  // Sorting after each look keeps the median in the middle and the largest change last, at the
  // price of their order in time.
  const auto look = [&] {
    const auto before = std::exchange(seen, desktop.picture());
    changes.push_back(tests::difference(before, seen));
    std::ranges::sort(changes);
  };
  ASSERT_TRUE(eventually([&] {
    // The click is repeated each round, so one that comes too early does no harm.
    look();
    desktop.xdotool("mousemove 640 292 click 1");
    return sounds();
  }));
  // With changes of 0.01, 0.02, 0.02, 0.03 and 0.4 the median is 0.02, and 0.4 stands out by more
  // than 0.1. The jump may also have been caught during the clicking above, as the list is kept.
  EXPECT_TRUE(eventually([&] {
    look();
    return changes.back() > changes[changes.size() / 2] + 0.1;
  }));

  const std::string window = desktop.xdotool("getactivewindow");
  desktop.xdotool("windowminimize " + window);
  // The game has to go on writing zeros while minimised: if the file merely stopped growing, its
  // end would still hold sound.
  EXPECT_TRUE(eventually([&] { return !sounds(); }));
  desktop.xdotool("windowactivate " + window);
  EXPECT_TRUE(eventually([&] { return sounds(); }));
  EXPECT_EQ(game.terminate().status, 0);
}

}  // namespace
