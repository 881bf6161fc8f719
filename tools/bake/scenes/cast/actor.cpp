/*
 * Builds one character of the art and hands out indices of its pieces and acts as scenes ask for
 * them. A request for a named part finds its definition in the repertoire, turns it into runtime
 * data on first use and notes the index in learnt_ under a text key, so a repeat gets the same
 * index. The character is reached by its index in the cast, so the cast must not be reordered
 * while actors are in use.
 */
#include "tools/bake/scenes/cast/actor.h"

#include "runtime/puppet/role.h"
#include "tools/bake/scenes/cast/motion.h"
#include "tools/bake/scenes/tracks.h"

namespace bake {
namespace {

using rt::Role;

// What `learnt_` holds for a piece while it is being read.
constexpr int kBeingRead = -1;

// Gives an index, not a reference, because a later character may make the cast vector move its
// elements. The empty first piece takes index 0, which leaves 0 free to mean no piece in a key.
int enlist(rt::Art& art, const std::string& name) {
  rt::Character& who = art.cast.emplace_back();
  who.name = name;
  who.pieces.emplace_back();
  return art.cast.size() - 1;
}

bool says(const Node& field, std::string_view word) {
  return field.kind == Node::Scalar && field.text == word;
}

// Overwrites the defaults from the front and leaves the rest: a lone 5 over 0, 0, 0, 1 gives 5, 0,
// 0, 1. No caller may allow more numbers than rt::Numbers holds.
rt::Numbers readNumbers(const Node& field, std::size_t least, std::size_t most,
                        rt::Numbers defaults = {}) {
  std::ranges::copy(field.numbers(least, most), defaults.begin());
  return defaults;
}

Role::Half readHalf(const Node& field) {
  if (says(field, "body")) return Role::BodyOnly;
  if (says(field, "arms")) return Role::ArmsOnly;
  if (!says(field, "whole")) field.fail("only is body, arms or whole");
  return Role::Whole;
}

}  // namespace

// The order of the members in the header matters here. Looking up the rig uses both build_ and the
// cast entry made by enlist(), so those two must be initialised before rig_.
Actor::Actor(rt::Art& art, const Repertoire& repertoire, const Node& definition)
    : art_(art),
      repertoire_(repertoire),
      build_(definition.need("rig").word()),
      index_(enlist(art, definition.key)),
      rig_(need("rigs", definition.need("rig")), definition, character()) {
  const Names names{art, definition.folder};
  rt::Character& who = character();
  who.disc = names.sprite(definition.named("limb_disc"));
  who.bar = names.sprite(definition.named("limb_bar"));
  who.home = garment(definition.named("home"));
  who.blink = face(definition.named("blink"));
  // The index is not kept, but the call must stay ahead of the other two: the first act asked for
  // takes the first place in the character's acts.
  act(definition.named("idle"));
  who.stance = act(definition.named("stance"));
  who.alive = act(definition.named("alive"));
}

// Values are shifted so that zeros mean the usual state. A tempo of 1 is stored as 0 and one of
// 1.5 as 0.5, while a held sprite is stored as its index plus one, which leaves 0 for an empty
// hand.
rt::Key Actor::readField(const Node& field, const Names& names) {
  rt::Key key;
  rt::Numbers& v = key.numbers;
  switch (const Role::Field which = Role::fieldNamed(field.key)) {
    case Role::Do: v[0] = act(field); break;
    case Role::Tempo: v[0] = field.number() - 1; break;
    case Role::Face: v[0] = says(field, "auto") ? 0 : face(field); break;
    case Role::Wear: v[0] = outfit(field); break;
    case Role::ShapeL:
    // The difference is 0 for the left hand, and shape() compares it with rt::kHandL; anything
    // else counts as the right.
    case Role::ShapeR: v[0] = says(field, "auto") ? 0 : shape(field, which - Role::ShapeL); break;
    case Role::OnHead:
    case Role::OnFace:
    case Role::OnBody:
    case Role::Shadow: {
      // A shadow that is switched on needs no piece and keeps 0. One switched off gets a piece
      // whose shadow slot is filled with no layers, made from the empty node below.
      if (which == Role::Shadow && field.flag()) break;
      rt::Piece piece;
      fill(piece, field.named(field.key), which == Role::Shadow ? Node{} : field, names.folder);
      v[0] = add(std::move(piece));
      break;
    }
    case Role::Lean:
    case Role::Tilt: v[0] = field.number(); break;
    case Role::Look:
    case Role::Bob: v = readNumbers(field, 2, 2); break;
    case Role::HandL:
    case Role::HandR:
    case Role::FootL:
    case Role::FootR:
      // The third number tells a limb sent to 0, 0 from a free one: a place of 12, 30 is stored as
      // 12, 30, 1, and a free limb as zeros.
      if (!says(field, "free")) v = readNumbers(field, 2, 2, {0, 0, 1});
      break;
    case Role::HoldL:
    case Role::HoldR:
    case Role::Hold: v[0] = names.sprite(field) + 1; break;
    case Role::GripL:
    case Role::GripR:
    case Role::Grip:
      v = readNumbers(field, 1, 4, {0, 0, 0, 1});
      v[3] -= 1;
      break;
    case Role::Behind:
      // The 1 marks that a number was given, so that 0 differs from none.
      if (!says(field, "none")) v = {field.number(), 1};
      break;
    case Role::Only: v[0] = readHalf(field); break;
    case Role::kFieldCount: field.fail("an actor has no field " + field.key);
  }
  return key;
}

// Tries the narrowest name first. For "hat", a character "mum" of build "tall" gets "hat.mum" if
// there is one, else "hat.tall", else "hat".
const Node* Actor::find(const std::string& section, const std::string& name) const {
  const auto& definitions = repertoire_.at(section);
  for (const std::string& key : {name + "." + art_.cast[index_].name, name + "." + build_, name})
    if (const auto found = definitions.find(key); found != definitions.end()) return &found->second;
  return nullptr;
}

const Node& Actor::need(const std::string& section, const Node& name) const {
  const Node* definition = find(section, name.word());
  if (!definition) name.fail(art_.cast[index_].name + " has no " + name.text + " in " + section);
  return *definition;
}

int Actor::add(rt::Piece piece) {
  character().pieces.push_back(std::move(piece));
  return character().pieces.size() - 1;
}

// The kBeingRead mark is set before the definition is read, so a piece that reaches itself through
// "with" or "talks" is refused instead of recursing for ever. The entry stays valid while nested
// calls add to learnt_, because std::map does not move its elements. If reading throws, the mark
// remains and later requests for the piece fail too.
int Actor::piece(const std::string& section, const Node& name) {
  const Node& definition = need(section, name);
  const auto [entry, isNew] = learnt_.emplace(section + " " + name.text, kBeingRead);
  if (!isNew && entry->second == kBeingRead)
    name.fail("the piece " + name.text + " cannot be made");
  if (!isNew) return entry->second;

  rt::Piece piece;
  // Taken in first wherever it is written, so the piece's own fillings and dyes follow those of
  // the outfit.
  if (const Node* under = definition.find("with")) addOutfit(piece, *under);
  for (const Node& field : definition.fields()) {
    if (field.key == "blinks") {
      piece.blinks = field.flag();
    } else if (field.key == "talks") {
      for (const Node& mouth : field.fields())
        piece.swaps.push_back({garment(mouth.named(mouth.key)), garment(mouth)});
    } else if (field.key == "colours") {
      for (const Node& colour : field.fields()) {
        const rt::Numbers v = readColour(colour);
        piece.dyes.push_back({rig_.colour(colour.named(colour.key)), {v[0], v[1], v[2]}});
      }
    } else if (field.key != "with") {
      for (const std::string& slot : eachSide(field.key))
        fill(piece, field.named(slot), field, definition.folder);
    }
  }
  return entry->second = add(std::move(piece));
}

// Needs no kBeingRead mark, since nothing that addOutfit() calls leads back here.
int Actor::outfit(const Node& names) {
  const auto [entry, isNew] = learnt_.emplace("outfit " + names.words(), 0);
  if (!isNew) return entry->second;
  rt::Piece whole;
  addOutfit(whole, names);
  return entry->second = add(std::move(whole));
}

// Takes over fillings and dyes, but not blinks or swaps. The piece must not lie in the character's
// own vector, because garment() may add to that and move its elements; for the same reason next is
// looked up only after the call.
void Actor::addOutfit(rt::Piece& piece, const Node& names) {
  for (const Node* name : names.elements()) {
    const int index = garment(*name);
    const rt::Piece& next = character().pieces[index];
    piece.fillings.insert(piece.fillings.end(), next.fillings.begin(), next.fillings.end());
    piece.dyes.insert(piece.dyes.end(), next.dyes.begin(), next.dyes.end());
  }
}

// The key includes the slot, because a filling names its slot and the same drawings therefore need
// one piece for each hand.
int Actor::shape(const Node& name, int limb) {
  const std::string slot = limb == rt::kHandL ? "handL" : "handR";
  const Node& drawings = need("shapes", name);
  const auto [entry, isNew] = learnt_.emplace(slot + " " + name.text, 0);
  if (!isNew) return entry->second;
  rt::Piece piece;
  fill(piece, name.named(slot), drawings, drawings.folder);
  return entry->second = add(std::move(piece));
}

// A layer is either a bare sprite, with -1 for no tint, or a map with "draw" and "tint". Layers
// without a sprite are dropped, yet the filling is added even when none are left, as readField()
// needs for a shadow switched off.
void Actor::fill(rt::Piece& piece, const Node& slot, const Node& drawings,
                 const std::string& folder) {
  rt::Piece::Filling filling{rig_.findSlot(slot.text), {}};
  if (filling.slot < 0) slot.fail(character().name + " has no slot " + slot.text);
  for (const Node* layer : drawings.elements()) {
    const bool tinted = layer->kind == Node::Map;
    const int sprite = Names{art_, folder}.sprite(tinted ? layer->need("draw") : *layer);
    if (sprite >= 0)
      filling.layers.push_back({sprite, tinted ? rig_.colour(layer->need("tint")) : -1});
  }
  piece.fillings.push_back(std::move(filling));
}

int Actor::act(const Node& names) {
  const auto [entry, isNew] = learnt_.emplace("act " + names.words(), 0);
  if (!isNew) return entry->second;
  rt::Act act;
  for (const Node* name : names.elements()) addMotion(act, *name, false, 0);
  character().acts.push_back(std::move(act));
  return entry->second = character().acts.size() - 1;
}

// A name ending in L that has no motion of its own is taken as the mirror of the name without it,
// so "waveL" plays "wave" mirrored. The flag is flipped, not set: a mirrored motion that takes in
// "waveL" gets "wave" as written.
void Actor::addMotion(rt::Act& act, const Node& name, bool mirrored, int depth) {
  // Stops a ring of motions. Steps from an L name to its stem count as well as those through
  // "with".
  constexpr int kDeepest = 8;
  if (depth > kDeepest) name.fail("the motion " + name.text + " takes itself in");
  if (const std::string stem = name.word().substr(0, name.text.size() - 1);
      !find("motions", name.text) && name.text.ends_with('L') && find("motions", stem))
    return addMotion(act, name.named(stem), !mirrored, depth + 1);

  const Node& definition = need("motions", name);
  if (const Node* under = definition.find("with"))
    for (const Node* other : under->elements()) addMotion(act, *other, mirrored, depth + 1);
  // Read after the motions taken in, so this definition's own word overrides theirs.
  if (const Node* still = definition.find("still")) act.breathes = !still->flag();

  const std::string key = (mirrored ? "mirrored " : "motion ") + name.text;
  // The plain and the mirrored form are kept as separate motions. The index is noted only after
  // reading has succeeded, so a failed motion is tried again when next asked for.
  if (!learnt_.contains(key)) {
    rt::Motion motion = readMotion(definition, *this, mirrored);
    learnt_[key] = character().motions.size();
    character().motions.push_back(std::move(motion));
  }
  // Two motions may take in the same one, which must not count double.
  std::erase(act.motions, learnt_[key]);
  // A motion met again moves to the end: taking in 3 when the act has 3, 5 leaves 5, 3.
  act.motions.push_back(learnt_[key]);
}

}  // namespace bake
