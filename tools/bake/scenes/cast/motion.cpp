/*
 * Reads a motion's definition into channels, each a track for one aspect of one bone. Fields
 * outside "keys" are set at frame 1 and then those under "keys" at their own frames, all by way of
 * set(), which finds or makes the channel. Unless the motion plays once, its tracks then get extra
 * keys that join the end to the start. Faces, garments and hand shapes are asked of the actor, so
 * reading a motion can add pieces to the character.
 */
#include "tools/bake/scenes/cast/motion.h"

#include "tools/bake/scenes/tracks.h"

namespace bake {
namespace {

using Aspect = rt::Channel::Aspect;

std::string otherSide(std::string name) {
  if (name.ends_with('L') || name.ends_with('R')) name.back() = name.back() == 'L' ? 'R' : 'L';
  return name;
}

class MotionReader {
 public:
  MotionReader(Actor& actor, bool mirrored) : actor_(actor), mirrored_(mirrored) {}

  // Gives its motion away at the end, so a reader serves for one definition only. The frame count
  // is settled first because the key ranges and the closing of the loop depend on it.
  rt::Motion read(const Node& definition) {
    if (const Node* frames = definition.find("frames"))
      motion_.frames = std::max(frames->integer(), 1);
    if (const Node* once = definition.find("once")) motion_.once = once->flag();
    if (const Node* ambient = definition.find("ambient")) motion_.ambient = ambient->flag();
    // An ease is handed inwards: Smooth, unless the motion names another, then the key, then the
    // bone's own map. The innermost one wins.
    const Moment first = easedBy(definition, {{1, 1}, rt::Ease::Smooth});

    // These words are not bones. A new setting has to be listed here too, or readField() will look
    // for a bone of that name.
    constexpr std::string_view kMakeUp[] = {"frames", "once", "ambient", "still", "with", "keys"};
    for (const Node& field : definition.fields())
      if (!std::ranges::count(kMakeUp, field.key)) readField(field, first);
    if (const Node* keys = definition.find("keys")) {
      rt::ClipClass timeline;
      // The extra frame lets a key stand on the start of the next round, such as 25 in a motion of
      // 24 frames. closeLoop() leaves such a track as it is.
      timeline.frames = motion_.frames + 1;
      for (const Node& key : keys->fields())
        for (const Node& field : key.fields())
          readField(field, easedBy(key, {readRange(key.key, key, timeline), first.ease}));
    }
    if (!motion_.once)
      for (rt::Channel& channel : motion_.channels) closeLoop(channel.track);
    return std::move(motion_);
  }

 private:
  struct Moment {
    rt::FrameRange frames;
    rt::Ease ease;
  };

  static Moment easedBy(const Node& map, Moment moment) {
    if (const Node* ease = map.find("ease")) moment.ease = readEase(*ease);
    return moment;
  }

  void readField(const Node& field, const Moment& moment) {
    if (field.key == "ease") return;
    if (field.key == "face") return set(Aspect::Face, 0, {float(actor_.face(field))}, moment);
    if (field.key == "wear") return set(Aspect::Wear, 0, {float(actor_.garment(field))}, moment);
    if (field.key == "look") {
      const auto look = field.numbers(2, 2);
      return set(Aspect::Look, 0, {mirrored_ ? -look[0] : look[0], look[1]}, moment);
    }
    for (const std::string& name : eachSide(field.key)) {
      const int bone = actor_.rig().bone(field.named(mirrored_ ? otherSide(name) : name));
      // A bare value is short for "at", which only limbs accept.
      if (field.kind != Node::Map)
        readAspect("at", field, bone, moment);
      else
        for (const Node& aspect : field.fields())
          if (aspect.key != "ease") readAspect(aspect.key, aspect, bone, easedBy(field, moment));
    }
  }

  void readAspect(const std::string& name, const Node& value, int bone, const Moment& moment) {
    // Null for a bone that is not a limb's, which then refuses "at", "bend" and "shape". For a
    // limb with side -1 an x of 10 is stored as -10; mirrored, the same field goes to the limb of
    // side 1 and is stored as 10.
    const Rig::Tip* tip = actor_.rig().tip(bone);
    // A limb's x and angle count outwards, so taking the other limb has mirrored them already.
    const float sign = tip ? tip->side : mirrored_ ? -1 : 1;
    if (name == "move" || (name == "at" && tip)) {
      const rt::Point point = actor_.rig().place(value, tip ? tip->gain : 1);
      set(name == "at" ? Aspect::Aim : Aspect::Move, bone, {point.x * sign, point.y}, moment);
    } else if (name == "rot") {
      set(Aspect::Rot, bone, {value.number() * sign}, moment);
    } else if (name == "scale") {
      // A single number serves both directions, being front and back at once. Growth is stored
      // less one, so 1.2 becomes 0.2 and 0 means no change.
      const auto scale = value.numbers(1, 2);
      set(Aspect::Grow, bone, {scale.front() - 1, scale.back() - 1}, moment);
    } else if (name == "bend" && tip) {
      set(Aspect::Bend, bone, {value.number()}, moment);
    } else if (name == "shape" && tip) {
      const int shape = actor_.shape(value, sign < 0 ? rt::kHandL : rt::kHandR);
      set(Aspect::Shape, bone, {float(shape)}, moment);
    } else {
      value.fail("this bone has no field " + name);
    }
  }

  void set(Aspect aspect, int bone, const rt::Numbers& numbers, const Moment& moment) {
    auto& channels = motion_.channels;
    auto channel = std::ranges::find_if(
        channels, [&](auto& other) { return other.aspect == aspect && other.bone == bone; });
    if (channel == channels.end()) channel = channels.insert(channel, {aspect, bone, {}});
    rt::Key key;
    key.numbers = numbers;
    // A range gets the same key at both ends, so the value holds in between.
    for (const int frame : {moment.frames.first, moment.frames.last})
      setKey(channel->track, key, frame, moment.ease);
  }

  // The last key leads on to the first of the next round.
  void closeLoop(rt::Track& track) const {
    // Copies, because setKey() changes the vector they come from.
    const rt::Key first = track.keys.front(), last = track.keys.back();
    if (track.keys.size() == 1 || last.frame > motion_.frames) return;
    // With 24 frames and keys at 5 and 20, the first is repeated at 29 and the last at -4. Frames
    // 21 to 24 and 1 to 4 then lie on one path from the last key to the first.
    setKey(track, first, first.frame + motion_.frames, first.ease);
    if (first.frame > 1) setKey(track, last, last.frame - motion_.frames, last.ease);
  }

  Actor& actor_;
  bool mirrored_;
  rt::Motion motion_;
};

}  // namespace

// Actor uses this as well, for the slots of a piece. Other names pass through unchanged and are
// checked where they are looked up.
std::vector<std::string> eachSide(const std::string& name) {
  if (name == "hands") return {"handL", "handR"};
  if (name == "feet") return {"footL", "footR"};
  return {name};
}

rt::Motion readMotion(const Node& definition, Actor& actor, bool mirrored) {
  return MotionReader(actor, mirrored).read(definition);
}

}  // namespace bake
