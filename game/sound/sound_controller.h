#pragma once

#include <array>

#include "game/sound/catalogue.h"
#include "game/sound/custom_sound.h"

namespace game {

// Plays all music and effects. "Off" is volume 0, and an id without a sound is ignored.
class SoundController_Skollo {
 public:
  using enum MusicId;
  using enum SoundId;

  explicit SoundController_Skollo(rt::Audio& audio);

  // Leaves the music alone if it is the one that is playing.
  void playMusic(int id);
  // Stops the current music, whatever the id.
  void stopMusic(int /*id*/) { stopCurrentMusic(); }
  void stopCurrentMusic();
  void setMusicVolume(int percent);

  void playSound(int id);
  void stopSound(int id);
  void stopCurrentSound() { stopSound(currentSoundIndex); }
  void stopAllSoundEffects();
  // May go above 100, which the music may not.
  void setSoundVolume(int percent);

 private:
  static constexpr int kNone = -1;
  static constexpr SoundTransform kStartingVolume{0.6f};

  void createMusicObject(rt::Audio& audio, const CatalogueEntry& entry);
  void createSoundObject(rt::Audio& audio, const CatalogueEntry& entry);

  std::array<std::unique_ptr<CustomSound>, MUSIC_INGAME5 + 1> musics;
  std::array<std::unique_ptr<CustomSound>, SOUND_SAYTHREE + 1> sounds;
  int currentMusicIndex = kNone, currentSoundIndex = kNone;
  SoundTransform _musicTransform = kStartingVolume, _soundTransform = kStartingVolume;
};

}  // namespace game
