/*
 * Links pose labels to sounds for three voices, so that a caller can find the sound of a pose or
 * silence a voice. Both soundOf and hush walk the same list, so a mood without a row, such as
 * "cry" in kDidorVoice, has no sound to find.
 */
#include "game/level/voices.h"

#include "game/skollo.h"

namespace game {

const Voice kPomliVoice{{{"watch", SOUND_WATCH},
                         {"tense", SOUND_TENSED},
                         {"sobbing", SOUND_SOB},
                         {"cry", SOUND_CRY},
                         {"clap", SOUND_CLAP},
                         {"laugh", SOUND_LAUGH}}};

const Voice kDidorVoice{{{"watch", SOUND_GIRLWATCH},
                         {"tense", SOUND_GIRLTENSED},
                         {"sobbing", SOUND_GIRlSOB},
                         {"laugh", SOUND_GIRLHAPPY}}};

const Voice kDoziVoice{{{"watch", SOUND_BWATCH},
                        {"tense", SOUND_BTENSED},
                        {"sobbing", SOUND_BSOB},
                        {"laugh", SOUND_BHAPPY}}};

void stopSound(SoundId id) {
  if (Skollo::soundController) Skollo::soundController->stopSound(id);
}

std::optional<SoundId> Voice::soundOf(std::string_view label) const {
  // "Exptensecap" becomes "tensecap", which then matches "tense" by its beginning.
  if (label.starts_with("Exp")) label.remove_prefix(3);
  for (const auto& [mood, id] : sounds)
    if (label.starts_with(mood)) return id;
  return std::nullopt;
}

// An empty except equals no id, so the whole voice is stopped.
void Voice::hush(std::optional<SoundId> except) const {
  for (const Sound& sound : sounds)
    if (sound.id != except) stopSound(sound.id);
}

}  // namespace game
