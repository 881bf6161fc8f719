#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "runtime/track.h"

namespace rt {

// What a scene asks of an actor. The baker writes each field so that zeros ask for nothing.
class Role {
 public:
  enum Field {
    Do,     // an act
    Tempo,  // less one
    // Pieces.
    Face,
    Wear,
    OnHead,
    OnFace,
    OnBody,
    Shadow,
    ShapeL,
    ShapeR,
    // Added to the motion's.
    Look,
    Lean,
    Tilt,
    Bob,
    // x and y times a weight, and the weight: so a hand glides between `free` and a point.
    HandL,
    HandR,
    FootL,
    FootR,
    // A sprite plus one.
    HoldL,
    HoldR,
    Hold,
    // Angle, dx, dy, and the scale less one.
    GripL,
    GripR,
    Grip,
    Behind,  // y, and 1
    Only,    // a Half
    kFieldCount
  };
  enum Half { Whole, BodyOnly, ArmsOnly };

  static constexpr std::array<std::string_view, kFieldCount> kNames = {
      "do",     "tempo", "face", "wear",  "onHead", "onFace", "onBody", "shadow", "shapeL",
      "shapeR", "look",  "lean", "tilt",  "bob",    "handL",  "handR",  "footL",  "footR",
      "holdL",  "holdR", "hold", "gripL", "gripR",  "grip",   "behind", "only"};

  // kFieldCount for a name that is no field.
  static Field fieldNamed(std::string_view name) {
    return Field(std::ranges::find(kNames, name) - kNames.begin());
  }

  Role() = default;
  explicit Role(const std::vector<Track>& tracks) {
    for (const Track& track : tracks)
      if (track.property == Property::Acting) tracks_[fieldNamed(track.name)] = &track;
  }

  // A field that glides from key to key.
  Numbers amount(int field, int time) const {
    return tracks_[field] ? tracks_[field]->sample(time) : Numbers{};
  }
  // A field that changes on its keys.
  int choice(int field, int time) const {
    return tracks_[field] ? int(tracks_[field]->keyAt(time).numbers[0]) : 0;
  }
  // 0 on the first key, which holds from whenever the actor appears.
  int framesSinceKey(int field, int time) const {
    if (!tracks_[field]) return 0;
    const Key& key = tracks_[field]->keyAt(time);
    return &key == &tracks_[field]->keys.front() ? 0 : time - key.frame;
  }

 private:
  std::array<const Track*, kFieldCount> tracks_{};
};

}  // namespace rt
