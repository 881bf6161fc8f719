/*
 * Checks that loading the baked art fails with a message naming the file at fault when the pack or
 * a sheet file has been damaged. The fixture bakes a small pack and its sheet file into a folder
 * of its own and keeps the bytes of the pack; the tests write damaged copies over one of the two
 * files and load again.
 */
#include "platform/assets.h"

#include <gmock/gmock.h>

#include "runtime/archive.h"
#include "tests/support/scratch_folder.h"
#include "tools/bake/packed_pixels.h"

namespace {

using testing::EndsWith;
using testing::ThrowsMessage;

// Two sheets packed one after the other in one file, and a clip with a track, so that the pack
// holds a little of everything that it is made of.
struct AssetsTest : testing::Test {
  AssetsTest() {
    const std::vector<std::uint32_t> pixels(8 * 8, 0xff3060c0);
    std::string sheets;
    for (const int height : {8, 4}) {
      // The offset is the length packed so far and is therefore taken before the pixels are added:
      // 0 for the first sheet, the packed length of the first for the second.
      art.sheets.push_back({"test.sheet", sheets.size(), 8, height});
      // The second sheet uses just the first 128 of the 256 bytes of pixels.
      sheets += bake::packPixels(pixels.data(), 4 * 8 * height);
    }
    rt::writeFile(folder / "test.sheet", sheets);
    art.sprites.push_back({.name = "test/box", .pixels = {0, 0, 8, 8}, .opaque = true});
    rt::Placement box{.name = "box"};
    box.tracks.push_back({.property = rt::Property::Sprite, .keys = {{.numbers = {0}}}});
    art.clips.push_back({.name = "a", .labels = {{"up", 1}}, .placements = {box}});
    rt::savePack(folder / rt::Art::kFile, art);
    pack = rt::readFile(folder / rt::Art::kFile);
  }

  const tests::ScratchFolder folder;
  rt::Art art;
  std::string pack;
};

TEST_F(AssetsTest, RefusesTheWholePackForAnyDamagedByte) {
  // The undamaged pack has to load first, or the failures below would prove nothing.
  ASSERT_EQ(platform::loadArt(folder.path()).clips.at(0).frameOf("up"), 1);
  for (const int bit : {0x01, 0x80}) {
    for (std::size_t at = 0; at < pack.size(); ++at) {
      // A fresh copy each time, so that one flipped bit is the whole damage.
      std::string damaged = pack;
      damaged[at] ^= bit;
      rt::writeFile(folder / rt::Art::kFile, damaged);
      EXPECT_THAT([&] { platform::loadArt(folder.path()); },
                  ThrowsMessage<std::runtime_error>(EndsWith("art.pack is damaged")))
          << "byte " << at << " of " << pack.size();
    }
  }
  for (const std::string& damaged : {pack.substr(0, pack.size() - 1), pack + '\0', std::string()}) {
    rt::writeFile(folder / rt::Art::kFile, damaged);
    EXPECT_THAT([&] { platform::loadArt(folder.path()); },
                ThrowsMessage<std::runtime_error>(EndsWith("art.pack is damaged")))
        << damaged.size() << " bytes";
  }
}

TEST_F(AssetsTest, NamesTheSheetFileThatDoesNotHoldWhatThePackSays) {
  const std::string sheets = rt::readFile(folder / "test.sheet");
  // Cut short, lengthened, emptied, and with its start lost.
  for (const std::string& damaged : {sheets.substr(0, sheets.size() - 1), sheets + '\0',
                                     std::string(), sheets.substr(sheets.size() / 2)}) {
    // The pack stays whole here, so the message has to name the sheet file instead.
    rt::writeFile(folder / "test.sheet", damaged);
    EXPECT_THAT([&] { platform::loadArt(folder.path()); },
                ThrowsMessage<std::runtime_error>(EndsWith("/test.sheet is damaged")))
        << damaged.size() << " bytes";
  }
  std::filesystem::remove(folder / "test.sheet");
  EXPECT_THAT([&] { platform::loadArt(folder.path()); },
              ThrowsMessage<std::runtime_error>(
                  testing::StartsWith("cannot read " + (folder / "test.sheet").string())));
}

}  // namespace
