#pragma once

#include <gmock/gmock.h>

#include <cmath>

#include "tests/support/player.h"

namespace play {

// The game on its welcome screen. Any error that the runtime reports fails the test.
class FrameTest : public testing::Test {
 protected:
  using Entry = platform::WindowlessDevice::Entry;
  using Texts = std::vector<std::string>;
  using Volumes = std::pair<long, long>;  // of music and effects, in percent

  explicit FrameTest(rt::Advertising* ads = nullptr) : player(1, ads) { player.startGame(); }
  ~FrameTest() override { EXPECT_THAT(player.errors(), testing::IsEmpty()); }

  // The asset classes of all the music that is playing, run together.
  std::string music() const {
    std::string playing;
    for (const auto& channel : player.device.channels)
      if (musicEntry(channel->assetClass)) playing += channel->assetClass;
    return playing;
  }

  Volumes volumes() {
    long musicVolume = -1;
    for (const auto& channel : player.device.channels)
      if (const auto* entry = musicEntry(channel->assetClass))
        musicVolume = std::lround(100 * channel->volume / entry->cap);
    game::Skollo::soundController->playSound(game::SOUND_DROP);  // its cap is 1
    return {musicVolume, std::lround(100 * player.device.log.back().volume)};
  }

  bool paused() const { return player.find("btnPlay") != nullptr; }
  std::size_t exits() const { return player.device.logged(Entry::Exit).size(); }

  Player player;

 private:
  static const game::CatalogueEntry* musicEntry(std::string_view assetClass) {
    for (const auto& entry : game::kMusicCatalogue)
      if (entry.assetClass == assetClass) return &entry;
    return nullptr;
  }
};

}  // namespace play
