#include "runtime/puppet/pose.h"

namespace rt {
namespace {

constexpr float kMostStretch = 2;
constexpr float kPoleBehind = 0.3f;
constexpr float kMostTrail = 3;  // points: any more and a bun would leave the head

float lengthOf(Point p) { return std::hypot(p.x, p.y); }
Point originOf(const Matrix& m) { return {m.tx, m.ty}; }

Point noLongerThan(Point p, float most) {
  const float length = lengthOf(p);
  return length > most ? p * (most / length) : p;
}

// How far the elbow or knee stands off the straight line. It is worked out in three dimensions: a
// hand that is near its shoulder in the picture is in front of the chest, and its elbow hangs
// below.
Point sag(const Limb& limb, Point span) {
  const float flat = std::max(lengthOf(span), 0.01f);
  const float depth =
      limb.forward * std::sqrt(std::max(0.f, limb.length * limb.length - flat * flat));
  const float distance = std::hypot(flat, depth);
  // Less than true bones would give, which kink sharply as soon as they are not at full stretch.
  const float spare = std::max(0.f, 1 - distance / limb.length);
  const float folded = limb.length / 2 * std::min(std::sqrt(spare * (2 - spare)), 2.4f * spare);

  const float along =
      (span.x * limb.pole.x + span.y * limb.pole.y - depth * kPoleBehind) / (distance * distance);
  const Point across = limb.pole - span * along;
  // A limb that points along its pole straightens, and so never flips from one side to the other.
  const float size = std::max(std::hypot(across.x, across.y, kPoleBehind + depth * along), 0.5f);
  return across * (std::max(folded, limb.curve * flat) / size);
}

float frameOf(const Motion& motion, float clock) {
  if (motion.once) return clock + 1;
  return clock - std::floor(clock / motion.frames) * motion.frames + 1;
}

// A shoe turns round by growing through nothing, but must never be seen edge-on.
float keepThick(float width) {
  constexpr float kThinnest = 0.75f;
  return std::copysign(std::max(std::abs(width), kThinnest), width);
}

}  // namespace

void Pose::play(const Character& who, const Act& act, float clock, int life) {
  for (const int index : act.motions) {
    const Motion& motion = who.motions[index];
    const float frame = frameOf(motion, motion.ambient ? life : clock);
    for (const auto& [aspect, bone, track] : motion.channels) {
      using enum Channel::Aspect;
      const Numbers v = aspect < Shape ? track.sample(frame) : track.keyAt(frame).numbers;
      const Point point{v[0], v[1]};
      Joint& joint = joints[bone];
      switch (aspect) {
        case Move: joint.move = joint.move + point; break;
        case Rot: joint.rot += v[0]; break;
        case Grow: joint.grow = joint.grow + point; break;
        case Look: look = look + point; break;
        case Aim: joint.aim = point; break;
        case Bend: joint.bend = v[0]; break;
        case Shape: joint.shape = int(v[0]); break;
        case Face: face = int(v[0]); break;
        case Wear: wear = int(v[0]); break;
      }
    }
  }
}

void Pose::approach(const Pose& other, float share) {
  const auto mix = [share](auto& value, auto to) { value = value + (to - value) * share; };
  mix(look, other.look);
  for (int i = 0; i < kMostBones; ++i) {
    mix(joints[i].move, other.joints[i].move);
    mix(joints[i].grow, other.joints[i].grow);
    mix(joints[i].rot, other.joints[i].rot);
    mix(joints[i].aim, other.joints[i].aim);
    mix(joints[i].bend, other.joints[i].bend);
  }
}

Skeleton::Skeleton(const Character& who, const Pose& pose) {
  const Point look{std::clamp(pose.look.x, -1.f, 1.f), std::clamp(pose.look.y, -1.f, 1.f)};
  for (std::size_t i = 0; i < who.bones.size(); ++i) {
    const Bone& bone = who.bones[i];
    const Pose::Joint& joint = pose.joints[i];
    const Point at = bone.at + joint.move + Point{bone.turn.x * look.x, bone.turn.y * look.y};
    // Two motions that both shrink a bone to nothing must not turn it inside out.
    const Point size = joint.grow.y > -1 ? joint.grow + Point{1, 1} : Point{};
    const float width = size.x * (1 - bone.narrow * std::abs(look.x));
    bones_[i] = Matrix::place(at, joint.rot, bone.scale.x * width, bone.scale.y * size.y);
    if (bone.parent >= 0) bones_[i] = bones_[bone.parent] * bones_[i];
  }
  for (int limb = 0; limb < kLimbCount; ++limb) reach(who, limb, pose);
}

void Skeleton::reach(const Character& who, int index, const Pose& pose) {
  const Limb& limb = who.limbs[index];
  const Bone& tip = who.bones[limb.tip];
  const Pose::Joint& joint = pose.joints[limb.tip];
  const Matrix& frame = bones_[tip.parent];

  const Point root =
      frame.invertible() ? frame.inverse() * (bones_[limb.root] * limb.from) : limb.from;
  const Point span = noLongerThan(joint.aim + joint.move - root, limb.length * kMostStretch);
  const Point middle = root + span * 0.5f + sag(limb, span) * joint.bend;
  const Point end = root + span, lower = end - middle;
  chains_[index] = {root, middle, end - noLongerThan(lower, limb.inset)};

  const float swivel = std::atan2(-lower.x, lower.y) * 180 / std::numbers::pi_v<float>;
  bones_[limb.tip] = frame * Matrix::place(end, joint.rot + (limb.swivels ? swivel : 0),
                                           tip.scale.x * keepThick(1 + joint.grow.x),
                                           tip.scale.y * (1 + joint.grow.y));
}

void Skeleton::trail(const Character& who, const Skeleton& before) {
  for (std::size_t i = 0; i < who.bones.size(); ++i) {
    const float lag = who.bones[i].lag;
    if (lag == 0) continue;
    Matrix& now = bones_[i];
    const Matrix& then = before.bones_[i];
    const Point at =
        originOf(now) + noLongerThan((originOf(then) - originOf(now)) * lag, kMostTrail);
    now = {std::lerp(now.a, then.a, lag),
           std::lerp(now.b, then.b, lag),
           std::lerp(now.c, then.c, lag),
           std::lerp(now.d, then.d, lag),
           at.x,
           at.y};
  }
}

}  // namespace rt
