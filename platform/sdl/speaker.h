#pragma once

#include <SDL.h>

#include <string>

#include "platform/audio/mixer.h"

namespace platform {

// Plays a mixer's output for as long as it lives. Without an audio device it does nothing.
class Speaker {
 public:
  explicit Speaker(Mixer& mixer);
  ~Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  // Why there is no sound; empty while there is.
  const std::string& fault() const { return fault_; }

 private:
  SDL_AudioDeviceID device_ = 0;
  std::string fault_;
};

}  // namespace platform
