/*
 * Finds a track's numbers at a time, from the last key reached and an eased step towards the next.
 */
#include "runtime/track.h"

#include <algorithm>

namespace rt {

const Key& Track::keyAt(float time) const {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::frame);
  return next == keys.begin() ? *next : next[-1];
}

Numbers Track::sample(float time) const {
  const Key& from = keyAt(time);
  if (&from == &keys.back() || time <= from.frame) return from.numbers;
  const Key& to = (&from)[1];
  // Between keys on frames 5 and 9, time 6 gives ease 0.25. The next key's ease is used, as it
  // says how that key is reached.
  const float along = ease(to.ease, (time - from.frame) / (to.frame - from.frame));
  Numbers value = from.numbers;
  for (std::size_t i = 0; i < value.size(); ++i) value[i] += (to.numbers[i] - value[i]) * along;
  return value;
}

}  // namespace rt
