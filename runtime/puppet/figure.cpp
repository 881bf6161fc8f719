/*
 * Turns a skeleton and a choice of pieces into sprites on a draw list. Pieces must be put on
 * first, since they fill the slots and colours that painting reads. Each paint call then walks the
 * character's parts in their stored order, which decides what covers what, and skips those of the
 * other half, arms or body. Slots are drawn in the frame of a bone, limbs as discs and bars along
 * the three points of the skeleton's chain.
 */
#include "runtime/puppet/figure.h"

namespace rt {
namespace {

constexpr Color kInk{0x4a / 255.f, 0x2b / 255.f, 0x27 / 255.f};
constexpr float kOutline = 1.6f;
constexpr float kRounding = 0.28f;  // of each half of a limb, cut off at the joint
// The size of the drawings limb_disc and limb_bar.
constexpr float kDrawnWidth = 12, kDrawnLength = 16;

Matrix discAt(Point centre, float width) {
  return Matrix::place(centre, 0, width / kDrawnWidth, width / kDrawnWidth);
}

Matrix barBetween(Point from, Point to, float width) {
  const Point along = (to - from) * (1 / kDrawnLength);
  // The length is divided out again so that only the width sets the thickness: 32 long and 6 wide
  // gives `along` a length of 2, a thickness of 0.25 and a cross axis of 0.5, and 12 * 0.5 is 6.
  // The floor keeps two equal points from dividing by zero.
  const float thickness = width / kDrawnWidth / std::max(std::hypot(along.x, along.y), 0.001f);
  return {along.x, along.y, -along.y * thickness, along.x * thickness, from.x, from.y};
}

}  // namespace

void Figure::putOn(int piece) {
  for (const auto& [slot, layers] : who_.pieces[piece].fillings) slots_[slot] = &layers;
  for (const auto& [colour, value] : who_.pieces[piece].dyes) colours_[colour] = value;
}

void Figure::paint(DrawList& list, const Brush& brush, bool arms) const {
  for (const Part& part : who_.parts) {
    if (part.ofArms != arms) continue;
    switch (part.kind) {
      case Part::Kind::Slot: paintSlot(list, brush, part); break;
      case Part::Kind::Limb:
      case Part::Kind::LimbRoot: paintLimb(list, brush, part); break;
      case Part::Kind::Held: paintHeld(list, brush, part); break;
    }
  }
}

void Figure::paintSlot(DrawList& list, const Brush& brush, const Part& part) const {
  const Matrix& bone = skeleton_.bone(part.bone);
  // A bone shrunk to nothing has no inverse and shows nothing.
  if (!slots_[part.index] || !bone.invertible()) return;
  const Brush placed = brush.moved(bone);
  // A negative colour leaves the sprite untinted. Colours are looked up only now, so a piece put
  // on later can still dye an earlier one's layers.
  for (const auto& [sprite, colour] : *slots_[part.index])
    list.push_back({sprite, colour < 0 ? placed : placed.tinted(colours_[colour])});
}

// The whole outline goes down before any of the colour, so no line crosses the joint. The outline
// of the root is a part of its own, behind the body, so that a shoulder runs into the trunk.
void Figure::paintLimb(DrawList& list, const Brush& brush, const Part& part) const {
  const Limb& limb = who_.limbs[part.index];
  const auto [root, middle, end] = skeleton_.chain(part.index);
  // The chain's points are relative to the parent of the limb's tip, not to the tip itself.
  const Brush framed = brush.moved(skeleton_.bone(who_.bones[limb.tip].parent));
  const Brush ink = framed.tinted(kInk), cloth = framed.tinted(colours_[limb.colour]);
  const float outer = limb.width + 2 * kOutline;
  if (part.kind == Part::Kind::LimbRoot)
    return list.push_back({who_.disc, ink.moved(discAt(root, outer))});

  // The corner is replaced by a short cut across it: with the root 10 away from the middle, the
  // first bar stops 2.8 short of the joint.
  const Point path[] = {root, middle + (root - middle) * kRounding,
                        middle + (end - middle) * kRounding, end};
  const auto stroke = [&](const Brush& with, float width) {
    // The disc at the root is left out here, because its ink belongs to the LimbRoot part.
    for (std::size_t i = 1; i < std::size(path); ++i) {
      list.push_back({who_.bar, with.moved(barBetween(path[i - 1], path[i], width))});
      list.push_back({who_.disc, with.moved(discAt(path[i], width))});
    }
  };
  stroke(ink, outer);
  list.push_back({who_.disc, cloth.moved(discAt(root, limb.width))});
  stroke(cloth, limb.width);
}

void Figure::paintHeld(DrawList& list, const Brush& brush, const Part& part) const {
  const auto& [sprite, grip] = held_[part.index];
  if (sprite < 0) return;
  // Only the origins of the two bones count, so a held thing does not turn or grow with them.
  const Point at =
      (skeleton_.bone(part.bone) * Point{} + skeleton_.bone(part.otherBone) * Point{}) * 0.5f;
  list.push_back({sprite, brush.moved(Matrix::place(at) * grip)});
}

}  // namespace rt
