#pragma once

#include <optional>
#include <vector>

#include "game/sound/catalogue.h"

namespace game {

void stopSound(SoundId id);

// The sounds of one child's moods.
struct Voice {
  struct Sound {
    std::string_view mood;
    SoundId id;
  };

  std::vector<Sound> sounds;

  // The sound that goes with a pose: that of "tense" also goes with "tensechick" and "Exptensecap".
  std::optional<SoundId> soundOf(std::string_view label) const;
  void hush(std::optional<SoundId> except = {}) const;
};

extern const Voice kPomliVoice, kDidorVoice, kDoziVoice;

}  // namespace game
