// The children's bodies. A blank one stops no sound, so a laugh or a cry outlasts the hand-over.

#include "game/level2/story.h"

namespace game {

void level2::directBodies(Director clip) {
  const auto bodies = [&](const Voice& voice, std::initializer_list<const char*> classes) {
    for (const char* body : classes) clip(body).body(voice, {}, {"blank"});
  };
  bodies(kPomliVoice,
         {"Mc_Baby_02_677", "pomreadytoskate_835", "pomskateatend_823", "pomskatefromlong_833"});
  bodies(kDidorVoice, {"Mc_vinastep2acopy_770", "tohelppom_814", "belaskateatend_830",
                       "belaskateatend_flip_865", "breadyforpose_844"});
  bodies(kDoziVoice, {"jacknearigloo_742", "xzxzxzdcopy_578", "jackhelptopom_809",
                      "jackskateatend_820", "jackskateatend_flip_872", "jackgivepose_855"});

  clip("falldownonice_838").body(kPomliVoice, {}, {"fallcry", "blank"});
  clip("pomclose_850").body(kPomliVoice, {{"happy", SOUND_LAUGH}}, {"blank"});
  clip("jacknearchair_648").restsAt(1).silences("startskating", SOUND_GOSSIP);
}

}  // namespace game
