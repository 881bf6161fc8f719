// A clip in time: sends, steps, the children that each frame brings, and frame scripts.

#include "runtime/clip.h"
#include "runtime/drawings.h"
#include "runtime/puppet/puppet.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"

namespace rt {

// Frames count from 1, which leaves 0 to say that the clip has no such frame: with 5 frames,
// number 6 gives 0.
int Frame::in(const ClipClass& clipClass) const {
  if (!label.empty()) return clipClass.frameOf(label);
  return number >= 1 && number <= clipClass.frames ? number : 0;
}

std::string Frame::describe() const {
  return label.empty() ? "frame " + std::to_string(number) : "label \"" + std::string(label) + '"';
}

void Clip::send(Frame frame, bool playOn) {
  const int target = frame.in(class_);
  if (target == 0) return stage().report(describe() + " has no " + frame.describe());
  // The first script runs before the send takes effect, so whatever it does to playing_ or jump_
  // is overridden below.
  if (newborn_) runScript();

  playing_ = playOn;
  // A clip that sends itself on to play from its own script stays where it is until step takes the
  // target from jump_. Any other send moves at once and drops a jump that was waiting.
  jump_ = playOn && stage().scripts().running() == this ? target : 0;
  if (jump_) return;
  placedAt_ = stage().ticks();
  // A send to the present frame changes whether the clip plays, but does not run the frame's
  // script again.
  if (target == frame_) return;

  showTime(frame_ = target);
  runScript();
  runFirstScripts();
}

void Clip::play() {
  playing_ = true;
  placedAt_ = stage().ticks();
}

void Clip::step() {
  for (auto& child : children_) {
    ++child->age_;
    const Placement* placement = child->placement_;
    // Children on the timeline's clock are moved by showTime. The others follow their own age, and
    // so go on while this clip stands still.
    if (placement && placement->clock != Placement::Clock::Timeline)
      child->followKeys(placement->time(time_, child->age_), false);
  }
  // What the frame event has just sent, played or made is seen where it stands first.
  if (!playing_ || newborn_ || placedAt_ == stage().ticks() || totalFrames() == 1) return;
  // A waiting jump wins over the next frame. Otherwise the last frame wraps to the first: of 3
  // frames, 2 leads to 3 and 3 leads to 1.
  frame_ = jump_ ? std::exchange(jump_, 0) : frame_ % totalFrames() + 1;
  scriptDue_ = true;
  showTime(frame_);
}

void Clip::followKeys(int time, bool all) {
  DisplayObject::followKeys(time, all);
  if (class_.group) showTime(time);
}

void Clip::showTime(int time) {
  // time_ must change before children are made, because create reads it to set their first keys.
  const int before = std::exchange(time_, time);
  std::vector<Puppet::Handover> handovers;
  // Backwards, so that removing a child does not shift those still to be visited. Children without
  // a placement were not brought by a frame, and stay.
  for (std::size_t i = children_.size(); i-- > 0;) {
    DisplayObject& child = *children_[i];
    if (!child.placement_) continue;
    if (!child.placement_->standsOn(time)) {
      Puppet::handOver(child, handovers);
      removeChild(&child);
    } else if (child.placement_->clock == Placement::Clock::Timeline) {
      child.followKeys(time, false);
    }
  }
  for (const Placement& placement : class_.placements) {
    // A placement that stood on the earlier frame too is not made again. With one on frames 1 to
    // 10, going from 3 to 7 keeps its child. When `before` is 0, everything that stands on the
    // frame is made.
    if (!placement.standsOn(time) || (before && placement.standsOn(before))) continue;
    // Placements are compared by address, so their order in the class is the order of depth, and
    // they must not move in memory while a child points to them.
    const auto above = std::ranges::find_if(children_, [&](auto& child) {
      return child->placement_ && child->placement_ > &placement;
    });
    Puppet::takeOver(**children_.insert(above, create(placement)), handovers);
  }
}

std::shared_ptr<DisplayObject> Clip::create(const Placement& placement) {
  using Kind = Placement::Kind;
  std::shared_ptr<DisplayObject> made;
  switch (placement.kind) {
    case Kind::Drawing: made = std::make_shared<Drawing>(stage()); break;
    case Kind::Fill: made = std::make_shared<Fill>(stage()); break;
    case Kind::HitArea: made = std::make_shared<HitArea>(stage()); break;
    case Kind::Actor: made = std::make_shared<Puppet>(stage(), placement); break;
    case Kind::Text: {
      auto field = std::make_shared<TextField>(stage());
      field->setText(placement.text);
      made = field;
      break;
    }
    case Kind::Clip: {
      auto clip = stage().scripts().instantiate(stage().art().clips[placement.clip]);
      clip->mouseChildren &= placement.presses.children;
      clip->buttonMode |= placement.presses.button;
      made = clip;
      break;
    }
  }
  made->parent_ = this;
  made->placement_ = &placement;
  if (!placement.name.empty()) made->name = placement.name;
  // The placement can hide the child or take the mouse from it, but cannot undo what the child was
  // made with.
  made->visible &= !placement.hidden;
  made->mouseEnabled &= placement.presses.self;
  if (hitsOnly_ || placement.presses.hitsOnly) passOnlyHits(*made);
  made->followKeys(placement.time(time_, 0), true);
  return made;
}

void Clip::runScript() {
  // The flags are cleared first; a send from inside the script would otherwise find the clip
  // newborn and start the same script again.
  newborn_ = scriptDue_ = false;
  stage().scripts().run(*this);
}

void Clip::runFirstScripts() {
  // The newborn clips are gathered before any script runs, because a script may change the
  // children that forEachClip is walking through.
  std::vector<Clip*> newborn;
  forEachClip([&](Clip& clip) {
    if (clip.newborn_) newborn.push_back(&clip);
  });
  // An earlier script may have moved one of them, or taken it out of this clip.
  const auto stillInside = [this](const Clip* clip) {
    while (clip && clip != this) clip = clip->parent();
    return clip != nullptr;
  };
  for (Clip* clip : newborn)
    if (clip->newborn_ && stillInside(clip)) clip->runScript();
}

}  // namespace rt
