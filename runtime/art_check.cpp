// A damaged pack must fail on loading, not when an index of it is followed.

#include <stdexcept>

#include "runtime/art.h"
#include "runtime/puppet/role.h"

namespace rt {
namespace {

// The loader says only that the pack is damaged, so checking builds no messages: it must cost
// little at every start.
void require(bool fine, const char* what) {
  // An out_of_range is a logic_error, which loadPack catches and turns into its own message that
  // the file is damaged.
  if (!fine) throw std::out_of_range(what);
}

// The sign is tested before the cast, which would turn -1 into a huge number.
bool within(int index, std::size_t size) { return index >= 0 && std::size_t(index) < size; }

// Callers name the last enumerator, so one added after it is refused until the call names the new
// one.
template <class Enum>
bool upTo(Enum value, Enum last) {
  return value <= last;
}

// For the tracks whose keys choose from a list by their first number, less `offset`; -1 is none.
void requireChoices(const Track& track, std::size_t count, int offset = 0) {
  for (const Key& key : track.keys) {
    // With offset 1, a key of 0 becomes -1, which is none, and a key of 5 becomes index 4.
    const int choice = int(key.numbers[0]) - offset;
    require(choice == -1 || within(choice, count), "a choice");
  }
}

void checkTrack(const Track& track) {
  require(upTo(track.property, Property::Acting), "a track's kind");
  require(!track.keys.empty(), "a track's keys");
  for (const Key& key : track.keys) require(upTo(key.ease, Ease::Jump), "an easing");
}

// Follows every index that the character holds into its own lists or the art's sprites. The order
// matters: an index is checked before it is used to reach anything else.
void checkCharacter(const Art& art, const Character& who) {
  const auto bone = [&](int index) { require(within(index, who.bones.size()), "a bone"); };
  const auto piece = [&](int index) { require(within(index, who.pieces.size()), "a piece"); };
  const auto act = [&](int index) { require(within(index, who.acts.size()), "an act"); };
  const auto sprite = [&](int index) { require(within(index, art.sprites.size()), "a sprite"); };
  const auto colour = [](int index) { require(within(index, kMostColours), "a colour"); };

  require(who.bones.size() <= kMostBones && !who.pieces.empty() && !who.acts.empty(), "lists");
  // A parent must come before its child: bone 0 can only have -1, bone 3 can have -1 to 2. This
  // rules out cycles, so each chain of parents ends.
  for (std::size_t i = 0; i < who.bones.size(); ++i)
    require(who.bones[i].parent >= -1 && who.bones[i].parent < int(i), "a skeleton");
  for (const Limb& limb : who.limbs) {
    bone(limb.root);
    bone(limb.tip);
    // Indexing by the tip is allowed only because bone() has just checked it. A limb needs a tip
    // that hangs from another bone.
    require(who.bones[limb.tip].parent >= 0, "a limb");
    colour(limb.colour);
  }
  for (const Part& part : who.parts) {
    require(upTo(part.kind, Part::Kind::Held), "a part's kind");
    bone(part.bone);
    bone(part.otherBone);
    // What `index` counts depends on the kind: slots, held things or, for the remaining kinds,
    // limbs. Each has its own limit.
    const int count = part.kind == Part::Kind::Slot   ? kMostSlots
                      : part.kind == Part::Kind::Held ? int(kHoldCount)
                                                      : int(kLimbCount);
    require(within(part.index, count), "a part");
  }
  for (const Piece& each : who.pieces) {
    for (const auto& [slot, layers] : each.fillings) {
      require(within(slot, kMostSlots), "a slot");
      for (const Layer& layer : layers) {
        sprite(layer.sprite);
        // Here -1 is a legal value for a layer without a colour index, unlike the colours of limbs
        // and dyes.
        if (layer.colour != -1) colour(layer.colour);
      }
    }
    for (const Piece::Dye& dye : each.dyes) colour(dye.colour);
  }
  for (const Motion& motion : who.motions) {
    require(motion.frames > 0, "a motion's length");
    for (const Channel& channel : motion.channels) {
      using enum Channel::Aspect;
      require(upTo(channel.aspect, Wear), "a motion's kind");
      bone(channel.bone);
      checkTrack(channel.track);
      // Relies on the order of the enumerators: the aspects from Shape up to Wear, the last one
      // allowed above, have keys that choose a piece. A new aspect with other keys must stand
      // before Shape.
      if (channel.aspect >= Shape) requireChoices(channel.track, who.pieces.size());
    }
  }
  for (const Act& each : who.acts)
    for (const int motion : each.motions) require(within(motion, who.motions.size()), "a motion");
  bone(who.body);
  bone(who.head);
  piece(who.home);
  piece(who.blink);
  act(who.stance);
  act(who.alive);
  sprite(who.disc);
  sprite(who.bar);
}

void checkActor(const Art& art, const Placement& placement) {
  // Must come before the next line, which follows this index into the cast.
  require(within(placement.character, art.cast.size()), "a character");
  const Character& who = art.cast[placement.character];
  for (const Track& track : placement.tracks) {
    // Only acting tracks are named after a field of the role; checkPlacement has already looked at
    // the general form of all the tracks.
    if (track.property != Property::Acting) continue;
    const Role::Field field = Role::fieldNamed(track.name);
    if (field == Role::Do) requireChoices(track, who.acts.size());
    // Both range tests rely on the order of Role's fields, so a field inserted between these ends
    // is checked as a piece or a sprite too.
    if (field >= Role::Face && field <= Role::ShapeR) requireChoices(track, who.pieces.size());
    // Held sprites are numbered from 1 in the keys, so that 0 can mean an empty hand.
    if (field >= Role::HoldL && field <= Role::Hold) requireChoices(track, art.sprites.size(), 1);
  }
}

void checkPlacement(const Art& art, const Placement& placement) {
  using Kind = Placement::Kind;
  require(upTo(placement.kind, Kind::Clip), "a placement's kind");
  require(upTo(placement.clock, Placement::Clock::Once), "a clock");
  // Placement::time() takes a remainder by `loop`, so zero would crash there. The other clocks do
  // not use it and may leave it at 0.
  require(placement.clock != Placement::Clock::Loop || placement.loop > 0, "a loop");
  for (const Track& track : placement.tracks) {
    checkTrack(track);
    if (track.property == Property::Sprite) requireChoices(track, art.sprites.size());
  }
  // Placements of other kinds keep the default of -1, so the index is checked for clips alone.
  if (placement.kind == Kind::Clip) require(within(placement.clip, art.clips.size()), "a clip");
  if (placement.kind == Kind::Actor) checkActor(art, placement);
}

}  // namespace

// Sheets come first, then the sprites that point at them, then the characters and clips that point
// at sprites. The first failure throws and ends the check.
void Art::check() const {
  for (const Sheet& sheet : sheets) require(sheet.width >= 0 && sheet.height >= 0, "a sheet");
  for (const Sprite& sprite : sprites) {
    require(within(sprite.sheet, sheets.size()), "a sprite's sheet");
    const Sheet& sheet = sheets[sprite.sheet];
    const Rect& on = sprite.pixels;
    // The sprite must lie wholly on its sheet. On a sheet 100 wide, x 90 with w 10 passes and w 11
    // fails; an empty rectangle is allowed.
    require(on.x >= 0 && on.y >= 0 && on.w >= 0 && on.h >= 0 && on.right() <= sheet.width &&
                on.bottom() <= sheet.height,
            "a sprite's pixels");
  }
  for (const Character& who : cast) checkCharacter(*this, who);
  for (const ClipClass& clip : clips) {
    require(clip.frames > 0, "a clip's length");
    // Frames count from 1. That also keeps ClipClass::frameOf() unambiguous, since its 0 means
    // that there is no such label.
    for (const Label& label : clip.labels)
      require(label.frame >= 1 && label.frame <= clip.frames, "a label");
    for (const Placement& placement : clip.placements) checkPlacement(*this, placement);
  }
}

}  // namespace rt
