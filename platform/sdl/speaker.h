#pragma once

#include <SDL.h>

#include "platform/audio/mixer.h"

namespace platform {

// Plays a mixer's output for as long as it lives. Without an audio device it does nothing.
class Speaker {
 public:
  explicit Speaker(Mixer& mixer);
  ~Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

 private:
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace platform
