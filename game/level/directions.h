#pragma once

// The words in which a level's clips get their scripts.

#include "game/level/level.h"
#include "runtime/stage.h"

namespace game {

// What a script has around it.
template <class L>
struct Scene {
  rt::Clip& self;
  rt::Clip& host;  // the clip on one of whose frames it stands
  L& level;
};

// The directions for one clip class. Those on one frame are carried out in the order given.
template <class L>
class Directions {
 public:
  using Script = std::function<void(Scene<L>&)>;
  using Counter = int L::*;

  struct Loop {
    Counter counter;
    int passes;
    int last;            // the frame that ends a pass
    int countOn = 1;     // the frame that counts it
    rt::Frame from = 1;  // where the next pass begins
  };

  Directions(rt::Scripts::Entry& entry, rt::Stage& stage, std::span<const SoundKey> soundKeys)
      : entry_(entry), stage_(stage), soundKeys_(soundKeys) {}

  // Does nothing once the clip is no longer inside a level.
  Directions& at(rt::Frame frame, Script script) {
    entry_.at(frame, [script = std::move(script)](rt::Clip& self) {
      for (rt::Clip* outer = self.parent(); outer; outer = outer->parent())
        if (auto* level = dynamic_cast<L*>(outer)) {
          Scene<L> scene{self, *self.parent(), *level};
          return script(scene);
        }
    });
    return *this;
  }

  // The clip stops on that frame.
  Directions& restsAt(rt::Frame frame) {
    entry_.at(frame, &rt::Clip::stop);
    return *this;
  }

  Directions& endsAt(rt::Frame frame, Script script) {
    return restsAt(frame).at(frame, std::move(script));
  }

  Directions& plays(rt::Frame frame, std::string_view key) {
    if (entry_.clipClass() && !findSoundKey(key, soundKeys_))
      stage_.report(entry_.clipClass()->name + " plays \"" + std::string(key) +
                    "\", which is no sound key of its level");
    return at(frame, [key](Scene<L>& s) { s.level.playEffects(key); });
  }

  Directions& silences(rt::Frame frame, SoundId sound) {
    entry_.at(frame, [sound](rt::Clip&) { stopSound(sound); });
    return *this;
  }

  // Adds one to a field of the level each time that it comes by that frame.
  Directions& counts(Counter counter, int frame = 1) {
    return at(frame, [counter](Scene<L>& s) { ++(s.level.*counter); });
  }

  // Goes round from that frame until its host moves on.
  Directions& replaysAt(int frame, Script script) {
    entry_.at(frame, [](rt::Clip& self) { self.gotoAndPlay(1); });
    return at(frame, std::move(script));
  }

  // Plays so many passes, counted in a field of the level, then stops and does its finish.
  Directions& repeats(Loop loop, Script finish) {
    counts(loop.counter, loop.countOn);
    return endsAt(loop.last, [loop, finish = std::move(finish)](Scene<L>& s) {
      if (s.level.*loop.counter < loop.passes) return s.self.gotoAndPlay(loop.from);
      s.level.*loop.counter = 0;
      finish(s);
    });
  }

  // A loop that goes round from the clip's label "continuetalk".
  Directions& talks(int passes, int countOn, int last, Script finish) {
    return repeats({&L::talkCount, passes, last, countOn, "continuetalk"}, std::move(finish));
  }

  // A prop rests on these frames, and takes presses there under its own name, or takes none itself.
  Directions& pressable(std::initializer_list<int> frames) { return propFrames(frames, true); }
  Directions& taken(std::initializer_list<int> frames) { return propFrames(frames, false); }

  // A bubble waits on its first frame, and says so when it has come up.
  Directions& bubble(Script whenReady) { return restsAt(1).endsAt("end", std::move(whenReady)); }

  struct KeptSound {
    rt::Frame pose;
    std::optional<SoundId> sound;
  };

  // Each pose of a body clip stops the child's mood sounds, but for the one that goes with its
  // label or that `keeps` gives it. The poses in `unscripted` stop none.
  Directions& body(const Voice& voice, std::initializer_list<KeptSound> keeps = {},
                   std::initializer_list<rt::Frame> unscripted = {}) {
    const rt::ClipClass* clipClass = restsAt(1).entry_.clipClass();
    for (int frame = 1; clipClass && frame <= clipClass->frames; ++frame) {
      const auto isHere = [&](const rt::Frame& pose) { return pose.in(*clipClass) == frame; };
      if (std::ranges::any_of(unscripted, isHere)) continue;
      const auto row = std::ranges::find_if(keeps, isHere, &KeptSound::pose);
      const auto kept = row == keeps.end() ? voice.soundOf(clipClass->labelAt(frame)) : row->sound;
      entry_.at(frame, [&voice, kept](rt::Clip&) { voice.hush(kept); });
    }
    return *this;
  }

 private:
  Directions& propFrames(std::initializer_list<int> frames, bool whole) {
    for (const int frame : frames)
      restsAt(frame).entry_.at(frame, [whole](rt::Clip& self) {
        self.mouseEnabled = whole;
        self.mouseChildren = !whole;
      });
    return *this;
  }

  rt::Scripts::Entry& entry_;
  rt::Stage& stage_;
  std::span<const SoundKey> soundKeys_;
};

// The finish of a clip that has nothing left to do but give way to the next pose.
inline auto goOnTo(const char* label) {
  return [label](auto& scene) { scene.host.gotoAndStop(label); };
}

// The finish of a talk whose clip has more to show.
inline constexpr auto hushAndPlayOn = [](auto& scene) {
  stopSound(SOUND_TALK);
  scene.self.play();
};

// `clip("name")` begins the directions for that class.
template <class L>
struct Director {
  rt::Stage& stage;
  std::span<const SoundKey> soundKeys;  // the level's own

  Directions<L> operator()(std::string_view className) const {
    return Directions<L>(stage.scripts().clip(className), stage, soundKeys);
  }
};

}  // namespace game
