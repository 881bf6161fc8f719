/*
 * Builds a sound for each catalogue row and plays them by id. Music is exclusive, so starting one
 * piece stops the last, while effects may overlap. The two volumes are stored here as well as sent
 * to live channels, so a sound started later, even after silence, begins at the right level.
 */
#include "game/sound/sound_controller.h"

#include <algorithm>

namespace game {
namespace {

std::unique_ptr<CustomSound> create(rt::Audio& audio, const CatalogueEntry& entry) {
  auto sound = std::make_unique<CustomSound>(audio.createSound(entry.assetClass));
  sound->setCustomVolume(entry.cap);
  sound->setLoop(entry.loops);
  return sound;
}

// Gives null for a negative id such as `kNone`, for one past the end and for a slot without a
// sound; callers test for that.
CustomSound* find(const auto& objects, int id) {
  return id >= 0 && id < std::ssize(objects) ? objects[id].get() : nullptr;
}

}  // namespace

SoundController_Skollo::SoundController_Skollo(rt::Audio& audio) {
  for (const CatalogueEntry& entry : kMusicCatalogue) createMusicObject(audio, entry);
  for (const CatalogueEntry& entry : kEffectCatalogue) createSoundObject(audio, entry);
}

void SoundController_Skollo::createMusicObject(rt::Audio& audio, const CatalogueEntry& entry) {
  musics.at(entry.id) = create(audio, entry);
}

void SoundController_Skollo::createSoundObject(rt::Audio& audio, const CatalogueEntry& entry) {
  sounds.at(entry.id) = create(audio, entry);
}

void SoundController_Skollo::playMusic(int id) {
  CustomSound* music = find(musics, id);
  if (!music) return;
  // Stopping the music keeps its index, so asking for the same piece again skips this block and is
  // restarted by the channel check below.
  if (id != currentMusicIndex) {
    stopCurrentMusic();
    music->playSound(_musicTransform);
  }
  // It was stopped since, or the device had no channel to give just now.
  if (!music->hasChannel()) music->playSound(_musicTransform);
  currentMusicIndex = id;
}

void SoundController_Skollo::stopCurrentMusic() {
  if (CustomSound* music = find(musics, currentMusicIndex)) music->stopSound();
}

void SoundController_Skollo::setMusicVolume(int percent) {
  percent = std::clamp(percent, 0, 100);
  _musicTransform.volume = percent / 100.f;
  if (CustomSound* music = find(musics, currentMusicIndex)) music->setVolume(percent);
}

void SoundController_Skollo::playSound(int id) {
  CustomSound* sound = find(sounds, id);
  if (!sound) return;
  // Remembers just the latest effect, so `stopCurrentSound` leaves earlier ones playing.
  currentSoundIndex = id;
  sound->playSound(_soundTransform);
}

void SoundController_Skollo::stopSound(int id) {
  if (CustomSound* sound = find(sounds, id)) sound->stopSound();
}

void SoundController_Skollo::stopAllSoundEffects() {
  for (auto& sound : sounds)
    if (sound) sound->stopSound();
}

void SoundController_Skollo::setSoundVolume(int percent) {
  // There is no upper limit here: 150 is stored as 1.5, whereas `setMusicVolume` would cut it to
  // 100.
  percent = std::max(percent, 0);
  _soundTransform.volume = percent / 100.f;
  for (auto& sound : sounds)
    if (sound) sound->setVolume(percent);
}

}  // namespace game
