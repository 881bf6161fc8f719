/*
 * Builds a character's bones, limbs and draw parts from scene data, and keeps the name tables
 * through which later data refers to them. The constructor's order matters: bones come first, then
 * limbs, whose tips are enrolled as further bones, and parts last, since limbs and parts look up
 * bones by name. A bone's place in the name table serves as its index in the character. Marks and
 * tips stay in the rig, for `place` and `tip` to answer from.
 */
#include "tools/bake/scenes/cast/rig.h"

namespace bake {
namespace {

// The order is that of `who.limbs`: the constructor takes indexes below `rt::kFootL` for hands,
// and `readLimb` tells left from right by the last letter.
constexpr std::array<std::string_view, rt::kLimbCount> kLimbs = {"handL", "handR", "footL",
                                                                 "footR"};
constexpr std::array<std::string_view, rt::kHoldCount> kHolds = {"holdL", "holdR", "hold"};

int indexOf(const auto& names, std::string_view name) {
  const auto found = std::ranges::find(names, name);
  return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

int known(const auto& names, const Node& name, const std::string& kind) {
  const int index = indexOf(names, name.word());
  if (index < 0) name.fail("there is no " + kind + " " + name.text);
  return index;
}

// Gives a name's place in the list, adding it at the end when it is new. With `most` at 2 and two
// names held, a known name still gets its place, while a third fails.
int enrol(std::vector<std::string>& names, const Node& name, std::size_t most) {
  if (indexOf(names, name.word()) < 0) names.push_back(name.text);
  if (names.size() > most) name.fail("the rig has no room for " + name.text);
  return indexOf(names, name.text);
}

rt::Point readPoint(const Node* value) {
  if (!value) return {};
  const auto v = value->numbers(2, 2);
  return {v[0], v[1]};
}

float numberOr(const Node& map, std::string_view key, float otherwise) {
  return map.find(key) ? map.find(key)->number() : otherwise;
}

}  // namespace

Rig::Rig(const Node& build, const Node& own, rt::Character& who) {
  for (const Node& bone : build.need("bones").fields()) {
    const float scale = numberOr(bone, "scale", 1);
    // The parent is looked up before this bone is enrolled, so it has to stand earlier in the
    // list; without `in` it is -1. A mirrored bone of scale 0.5 gets {-0.5, 0.5}.
    addBone(bone.named(bone.key),
            {.parent = bone.find("in") ? this->bone(bone.need("in")) : -1,
             .at = readPoint(bone.find("at")),
             .scale = {bone.find("mirror") ? -scale : scale, scale},
             .turn = readPoint(bone.find("turn")),
             .narrow = numberOr(bone, "narrow", 0),
             .lag = numberOr(bone, "lag", 0)},
            who);
  }
  who.body = bone(build.named("body"));
  who.head = bone(build.named("head"));

  for (int index = 0; index < rt::kLimbCount; ++index) {
    const char* kind = index < rt::kFootL ? "hand" : "foot";
    Node limb = build.need("limbs").need(kind);
    // The first field of a name is the one that is found.
    if (const Node* changes = own.find("limbs"); changes && changes->find(kind))
      for (const Node& field : changes->need(kind).fields())
        limb.children.insert(limb.children.begin(), field);
    readLimb(limb, index, who);
  }

  // The build's marks go first, so that a character's own mark of the same name replaces the
  // value.
  for (const Node* marks : {build.find("marks"), own.find("marks")})
    if (marks)
      for (const Node& mark : marks->fields()) marks_[mark.key] = readPoint(&mark);
  for (const Node* parts : {build.find("parts"), build.find("arms")})
    if (parts)
      for (const Node* part : parts->elements()) readPart(*part, parts->key == "arms", who);
}

void Rig::addBone(const Node& name, rt::Bone bone, rt::Character& who) {
  enrol(bones_, name, rt::kMostBones);
  who.bones.push_back(bone);
}

void Rig::readLimb(const Node& definition, int index, rt::Character& who) {
  // One definition serves both sides and is written for the right: `from` at [10, 4] stays so for
  // handR and becomes {-10, 4} for handL.
  const float side = kLimbs[index].ends_with('L') ? -1 : 1;
  const auto sided = [&](const char* key) {
    const rt::Point point = readPoint(&definition.need(key));
    return rt::Point{point.x * side, point.y};
  };
  // Taken before `addBone` appends the tip, so this is the index that the tip is about to get.
  const int tip = who.bones.size();
  const float scale = numberOr(definition, "scale", 1);
  addBone(definition.named(std::string(kLimbs[index])),
          {.parent = bone(definition.need("frame")),
           .at = {},
           .scale = {scale * side, scale},
           .turn = {}},
          who);
  tips_[tip] = {side, numberOr(definition, "gain", 1)};
  who.limbs[index] = {.root = bone(definition.need("in")),
                      .tip = tip,
                      .from = sided("from"),
                      .pole = sided("pole"),
                      .length = definition.need("length").number(),
                      .width = definition.need("width").number(),
                      .inset = numberOr(definition, "inset", 0),
                      .curve = numberOr(definition, "curve", 0),
                      .forward = numberOr(definition, "forward", 0),
                      .colour = colour(definition.need("colour")),
                      .swivels = definition.find("swivels") != nullptr};
}

void Rig::readPart(const Node& definition, bool ofArms, rt::Character& who) {
  using Kind = rt::Part::Kind;
  const auto add = [&](Kind kind, int index, int bone = 0, int otherBone = 0) {
    who.parts.push_back({kind, index, bone, otherBone, ofArms});
  };
  if (const Node* limb = definition.find("limb")) {
    add(Kind::Limb, known(kLimbs, *limb, "limb"));
  } else if (const Node* root = definition.find("root")) {
    add(Kind::LimbRoot, known(kLimbs, *root, "limb"));
  } else if (const Node* held = definition.find("held")) {
    const auto between = definition.need("between").elements();
    add(Kind::Held, known(kHolds, *held, "hold"), bone(*between.at(0)), bone(*between.back()));
  } else {
    // Makes one part for each slot, in the order listed. A slot name used before gives its old
    // index, so several parts can share a slot.
    for (const Node* slot : definition.need("slots").elements())
      add(Kind::Slot, enrol(slots_, *slot, rt::kMostSlots), bone(definition.need("bone")));
  }
}

int Rig::findBone(std::string_view name) const { return indexOf(bones_, name); }
int Rig::findSlot(std::string_view name) const { return indexOf(slots_, name); }
int Rig::bone(const Node& name) const { return known(bones_, name, "bone"); }
int Rig::colour(const Node& name) { return enrol(colours_, name, rt::kMostColours); }

// The gain scales an offset but not the mark itself. With a gain of 2, [3, 1] gives {6, 2}, and
// [mark, 3, 1] for a mark at {10, 5} gives {16, 7}.
rt::Point Rig::place(const Node& value, float gain) const {
  const auto words = value.elements();
  if (words.size() == 2) return readPoint(&value) * gain;
  if (words.size() != 1 && words.size() != 3) value.fail("a place is a mark, or [mark, dx, dy]");
  const auto mark = marks_.find(words[0]->word());
  if (mark == marks_.end()) value.fail("there is no mark " + words[0]->text);
  if (words.size() == 1) return mark->second;
  return mark->second + rt::Point{words[1]->number(), words[2]->number()} * gain;
}

const Rig::Tip* Rig::tip(int bone) const {
  const auto found = tips_.find(bone);
  return found == tips_.end() ? nullptr : &found->second;
}

}  // namespace bake
