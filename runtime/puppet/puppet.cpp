/*
 * Poses a character afresh from its age and its role's tracks whenever it is painted or measured.
 * Following the keys only records the time, the act and when that act began; `pose` then layers
 * the motions, the scene's wishes and any easing, and painting builds a skeleton from the result,
 * dresses a figure and draws it. When the act changes, or another puppet of the same character
 * takes over, the old pose is kept and blended out over a few frames.
 */
#include "runtime/puppet/puppet.h"

#include "runtime/clip.h"
#include "runtime/puppet/figure.h"
#include "runtime/stage.h"

namespace rt {
namespace {

constexpr int kEaseFrames = 5;
constexpr float kSameSpot = 12;  // a puppet that moves further than this at once has been cut to
constexpr int kLagFrames = 2;
constexpr int kOutOfStep = 37;  // frames between one character's breath and the next one's

// Uneven gaps and one double blink, so that it does not look like clockwork.
bool isBlinking(int life) {
  constexpr int kRound = 390, kStarts[] = {61, 172, 181, 296}, kLength = 4;
  // The starts at 172 and 181 make the double blink. A life of 451 falls on frame 61 of its round,
  // so the eyes are shut until 454.
  return std::ranges::any_of(kStarts, [frame = life % kRound](int start) {
    return frame >= start && frame < start + kLength;
  });
}

Point pointOf(const Numbers& numbers) { return {numbers[0], numbers[1]}; }

// A cross or a sad face must not talk with a smiling mouth.
int mouthOf(const Character& who, int face, int worn) {
  for (const auto& [from, to] : who.pieces[face].swaps)
    if (from == worn) return to;
  return worn;
}

template <class Object>
void forEachSeenPuppet(Object& tree, const auto& visit) {
  using Found = std::conditional_t<std::is_const_v<Object>, const Puppet, Puppet>;
  // A hidden clip hides its whole subtree, so nothing below it is visited.
  if (!tree.visible) return;
  if (auto* clip = dynamic_cast<const Clip*>(&tree))
    for (const auto& child : clip->children()) forEachSeenPuppet<Object>(*child, visit);
  else if (auto* puppet = dynamic_cast<Found*>(&tree))
    visit(*puppet);
}

}  // namespace

// The offset sets characters apart: number 3 begins its life at 111, so it does not breathe or
// blink in time with number 2, at 74.
Puppet::Puppet(Stage& stage, const Placement& placement)
    : DisplayObject(stage),
      who_(stage.art().cast[placement.character]),
      role_(placement.tracks),
      lifeAtBirth_(placement.character * kOutOfStep) {}

void Puppet::handOver(const DisplayObject& tree, std::vector<Handover>& handovers) {
  forEachSeenPuppet(tree, [&](const Puppet& puppet) {
    // One that has not lived through a tick was never seen.
    if (puppet.age() > 0)
      handovers.push_back(
          {&puppet.who_, puppet.stageMatrix() * Point{}, puppet.pose(), puppet.life()});
  });
}

void Puppet::takeOver(DisplayObject& tree, const std::vector<Handover>& handovers) {
  if (handovers.empty()) return;
  forEachSeenPuppet(tree, [&](Puppet& puppet) {
    for (const Handover& handover : handovers) {
      if (handover.who != &puppet.who_) continue;
      // Life carries over even if the puppet is too far away to ease, so breath and blinking go on
      // without a jump.
      puppet.lifeAtBirth_ = handover.life;
      puppet.easeFrom(handover.pose, handover.onStage);
    }
  });
}

void Puppet::easeFrom(const Pose& pose, Point onStage) {
  const Point shift = stageMatrix() * Point{} - onStage;
  // A shift of (10, 5) is about 11.2 and eases; (10, 8) is about 12.8 and counts as a cut.
  if (std::hypot(shift.x, shift.y) > kSameSpot) return;
  easingFrom_ = pose;
  easeStart_ = age();
}

void Puppet::followKeys(int time, bool all) {
  const int act = role_.choice(Role::Do, time);
  const bool changes = !all && act != act_ && age() > 0;
  // The old pose and place must be taken before anything below changes the keys, `time_` or
  // `act_`.
  const auto before = changes ? std::optional(pose(1)) : std::nullopt;
  const Point wasAt = changes ? stageMatrix() * Point{} : Point{};

  DisplayObject::followKeys(time, all);
  time_ = time;
  // The start is set back to the key: at age 20, with the key 6 frames ago, the act starts at 14
  // and its clock already reads 6. A key that repeats the same act does not restart it.
  if (std::exchange(act_, act) != act) actStart_ = age() - role_.framesSinceKey(Role::Do, time);
  if (before) easeFrom(*before, wasAt);
}

Pose Puppet::pose(int framesAgo) const {
  const int now = age() - framesAgo, lived = life() - framesAgo;
  // Tempo is stored less one, so 0.5 turns 10 frames into 15.
  const float clock = (now - actStart_) * (1 + role_.amount(Role::Tempo, time_)[0]);
  const Act& act = who_.acts[act_];
  Pose pose;
  // The order matters: moves and turns add up, but aim, bend, shape, face and wear are replaced,
  // so the act has the last word over stance and breath.
  pose.play(who_, who_.acts[who_.stance], clock, lived);
  if (act.breathes) pose.play(who_, who_.acts[who_.alive], clock, lived);
  pose.play(who_, act, clock, lived);
  direct(pose);

  // Counting from 1 makes the first eased frame already a fifth of the way along. Asking for a
  // pose from before the start gives a negative count, which is held at 0.
  if (const int eased = now - easeStart_ + 1; easingFrom_ && eased < kEaseFrames)
    pose.approach(*easingFrom_, 1 - ease(Ease::Smooth, std::max(eased, 0) / float(kEaseFrames)));
  return pose;
}

// Lays what the scene asks for over what the motions do.
void Puppet::direct(Pose& pose) const {
  Pose::Joint& body = pose.joints[who_.body];
  body.move = body.move + pointOf(role_.amount(Role::Bob, time_));
  body.rot += role_.amount(Role::Lean, time_)[0];
  pose.joints[who_.head].rot += role_.amount(Role::Tilt, time_)[0];
  pose.look = pose.look + pointOf(role_.amount(Role::Look, time_));

  // Built at most once, and only after body and head are set, so that targets are converted with
  // the frames the limbs will really have.
  std::optional<Skeleton> skeleton;
  for (int limb = 0; limb < kLimbCount; ++limb) {
    const Numbers target = role_.amount(Role::HandL + limb, time_);
    const float weight = target[2];
    // Below this the motion keeps the limb, and the division by the weight is avoided.
    if (weight < 0.001f) continue;
    if (!skeleton) skeleton.emplace(who_, pose);
    const int tip = who_.limbs[limb].tip;
    const Matrix toScene = matrix() * skeleton->bone(who_.bones[tip].parent);
    if (!toScene.invertible()) continue;
    Pose::Joint& joint = pose.joints[tip];
    // The target comes multiplied by its weight: (50, 20, 0.5) means the point (100, 40), reached
    // halfway. At full weight the motion's own aim, move and turn are gone and the tip lands on
    // the point.
    joint.aim =
        joint.aim * (1 - weight) + toScene.inverse() * (pointOf(target) * (1 / weight)) * weight;
    joint.move = joint.move * (1 - weight);
    joint.rot *= 1 - weight;
  }
}

void Puppet::dress(Figure& figure, const Pose& pose) const {
  const auto chosen = [&](int field, int otherwise = 0) {
    const int piece = role_.choice(field, time_);
    return piece ? piece : otherwise;
  };
  const int face = chosen(Role::Face, pose.face);
  const int blink = who_.pieces[face].blinks && isBlinking(life()) ? who_.blink : 0;
  // Later pieces win, so the blink must follow the face whose eyes it covers.
  for (const int piece : {who_.home, face, blink, mouthOf(who_, face, pose.wear)})
    figure.putOn(piece);
  // Relies on the order of Role's fields, from Wear to Shadow.
  for (int field = Role::Wear; field <= Role::Shadow; ++field) figure.putOn(chosen(field));
  for (const int hand : {kHandL, kHandR})
    figure.putOn(chosen(Role::ShapeL + hand, pose.joints[who_.limbs[hand].tip].shape));

  // A thing is as big in the hand as it was on the table.
  const Matrix ownSize = Matrix::place({}, 0, 1 / std::abs(scaleX), 1 / std::abs(scaleY));
  for (int where = 0; where < kHoldCount; ++where) {
    const auto [angle, dx, dy, grow] = role_.amount(Role::GripL + where, time_);
    // The choice is a sprite plus one, so 0 becomes -1, an empty hand.
    figure.hold(where, role_.choice(Role::HoldL + where, time_) - 1,
                ownSize * Matrix::place({dx, dy}, angle, 1 + grow, 1 + grow));
  }
}

void Puppet::paintContent(DrawList& list, const Brush& brush) const {
  if (!matrix().invertible()) return;
  const Pose now = pose();
  Skeleton skeleton(who_, now);
  // The earlier skeleton is worked out again rather than remembered, so painting twice in one tick
  // gives the same picture.
  skeleton.trail(who_, Skeleton(who_, pose(kLagFrames)));
  Figure figure(who_, skeleton);
  dress(figure, now);

  const int half = role_.choice(Role::Only, time_);
  if (half != Role::ArmsOnly) {
    constexpr float kFar = 2000;
    const Numbers behind = role_.amount(Role::Behind, time_);
    // The edge is brought into the puppet's own coordinates: with `y` 300, `scaleY` 2 and an edge
    // at 260, the body shows only above -20.
    const Rect above{-kFar, -kFar, 2 * kFar, kFar + (behind[0] - y) / scaleY};
    figure.paintBody(list, behind[1] < 1 ? brush : brush.masked(above));
  }
  if (half != Role::BodyOnly) figure.paintArms(list, brush);
}

Rect Puppet::extent() const {
  // Measures by painting into a list that is thrown away, so the extent agrees with what is drawn.
  DrawList list;
  paintContent(list, {});
  Rect all;
  for (const auto& [sprite, brush] : list) {
    const Rect ink = brush.matrix * stage().art().sprites[sprite].bounds;
    all = all.joined(brush.clip ? ink.intersection(*brush.clip) : ink);
  }
  return all;
}

}  // namespace rt
