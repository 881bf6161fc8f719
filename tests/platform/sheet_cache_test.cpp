#include "platform/sheet_cache.h"

#include <gmock/gmock.h>

#include <random>

#include "runtime/archive.h"
#include "tests/support/scratch_folder.h"
#include "tools/bake/packed_pixels.h"

namespace {

constexpr int kWidth = 24, kHeight = 40;

// A sheet as the baker packs it: noise above, which is stored as it is, and a flat colour below,
// which packs small. Only its checksum can tell a damaged byte in the noise.
struct SheetCacheTest : testing::Test {
  SheetCacheTest() {
    std::mt19937 chance(7);
    for (std::size_t i = 0; i < pixels.size(); ++i)
      pixels[i] = i < pixels.size() / 2 ? chance() : 0xff3060c0;
    packed = bake::packPixels(pixels.data(), 4 * pixels.size());
    art.sheets.push_back({"test.sheet", 0, kWidth, kHeight});
  }
  ~SheetCacheTest() override {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }

  // Throws if the sheet is refused.
  std::vector<Uint32> load(const std::string& file) {
    rt::writeFile(folder / "test.sheet", file);
    platform::SheetCache sheets(renderer, art, folder.path());
    SDL_Texture* texture = sheets.texture(0);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderFlush(renderer);
    const auto* shown = static_cast<const Uint32*>(surface->pixels);
    return {shown, shown + pixels.size()};
  }

  const tests::ScratchFolder folder;
  std::vector<Uint32> pixels = std::vector<Uint32>(kWidth * kHeight);
  std::string packed;
  rt::Art art;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
};

TEST_F(SheetCacheTest, RefusesEveryDamagedByteThatWouldChangeAPixel) {
  ASSERT_EQ(load(packed), pixels);
  int refused = 0;
  for (std::size_t at = 0; at < packed.size(); ++at) {
    std::string damaged = packed;
    damaged[at] ^= 0x10;
    try {
      EXPECT_TRUE(load(damaged) == pixels) << "byte " << at << " of " << packed.size();
    } catch (const std::runtime_error& error) {
      EXPECT_THAT(error.what(), testing::EndsWith("test.sheet is damaged"));
      ++refused;
    }
  }
  // All but a few bits of the header, which only say how to unpack.
  EXPECT_GT(refused, std::ssize(packed) - 4);
  EXPECT_THROW(load(packed.substr(0, packed.size() - 4)), std::runtime_error) << "no checksum";
}

}  // namespace
