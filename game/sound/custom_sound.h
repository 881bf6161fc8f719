#pragma once

#include "runtime/device.h"

namespace game {

struct SoundTransform {
  float volume = 1;
};

// A recording with a volume cap, a loop flag and at most one channel.
class CustomSound {
 public:
  explicit CustomSound(std::unique_ptr<rt::Sound> recording) : recording_(std::move(recording)) {}

  void setCustomVolume(float cap = 1) { customVolumeMax = cap; }
  void setLoop(bool loop) { isLooping = loop; }

  // A one-shot starts again from its beginning; a loop that has its channel goes on as it is.
  void playSound(SoundTransform st);
  void stopSound();
  void setVolume(int percent);
  // Stays true when the channel has run out or was stopped behind this sound's back.
  bool hasChannel() const { return _channel != nullptr; }

 private:
  std::unique_ptr<rt::Sound> recording_;
  float customVolumeMax = 1;
  bool isLooping = false;
  std::unique_ptr<rt::SoundChannel> _channel;
  SoundTransform _transform;
};

}  // namespace game
