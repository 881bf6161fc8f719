#pragma once

#include <map>

#include "runtime/puppet/character.h"
#include "tools/bake/scenes/node.h"

namespace bake {

// The names by which scene data knows a character's bones, slots, colours and marks.
class Rig {
 public:
  // Gives `who` its bones, limbs and parts. `own` may change the build's limbs and marks.
  Rig(const Node& build, const Node& own, rt::Character& who);

  // Both give -1 for a name that the rig lacks.
  int findBone(std::string_view name) const;
  int findSlot(std::string_view name) const;
  int bone(const Node& name) const;
  // Any name will do for a colour: its first use gives it a place.
  int colour(const Node& name);

  // Two numbers, or a mark and perhaps an offset from it, which `gain` multiplies.
  rt::Point place(const Node& value, float gain) const;
  // Null for a bone that is not the tip of a limb.
  struct Tip {
    float side, gain;
  };
  const Tip* tip(int bone) const;

 private:
  void addBone(const Node& name, rt::Bone bone, rt::Character& who);
  void readLimb(const Node& definition, int index, rt::Character& who);
  void readPart(const Node& definition, bool ofArms, rt::Character& who);

  std::vector<std::string> bones_, slots_, colours_;
  std::map<std::string, rt::Point> marks_;
  std::map<int, Tip> tips_;
};

}  // namespace bake
