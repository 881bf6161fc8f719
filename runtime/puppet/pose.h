#pragma once

#include "runtime/puppet/character.h"

namespace rt {

// How a character stands at one moment, apart from its build.
struct Pose {
  struct Joint {
    Point move, grow;
    float rot = 0;
    // For the tip of a limb:
    Point aim;
    float bend = 0;
    int shape = 0;
  };

  std::array<Joint, kMostBones> joints{};
  Point look;
  int face = 0, wear = 0;

  // Lays an act over this pose, `clock` frames after its start.
  void play(const Character& who, const Act& act, float clock, int life);
  // Goes that share of the way to the other pose, but keeps its own face and hands.
  void approach(const Pose& other, float share);
};

// Where a pose puts every bone, in the puppet's coordinates.
class Skeleton {
 public:
  // Shoulder, elbow and wrist, or hip, knee and ankle, in the coordinates that the limb is aimed
  // in.
  using Chain = std::array<Point, 3>;

  Skeleton(const Character& who, const Pose& pose);

  // Lets the bones that lag trail towards where they were a moment ago.
  void trail(const Character& who, const Skeleton& before);

  const Matrix& bone(int index) const { return bones_[index]; }
  const Chain& chain(int limb) const { return chains_[limb]; }

 private:
  void reach(const Character& who, int index, const Pose& pose);

  std::array<Matrix, kMostBones> bones_;
  std::array<Chain, kLimbCount> chains_;
};

}  // namespace rt
