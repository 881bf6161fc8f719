#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/audio/recording.h"
#include "runtime/device.h"

namespace platform {

// Adds up whatever is playing, in floating point, so that a volume above 1 really is louder.
// `mix` is for the speaker's thread; everything else is for the main loop.
class Mixer : public rt::Audio {
 public:
  using Report = std::function<void(const std::string&)>;

  // A recording is `<asset class>.ogg` in the folder. One that cannot be played is reported once.
  Mixer(std::filesystem::path folder, Report report);
  ~Mixer() override;

  // Until something listens, nothing plays.
  bool heard = false;
  // Of the whole mix, before the limiter. Set it before anything listens.
  float masterGain = 1;

  std::unique_ptr<rt::Sound> createSound(std::string_view assetClass) override;
  void stopAll() override;

  void mix(std::span<StereoSample> out);

 private:
  class Sound;
  class Channel;
  struct Controls;
  struct Voice;

  std::unique_ptr<rt::SoundChannel> play(const std::string& assetClass, float volume, int times);
  std::unique_ptr<Decoder> decode(const std::string& assetClass, int times);
  void limit(std::span<StereoSample> out);

  std::filesystem::path folder_;
  Report report_;
  // Each is read when it is first played, and stays empty if that fails.
  std::map<std::string, std::optional<Recording>> recordings_;

  std::mutex voicesMutex_;
  std::vector<Voice> voices_;
  std::vector<StereoSample> decoded_;
  float limiterGain_ = 1;
};

}  // namespace platform
