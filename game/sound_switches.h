#pragma once

#include "runtime/clip.h"

namespace game {

// Frame 1 shows it on and carries the button that turns it off; frame 2 is the other way round.
class SoundSwitch : public rt::Clip {
 public:
  struct Wiring;

 protected:
  SoundSwitch(rt::Stage& stage, const Wiring& wiring);

 private:
  void onClick(rt::Event& event);
  void showState();

  const Wiring& wiring_;
};

// Music.
class SoundSymbol_Skollo : public SoundSwitch {
 public:
  explicit SoundSymbol_Skollo(rt::Stage& stage);
};

// Effects.
class SoundSymbol1_Skollo : public SoundSwitch {
 public:
  explicit SoundSymbol1_Skollo(rt::Stage& stage);
};

}  // namespace game
