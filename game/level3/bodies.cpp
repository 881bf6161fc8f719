// The children's bodies, with the sound that a pose lets go on where its label does not say so.

#include "game/level3/story.h"

namespace game {

void level3::directBodies(Director clip) {
  clip("pom03_1121").body(kPomliVoice, {{"lookpicture", SOUND_CLAP}});
  clip("pomonsofatoworm_939").body(kPomliVoice, {{"happy", SOUND_LAUGH}});
  clip("pomwithbowl_1166").body(kPomliVoice);
  clip("pomnearSM_1074").body(kPomliVoice);
  clip("cry_03_1123").at(1, [](Scene& s) { s.self.mouseEnabled = false; });

  clip("belaonsofatoworm_970").body(kDidorVoice, {{"souplaugh", SOUND_GIRLHAPPY}});
  clip("belawithbowl_1153").body(kDidorVoice);
  clip("belaputnosetoSM_1062").body(kDidorVoice);

  clip("jackster03_1138").body(kDoziVoice);
  clip("jackonsofatoworm_1000").body(kDoziVoice, {{"souplaugh", SOUND_BHAPPY}});
  clip("davu_withbowl_1178").body(kDoziVoice);
  clip("davu_puttingnose_1090").body(kDoziVoice);
}

}  // namespace game
