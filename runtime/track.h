#pragma once

#include <array>
#include <string>
#include <vector>

#include "runtime/easing.h"

namespace rt {

using Numbers = std::array<float, 4>;

struct Key {
  int frame = 1;
  Ease ease = Ease::Smooth;  // how this key is reached
  Numbers numbers{};

  void fields(auto& archive) { archive(frame, ease, numbers); }
};

enum class Property : std::uint8_t { At, Move, Scale, Rot, Alpha, Tint, Mask, Sprite, Acting };

// One property of a placed thing through time.
struct Track {
  Property property = Property::Acting;
  std::string name;
  bool moving = false;    // otherwise it is set once, and the code's changes to it last
  std::vector<Key> keys;  // in order, at least one

  // The last key at or before `time`; the first, if there is none yet.
  const Key& keyAt(float time) const;
  Numbers sample(float time) const;

  void fields(auto& archive) { archive(property, name, moving, keys); }
};

}  // namespace rt
