/*
 * Plays one recording on at most one channel, with the requested volume scaled by the sound's cap.
 */
#include "game/sound/custom_sound.h"

namespace game {
namespace {

constexpr int kLoopCount = 9999;

}  // namespace

void CustomSound::playSound(SoundTransform st) {
  if (isLooping && _channel) return;
  stopSound();
  _transform.volume = st.volume * customVolumeMax;
  _channel = recording_->play(_transform.volume, isLooping ? kLoopCount : 1);
}

void CustomSound::stopSound() {
  if (!_channel) return;
  _channel->stop();
  _channel.reset();
}

void CustomSound::setVolume(int percent) {
  if (!_channel) return;
  // The cap is a float, so nothing is lost to integer division: 50 percent with cap 0.3 gives
  // 0.15.
  _transform.volume = percent * customVolumeMax / 100;
  _channel->setVolume(_transform.volume);
}

}  // namespace game
