/*
 * Maps the share of time passed to the share of the way covered, with every curve ending at
 * exactly 1.
 */
#include "runtime/easing.h"

namespace rt {
namespace {

constexpr float kOvershoot = 1.7f;

// A fall, and one small hop after it.
float bounce(float u) {
  constexpr float kLanding = 0.65f, kHop = 0.14f;
  if (u < kLanding) return (u / kLanding) * (u / kLanding);
  const float v = (u - kLanding) / (1 - kLanding);
  // The dip is deepest halfway through the hop: v = 0.5 gives 1 - 0.14 = 0.86.
  return 1 - 4 * kHop * v * (1 - v);
}

}  // namespace

float ease(Ease kind, float u) {
  if (u >= 1) return 1;
  switch (kind) {
    case Ease::Smooth: return u * u * (3 - 2 * u);
    case Ease::Linear: return u;
    case Ease::In: return u * u;
    case Ease::Out: return u * (2 - u);
    // Runs past the goal and returns: u = 0.5 already gives 1.0875.
    case Ease::Back: return 1 + (u - 1) * (u - 1) * ((kOvershoot + 1) * (u - 1) + kOvershoot);
    case Ease::Bounce: return bounce(u);
    case Ease::Jump: return 0;
  }
  return u;
}

}  // namespace rt
