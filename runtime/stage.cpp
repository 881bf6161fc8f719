#include "runtime/stage.h"

#include "runtime/ticker.h"

namespace rt {

Stage::Stage(const Art& art, Device& device, std::uint32_t seed)
    : EventDispatcher(*this), art_(art), device_(device), chance_(seed) {
  root_ = std::make_unique<Clip>(*this);
  root_->name = "stage";
  root_->mouseEnabled = false;
}

Stage::~Stage() = default;

Stage::Turn::~Turn() {
  if (--stage_.turns_ > 0) return;
  Clip::Children dying;
  dying.swap(stage_.retired_);
}

void Stage::enlist(Ticker& ticker) { tickers_.emplace_back(&ticker); }

void Stage::forClips(auto test, auto act) {
  chosen_.clear();
  root_->forEachClip([&](Clip& clip) {
    if (test(clip)) chosen_.push_back(&clip);
  });
  for (Clip* clip : chosen_)
    if (clip->onStage() && test(*clip)) act(*clip);
}

void Stage::tick() {
  const Turn turn(*this);
  ++ticks_;

  // The frame event sees what the last tick left, so a count that a script starts begins on the
  // next tick, as one that a press starts does.
  forClips([](Clip& clip) { return clip.hasListeners(); },
           [](Clip& clip) {
             Event event{Event::kFrame, &clip};
             clip.dispatchEvent(event);
           });

  root_->forEachClip([](Clip& clip) { clip.step(); });
  forClips([](Clip& clip) { return clip.scriptDue_ || clip.newborn_; },
           [](Clip& clip) { clip.runScript(); });

  // A tween or timer started in this tick, by another's end or anything before, begins on the next.
  const auto due = [this](const Ticker* ticker) {
    return ticker && ticker->isPlaying() && ticker->startedAt_ < ticks_;
  };
  std::erase_if(tickers_, [](auto& ticker) { return !ticker.get(); });
  std::vector<Watch<Ticker>> playing;
  for (auto& ticker : tickers_)
    if (due(ticker.get())) playing.push_back(ticker);
  for (auto& watch : playing)
    if (Ticker* ticker = watch.get(); due(ticker)) guard([=] { ticker->tick(); });
}

void Stage::paint(DrawList& list) const {
  list.clear();
  root_->paint(list, {});
}

bool Stage::announce(Event event) {
  const Turn turn(*this);
  dispatchEvent(event);
  return !event.defaultPrevented;
}

void Stage::activate() { announce({Event::kActivate}); }
void Stage::deactivate() { announce({Event::kDeactivate}); }
bool Stage::keyDown(KeyCode key) { return announce({.type = Event::kKeyDown, .key = key}); }

bool Stage::changeOrientation(Orientation after) {
  if (!announce({.type = Event::kOrientationChanging, .afterOrientation = after})) return false;
  orientation = after;
  return true;
}

}  // namespace rt
