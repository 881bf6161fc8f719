/*
 * Walks the display tree from the root and marks the sheets behind the sprites that its objects
 * may come to show, reading all keys of a track and not just the current one. Plain objects name
 * sprites in their tracks, while actors lead through pieces and layers to theirs, and each path
 * ends in `sprite`. The result has one flag per sheet, in the order of `art.sheets`, as
 * `SheetCache::prefetch` takes it.
 */
#include "platform/sheets_on_stage.h"

#include "runtime/puppet/role.h"

namespace platform {
namespace {

class Collector {
 public:
  explicit Collector(const rt::Art& art) : art_(art), sheets_(art.sheets.size(), false) {}

  void add(const rt::DisplayObject& object) {
    if (const rt::Placement* placement = object.placement()) {
      if (placement->kind == rt::Placement::Kind::Actor)
        actor(art_.cast[placement->character], *placement);
      for (const rt::Track& track : placement->tracks)
        if (track.property == rt::Property::Sprite) chosen(track);
    }
    if (const auto* clip = dynamic_cast<const rt::Clip*>(&object))
      for (const auto& child : clip->children()) add(*child);
  }

  std::vector<bool> sheets() && { return std::move(sheets_); }

 private:
  void sprite(int index) {
    if (index >= 0 && std::size_t(index) < art_.sprites.size())
      sheets_[art_.sprites[index].sheet] = true;
  }

  // Keys that choose a sprite by their first number, less `offset`.
  void chosen(const rt::Track& track, int offset = 0) {
    // With an offset of 1, a key of 1 means sprite 0, and a key of 0 becomes -1, which `sprite`
    // passes over.
    for (const rt::Key& key : track.keys) sprite(int(key.numbers[0]) - offset);
  }

  // What it wears at home and blinking, and what its part and its motions put on it.
  void actor(const rt::Character& who, const rt::Placement& placement) {
    sprite(who.disc);
    sprite(who.bar);
    std::vector<bool> pieces(who.pieces.size(), false);
    const auto choose = [&](const rt::Track& track) {
      for (const rt::Key& key : track.keys)
        if (const int piece = int(key.numbers[0]); piece >= 0 && piece < std::ssize(pieces))
          pieces[piece] = true;
    };
    pieces[who.home] = pieces[who.blink] = true;
    for (const rt::Track& track : placement.tracks) {
      if (track.property != rt::Property::Acting) continue;
      const rt::Role::Field field = rt::Role::fieldNamed(track.name);
      // Both tests rest on the order of the enum: fields from Face to ShapeR choose pieces, and
      // those from HoldL to Hold choose sprites counted from one.
      if (field >= rt::Role::Face && field <= rt::Role::ShapeR) choose(track);
      if (field >= rt::Role::HoldL && field <= rt::Role::Hold) chosen(track, 1);
    }
    for (const rt::Motion& motion : who.motions)
      for (const rt::Channel& channel : motion.channels)
        if (channel.aspect >= rt::Channel::Aspect::Shape) choose(channel.track);
    // Pieces are gathered first and worn here, so one that many keys choose is looked through
    // once.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      if (!pieces[i]) continue;
      wear(who.pieces[i]);
      // Swaps are followed one step: if piece 2 swaps to 5, both are worn, but the swaps of 5
      // count only if 5 is chosen itself.
      for (const rt::Piece::Swap& swap : who.pieces[i].swaps) wear(who.pieces[swap.to]);
    }
  }

  void wear(const rt::Piece& piece) {
    for (const auto& [slot, layers] : piece.fillings)
      for (const rt::Layer& layer : layers) sprite(layer.sprite);
  }

  const rt::Art& art_;
  std::vector<bool> sheets_;
};

}  // namespace

std::vector<bool> sheetsOnStage(const rt::Stage& stage) {
  Collector collector(stage.art());
  collector.add(stage.root());
  return std::move(collector).sheets();
}

}  // namespace platform
