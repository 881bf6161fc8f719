/*
 * Looks up baked art by name, and turns frames and ages into labels and key times.
 */
#include "runtime/art.h"

namespace rt {
namespace {

int indexByName(const auto& list, std::string_view name) {
  const auto found = std::ranges::find_if(list, [&](auto& entry) { return entry.name == name; });
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace

bool Placement::standsOn(int frame) const {
  return frames.empty() || std::ranges::any_of(frames, [frame](FrameRange range) {
           return frame >= range.first && frame <= range.last;
         });
}

int Placement::time(int frame, int age) const {
  switch (clock) {
    // With loop 10 and phase 3, age 0 gives 4, age 6 gives 10 and age 7 starts again at 1. A loop
    // of 0 would divide by zero; Art::check() refuses it.
    case Clock::Loop: return (age + phase) % loop + 1;
    case Clock::Once: return age + phase + 1;
    case Clock::Timeline: break;
  }
  return frame;
}

int ClipClass::frameOf(std::string_view label) const {
  const int index = indexByName(labels, label);
  return index < 0 ? 0 : labels[index].frame;
}

std::string_view ClipClass::labelAt(int frame) const {
  // Needs the labels sorted by frame. With labels at 1 and 10, frame 9 finds the second and steps
  // back to the first.
  const auto next = std::ranges::upper_bound(labels, frame, {}, &Label::frame);
  return next == labels.begin() ? std::string_view() : next[-1].name;
}

int Art::findSprite(std::string_view name) const { return indexByName(sprites, name); }
int Art::findClip(std::string_view name) const { return indexByName(clips, name); }

}  // namespace rt
