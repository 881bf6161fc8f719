/*
 * Keeps, for each clip class, the frame scripts and the maker that code has given it. Registration
 * goes through `clip` and the entry it returns; making and running look the class up, and without
 * an entry give a plain Clip or do nothing.
 */
#include "runtime/scripts.h"

#include "runtime/stage.h"

namespace rt {

Scripts::Entry& Scripts::Entry::at(Frame frame, Script script) {
  if (!class_) return *this;
  if (const int number = frame.in(*class_))
    scripts_.emplace(number, std::move(script));
  else
    stage_->report(class_->name + " has no " + frame.describe() + " for its script");
  return *this;
}

Scripts::Entry& Scripts::clip(std::string_view className) {
  const int index = stage_.art().findClip(className);
  if (index < 0) stage_.report("there is no clip class " + std::string(className));
  const ClipClass* clipClass = index < 0 ? nullptr : &stage_.art().clips[index];
  // An unknown class shares the entry under null, on which `at` does nothing, so chained calls
  // still work.
  Entry& entry = entries_[clipClass];
  entry.stage_ = &stage_;
  entry.class_ = clipClass;
  return entry;
}

std::shared_ptr<Clip> Scripts::instantiate(const ClipClass& clipClass) const {
  const auto entry = entries_.find(&clipClass);
  if (entry != entries_.end() && entry->second.make_) return entry->second.make_(stage_);
  return std::make_shared<Clip>(stage_, clipClass);
}

void Scripts::run(Clip& clip) {
  const auto entry = entries_.find(&clip.clipClass());
  if (entry == entries_.end()) return;
  const Clip* outer = std::exchange(running_, &clip);
  // The frame is read once, so its remaining scripts still run if one moves the clip.
  auto [script, end] = entry->second.scripts_.equal_range(clip.currentFrame());
  for (; script != end; ++script) stage_.guard([&, &body = script->second] { body(clip); });
  running_ = outer;
}

}  // namespace rt
