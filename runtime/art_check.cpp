// A damaged pack must fail on loading, not when an index of it is followed.

#include <stdexcept>

#include "runtime/art.h"
#include "runtime/puppet/role.h"

namespace rt {
namespace {

void require(bool fine, const std::string& what) {
  if (!fine) throw std::out_of_range(what);
}

bool within(int index, std::size_t size) { return index >= 0 && std::size_t(index) < size; }

template <class Enum>
bool upTo(Enum value, Enum last) {
  return value <= last;
}

// A key's first number, for the tracks whose keys choose something from a list.
void requireChoices(const Track& track, std::size_t count, int offset, const std::string& what) {
  for (const Key& key : track.keys)
    require(within(int(key.numbers[0]) - offset, count) || int(key.numbers[0]) - offset == -1,
            what);
}

void checkTrack(const Track& track, const std::string& where) {
  require(upTo(track.property, Property::Acting), where + " has a track of no kind");
  require(!track.keys.empty(), where + " has a track without keys");
  for (const Key& key : track.keys) require(upTo(key.ease, Ease::Jump), where + " eases oddly");
}

void checkCharacter(const Art& art, const Character& who) {
  const std::string& name = who.name;
  const auto bone = [&](int index) { require(within(index, who.bones.size()), name + "'s bones"); };
  const auto piece = [&](int index) {
    require(within(index, who.pieces.size()), name + "'s pieces");
  };
  const auto sprite = [&](int index) {
    require(within(index, art.sprites.size()), name + "'s sprites");
  };
  const auto act = [&](int index) { require(within(index, who.acts.size()), name + "'s acts"); };

  require(who.bones.size() <= kMostBones && !who.pieces.empty() && !who.acts.empty(),
          name + "'s lists");
  for (std::size_t i = 0; i < who.bones.size(); ++i)
    require(who.bones[i].parent < int(i) && who.bones[i].parent >= -1, name + "'s skeleton");
  for (const Limb& limb : who.limbs) {
    bone(limb.root);
    bone(limb.tip);
    require(who.bones[limb.tip].parent >= 0, name + "'s limbs");
    require(within(limb.colour, kMostColours), name + "'s colours");
  }
  for (const Part& part : who.parts) {
    require(upTo(part.kind, Part::Kind::Held), name + " has a part of no kind");
    bone(part.bone);
    bone(part.otherBone);
    const int count = part.kind == Part::Kind::Slot   ? kMostSlots
                      : part.kind == Part::Kind::Held ? int(kHoldCount)
                                                      : int(kLimbCount);
    require(within(part.index, count), name + "'s parts");
  }
  for (const Piece& each : who.pieces) {
    for (const auto& [slot, layers] : each.fillings) {
      require(within(slot, kMostSlots), name + "'s slots");
      for (const Layer& layer : layers) {
        sprite(layer.sprite);
        require(layer.colour < kMostColours && layer.colour >= -1, name + "'s colours");
      }
    }
    for (const Piece::Dye& dye : each.dyes)
      require(within(dye.colour, kMostColours), name + "'s colours");
  }
  for (const Motion& motion : who.motions) {
    require(motion.frames > 0, name + "'s motions");
    for (const Channel& channel : motion.channels) {
      using enum Channel::Aspect;
      require(upTo(channel.aspect, Wear), name + " has a motion of no kind");
      bone(channel.bone);
      checkTrack(channel.track, name);
      if (channel.aspect >= Shape) requireChoices(channel.track, who.pieces.size(), 0, name);
    }
  }
  for (const Act& each : who.acts)
    for (const int motion : each.motions)
      require(within(motion, who.motions.size()), name + "'s motions");
  bone(who.body);
  bone(who.head);
  piece(who.home);
  piece(who.blink);
  act(who.stance);
  act(who.alive);
  sprite(who.disc);
  sprite(who.bar);
}

void checkActor(const Art& art, const Placement& placement, const std::string& where) {
  require(within(placement.character, art.cast.size()), where + " plays nobody");
  const Character& who = art.cast[placement.character];
  for (const Track& track : placement.tracks) {
    if (track.property != Property::Acting) continue;
    const Role::Field field = Role::fieldNamed(track.name);
    if (field == Role::Do) requireChoices(track, who.acts.size(), 0, where);
    if (field >= Role::Face && field <= Role::ShapeR)
      requireChoices(track, who.pieces.size(), 0, where);
    if (field >= Role::HoldL && field <= Role::Hold)
      requireChoices(track, art.sprites.size(), 1, where);
  }
}

void checkPlacement(const Art& art, const Placement& placement, const std::string& where) {
  using Kind = Placement::Kind;
  require(upTo(placement.kind, Kind::Clip), where + " is of no kind");
  require(upTo(placement.clock, Placement::Clock::Once), where + " keeps no time");
  require(placement.clock != Placement::Clock::Loop || placement.loop > 0, where + " loops");
  for (const Track& track : placement.tracks) {
    checkTrack(track, where);
    if (track.property == Property::Sprite)
      requireChoices(track, art.sprites.size(), 0, where + " draws nothing");
  }
  if (placement.kind == Kind::Clip)
    require(within(placement.clip, art.clips.size()), where + " holds no clip");
  if (placement.kind == Kind::Actor) checkActor(art, placement, where);
}

}  // namespace

void Art::check() const {
  for (const Sheet& sheet : sheets)
    require(sheet.width >= 0 && sheet.height >= 0, sheet.file + " has no size");
  for (const Sprite& sprite : sprites) {
    require(within(sprite.sheet, sheets.size()), sprite.name + " lies on no sheet");
    const Sheet& sheet = sheets[sprite.sheet];
    const Rect& on = sprite.pixels;
    require(on.x >= 0 && on.y >= 0 && on.w >= 0 && on.h >= 0 && on.right() <= sheet.width &&
                on.bottom() <= sheet.height,
            sprite.name + " lies off its sheet");
  }
  for (const Character& who : cast) checkCharacter(*this, who);
  for (const ClipClass& clip : clips) {
    require(clip.frames > 0, clip.name + " has no frames");
    for (const Label& label : clip.labels)
      require(label.frame >= 1 && label.frame <= clip.frames, clip.name + "'s labels");
    for (const Placement& placement : clip.placements)
      checkPlacement(*this, placement, clip.name + "'s " + placement.name);
  }
}

}  // namespace rt
