// The sound that each pose lets go on, where its label does not say so. The poses that stop no
// sound at all only ever follow a silent one.

#include "game/level3/story.h"

namespace game {

void level3::directBodies(Director clip) {
  clip("pom03_1121").body(kPomliVoice, {{"lookpicture", SOUND_CLAP}, {"lookdad", SOUND_CLAP}});
  clip("pomonsofatoworm_939").body(kPomliVoice, {{"happy", SOUND_LAUGH}}, {"tasty"});
  clip("pomwithbowl_1166").body(kPomliVoice, {}, {6, 7, "withcarrot"});
  clip("pomnearSM_1074").body(kPomliVoice, {{"hurray", SOUND_CLAP}}, {"removefold"});
  clip("cry_03_1123").at(1, [](Scene& s) { s.self.mouseEnabled = false; });

  clip("belaonsofatoworm_970").body(kDidorVoice, {{17, {}}, {"souplaugh", SOUND_GIRLHAPPY}});
  clip("belawithbowl_1153").body(kDidorVoice, {}, {"clap"});
  clip("belaputnosetoSM_1062").body(kDidorVoice, {{"removefold", SOUND_GIRLTENSED}}, {"normal1"});

  clip("jackster03_1138")
      .body(kDoziVoice, {{9, SOUND_BTENSED}, {12, SOUND_BTENSED}, {13, SOUND_BSOB}});
  clip("jackonsofatoworm_1000")
      .body(kDoziVoice,
            {{"movehand", SOUND_BTENSED}, {18, SOUND_BTENSED}, {"souplaugh", SOUND_BHAPPY}},
            {"watchchick"});
  clip("davu_withbowl_1178").body(kDoziVoice, {}, {"withcarrot"});
  clip("davu_puttingnose_1090").body(kDoziVoice, {}, {"normal1"});
}

}  // namespace game
