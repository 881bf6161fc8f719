/*
 * Plays recordings through the mixer without a sound card and examines the samples that come out.
 * A Listener owns a mixer, pulls sound from it in pieces and collects the messages it reports.
 * Where exact output matters, the same recording is decoded directly and compared sample by
 * sample, which covers repeats, volume glides and recovery after an overload. The last test gives
 * the mixer a folder of broken files.
 */
#include "platform/audio/mixer.h"

#include <gmock/gmock.h>

#include <cmath>

#include "game/sound/catalogue.h"
#include "platform/assets.h"
#include "runtime/archive.h"
#include "tests/support/scratch_folder.h"

namespace {

using platform::kSampleRate;
using Samples = std::vector<platform::StereoSample>;
using testing::HasSubstr;

float peak(std::span<const platform::StereoSample> samples) {
  float most = 0;
  for (const auto& [left, right] : samples)
    most = std::max({most, std::abs(left), std::abs(right)});
  return most;
}

Samples decodeWhole(const std::string& assetClass) {
  platform::Decoder decoder(platform::Recording(platform::soundsFolder() / (assetClass + ".ogg")),
                            1);
  // Room for ten seconds; read() returns how many samples it filled, and the rest is cut off.
  Samples samples(10 * kSampleRate);
  samples.resize(decoder.read(samples));
  return samples;
}

struct Listener {
  explicit Listener(const std::filesystem::path& folder = platform::soundsFolder())
      : mixer(folder, [this](const std::string& message) { reports.push_back(message); }) {
    mixer.heard = true;
  }

  auto play(std::string_view assetClass, float volume, int times = 1) {
    return mixer.createSound(assetClass)->play(volume, times);
  }
  // In pieces as a speaker asks for them.
  Samples hear(std::size_t count) {
    Samples samples(count);
    // The last piece may be shorter: 3000 samples are asked for as 1024, 1024 and 952.
    for (std::size_t at = 0; at < count; at += 1024)
      mixer.mix(std::span(samples).subspan(at, std::min<std::size_t>(1024, count - at)));
    return samples;
  }

  // Must stand before the mixer, whose report function writes into it: it is then built first and
  // destroyed last.
  std::vector<std::string> reports;
  platform::Mixer mixer;
};

TEST(Mixer, HasARecordingThatIsNotSilentForEverySoundOfTheCatalogue) {
  const auto expectHeard = [](const game::CatalogueEntry& entry) {
    Listener listener;
    listener.play(entry.assetClass, entry.cap);
    EXPECT_GT(peak(listener.hear(kSampleRate)), 0.01f) << entry.assetClass;
    EXPECT_THAT(listener.reports, testing::IsEmpty());
  };
  std::ranges::for_each(game::kMusicCatalogue, expectHeard);
  std::ranges::for_each(game::kEffectCatalogue, expectHeard);
}

TEST(Mixer, RepeatsToTheSampleAndIsLouderAboveVolumeOne) {
  const Samples once = decodeWhole("ClickSound");
  Listener listener;
  listener.play("ClickSound", 2, 3);
  const Samples heard = listener.hear(3 * once.size());
  // The three passes join without gap or overlap, so sample i is the recording's sample i modulo
  // its length, doubled by volume 2.
  for (std::size_t i = 0; i < heard.size(); ++i)
    ASSERT_EQ(heard[i].right, 2 * once[i % once.size()].right) << "sample " << i;
  EXPECT_EQ(peak(listener.hear(once.size())), 0);
}

TEST(Mixer, GlidesToANewVolumeOrToAStopWithinFiveMilliseconds) {
  using Change = void (*)(platform::Mixer&, rt::SoundChannel&);
  const std::pair<Change, float> changes[] = {
      {[](auto&, auto& channel) { channel.setVolume(0.25f); }, 0.25f},
      {[](auto&, auto& channel) { channel.stop(); }, 0},
      {[](auto& mixer, auto&) { mixer.stopAll(); }, 0}};
  const Samples whole = decodeWhole("WelcomeSound");
  constexpr int kStart = kSampleRate / 2, kGlide = kSampleRate / 200;
  // If the recording were silent here, the check of the gain below would pass whatever the mixer
  // did.
  ASSERT_GT(peak(std::span(whole).subspan(kStart, kGlide)), 0.01f);

  for (const auto& [change, volume] : changes) {
    Listener listener;
    const auto channel = listener.play("WelcomeSound", 1);
    listener.hear(kStart);
    change(listener.mixer, *channel);
    const Samples heard = listener.hear(3000);
    for (int i = 0; i < 3000; ++i) {
      // The first sample after the change has already moved one step, and sample kGlide - 1
      // reaches the new volume. Halfway from 1 to 0.25 the gain is 0.625.
      const float gain = std::lerp(1.f, volume, std::min((i + 1.f) / kGlide, 1.f));
      ASSERT_NEAR(heard[i].left, gain * whole[kStart + i].left, 1e-5) << "sample " << i;
    }
  }
}

TEST(Mixer, DucksAnOverloadInsteadOfClippingAndRecovers) {
  const Samples once = decodeWhole("ClickSound");
  Listener listener;
  listener.play("ClickSound", 50);
  // At volume 50 the peak must lie between 0.91 and 0.99, so just under full scale.
  EXPECT_NEAR(peak(listener.hear(kSampleRate)), 0.95f, 0.04f);
  listener.play("ClickSound", 1);
  EXPECT_EQ(peak(listener.hear(once.size())), peak(once));
}

TEST(Mixer, NamesABadRecordingOnceAndPlaysNothingForIt) {
  const std::string good = rt::readFile(platform::soundsFolder() / "WelcomeSound.ogg");
  std::string scratched = good;
  // One flipped bit leaves the file's length and nearly all of its content as they were.
  scratched[good.size() / 2] ^= 1;
  tests::ScratchFolder folder;
  rt::writeFile(folder / "Empty.ogg", "");
  rt::writeFile(folder / "Cut.ogg", good.substr(0, good.size() / 2));
  rt::writeFile(folder / "Scratched.ogg", scratched);

  for (const char* name : {"Missing", "Empty", "Cut", "Scratched"}) {
    Listener listener(folder.path());
    EXPECT_EQ(listener.play(name, 1), nullptr);
    // The second try gives null again but adds no report: the list holds a single message with the
    // name in it.
    EXPECT_EQ(listener.play(name, 1), nullptr);
    EXPECT_THAT(listener.reports, testing::ElementsAre(HasSubstr(name)));
  }
}

}  // namespace
