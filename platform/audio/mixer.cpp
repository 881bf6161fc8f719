/*
 * Sums the playing sounds into the speaker's stereo buffer and holds the total under a ceiling.
 * `play` joins a decoder and a set of controls into a voice; `mix` then adds a block from each
 * voice, drops those that have ended and limits the sum. The channel handed back shares just the
 * controls, so it may outlive its voice. A mutex guards the list of voices, while volume and stop
 * reach a voice through atomics.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace platform {
namespace {

// A stop or a change of volume is spread over 5 ms, so that it does not click.
constexpr int kRampSamples = kSampleRate / 200;

constexpr float kCeiling = 0.97f;
// Added at each sample: a gain ducked to 0.5 is back at 1 after 4410 samples, a tenth of a second.
constexpr float kLimiterRecovery = 1 / (0.2f * kSampleRate);

}  // namespace

// All that the main loop and the speaker's thread share of one playing.
struct Mixer::Controls {
  std::atomic<float> volume;
  std::atomic<bool> stopped = false;
};

struct Mixer::Voice {
  std::unique_ptr<Decoder> decoder;
  std::shared_ptr<Controls> controls;
  float target;
  float step = 0;
  int rampLeft = 0;

  // Counts back from the target, so that a ramp ends exactly on it. In a fade from 1 to 0 the step
  // is -1/220: the gain is 1 with 220 samples left, 0.5 with 110 and 0 with none.
  float gain() const { return target - step * rampLeft; }

  // Returns whether there is more to come.
  bool addTo(std::span<StereoSample> out, std::span<StereoSample> scratch) {
    // Read once, so that a stop arriving midway cannot end the voice before its fade has begun.
    const bool stopped = controls->stopped;
    if (const float wanted = stopped ? 0 : controls->volume.load(); wanted != target) {
      // `gain()` still needs the old ramp here, so the step is set before the other two: a change
      // in mid-ramp starts from the gain reached so far.
      step = (wanted - gain()) / kRampSamples;
      rampLeft = kRampSamples;
      target = wanted;
    }
    const std::size_t count = decoder->read(scratch);
    for (std::size_t i = 0; i < count; ++i) {
      if (rampLeft > 0) --rampLeft;
      out[i].left += scratch[i].left * gain();
      out[i].right += scratch[i].right * gain();
    }
    return count == out.size() && !(stopped && rampLeft == 0);
  }
};

class Mixer::Channel : public rt::SoundChannel {
 public:
  explicit Channel(std::shared_ptr<Controls> controls) : controls_(std::move(controls)) {}

  void stop() override { controls_->stopped = true; }
  void setVolume(float volume) override { controls_->volume = volume; }

 private:
  std::shared_ptr<Controls> controls_;
};

class Mixer::Sound : public rt::Sound {
 public:
  Sound(Mixer& mixer, std::string_view assetClass) : mixer_(mixer), assetClass_(assetClass) {}

  std::unique_ptr<rt::SoundChannel> play(float volume, int times) override {
    return mixer_.play(assetClass_, volume, times);
  }

 private:
  Mixer& mixer_;
  std::string assetClass_;
};

Mixer::Mixer(std::filesystem::path folder, Report report)
    : folder_(std::move(folder)), report_(std::move(report)) {}

Mixer::~Mixer() = default;

std::unique_ptr<rt::Sound> Mixer::createSound(std::string_view assetClass) {
  return std::make_unique<Sound>(*this, assetClass);
}

std::unique_ptr<rt::SoundChannel> Mixer::play(const std::string& assetClass, float volume,
                                              int times) {
  // Done before the lock is taken, so that reading a file does not hold up the speaker's thread.
  auto decoder = heard ? decode(assetClass, std::max(times, 1)) : nullptr;
  if (!decoder) return nullptr;
  const auto controls = std::make_shared<Controls>();
  controls->volume = volume;
  const std::scoped_lock lock(voicesMutex_);
  voices_.push_back({std::move(decoder), controls, volume});
  return std::make_unique<Channel>(controls);
}

std::unique_ptr<Decoder> Mixer::decode(const std::string& assetClass, int times) {
  const auto [entry, isNew] = recordings_.try_emplace(assetClass);
  std::optional<Recording>& recording = entry->second;
  try {
    if (isNew) recording.emplace(folder_ / (assetClass + ".ogg"));
    if (recording) return std::make_unique<Decoder>(*recording, times);
  } catch (const std::runtime_error& error) {
    // Also reached when the file was read but the decoder refused it; once emptied, it is not
    // tried again.
    recording.reset();
    report_(error.what());
  }
  return nullptr;
}

void Mixer::stopAll() {
  const std::scoped_lock lock(voicesMutex_);
  for (Voice& voice : voices_) voice.controls->stopped = true;
}

void Mixer::mix(std::span<StereoSample> out) {
  std::ranges::fill(out, StereoSample{});
  decoded_.resize(out.size());
  const std::scoped_lock lock(voicesMutex_);
  for (Voice& voice : voices_)
    if (!voice.addTo(out, decoded_)) voice.decoder.reset();
  std::erase_if(voices_, [](const Voice& voice) { return !voice.decoder; });
  limit(out);
}

// The recordings are levelled to leave room. When too many meet even so, the whole mix ducks.
void Mixer::limit(std::span<StereoSample> out) {
  for (auto& [left, right] : out) {
    limiterGain_ = std::min(limiterGain_ + kLimiterRecovery, 1.f);
    const float peak = std::max(std::abs(left), std::abs(right)) * masterGain;
    // The gain drops within the very sample that is too loud: a peak of 1.94 sets it to 0.5. Both
    // sides share it, which keeps their balance.
    if (peak * limiterGain_ > kCeiling) limiterGain_ = kCeiling / peak;
    left *= masterGain * limiterGain_;
    right *= masterGain * limiterGain_;
  }
}

}  // namespace platform
