/*
 * Reads clip classes from scene data: first a timeline of frames and labels, then the placements
 * that count by it. Reading is recursive, for an item with no subject is a clip written in place,
 * which is read against the item's own clock and appended to the art, while the placement keeps
 * only its index. Fields that no reader claims go on to become the placement's tracks. The check
 * for clips that hold themselves follows those indexes, so it belongs after the classes have been
 * filled in.
 */
#include "tools/bake/scenes/clips.h"

#include <cctype>
#include <functional>

#include "tools/bake/scenes/tracks.h"

namespace bake {
namespace {

using Kind = rt::Placement::Kind;
using Clock = rt::Placement::Clock;
using Words = std::initializer_list<std::string_view>;

// A new field must be added to the list it belongs to: `readClip` rejects what the clip and press
// lists lack, and `keyable` takes what an item's lists lack for something to animate.
const Words kClipFields = {"frames", "labels", "poses", "items", "over", "rests"};
const Words kPressFields = {"presses", "button"};
const Words kItemFields = {"name", "keys", "ease",   "loop",  "phase",
                           "once", "on",   "except", "hidden"};
const Words kSubjects = {"draw", "fill", "hit", "text", "actor", "clip"};
const Words kTextFields = {"size", "align"};

// The length of a clock that runs once: longer than any animation.
constexpr int kOpenEnded = 100000;

bool among(Words words, std::string_view word) { return std::ranges::count(words, word) > 0; }

bool flag(const Node& map, std::string_view key) { return map.find(key) && map.find(key)->flag(); }

// `button` is looked at first, so a `presses` beside it goes unread. With neither, the flags keep
// the runtime's defaults.
rt::PressFlags readPresses(const Node& map) {
  if (flag(map, "button")) return {true, false, true};
  const Node* presses = map.find("presses");
  if (!presses) return {};
  if (presses->word() == "whole") return {true, false};
  if (presses->word() == "parts") return {false, true};
  if (presses->word() == "none") return {false, false};
  if (presses->word() == "hits") return {true, true, false, true};
  presses->fail("presses is whole, parts, none or hits");
}

rt::Rect readRect(const Node& field) {
  const auto v = field.numbers(4, 4);
  return {v[0], v[1], v[2], v[3]};
}

// The share of the width as a number: left is 0, center 0.5 and right 1, the last line turning its
// comparison into 0 or 1.
float readAlign(const Node* align) {
  if (!align || align->word() == "center") return 0.5f;
  if (align->text != "left" && align->text != "right")
    align->fail("align is left, center or right");
  return align->text == "right";
}

// No ranges at all means every frame.
std::vector<rt::FrameRange> readPresence(const Node& item, const rt::ClipClass& timeline) {
  const Node *on = item.find("on"), *except = item.find("except");
  if (!on && !except) return {};
  // Frames count from 1, so place 0 goes unused. With `on`, frames start out absent and are added;
  // with `except` alone, they start out present. `except` is applied second and wins where both
  // name a frame: on 2 to 6, except 4, gives the ranges 2-3 and 5-6.
  std::vector<bool> stands(timeline.frames + 1, !on);
  for (const Node* list : {on, except})
    for (const Node none; const Node* element : (list ? *list : none).elements()) {
      const auto [first, last] = readRange(element->word(), *element, timeline);
      for (int frame = first; frame <= last; ++frame) stands[frame] = list == on;
    }
  std::vector<rt::FrameRange> ranges;
  for (int frame = 1; frame <= timeline.frames; ++frame) {
    if (!stands[frame]) continue;
    if (ranges.empty() || ranges.back().last != frame - 1) ranges.push_back({frame, frame});
    ranges.back().last = frame;
  }
  if (ranges.empty()) item.fail("this stands on no frame");
  return ranges;
}

// Only a clip has a name, so a named drawing becomes a group that holds the drawing. The group
// takes the transforms; the drawing keeps what is its own.
Node wrapInGroup(const Node& item) {
  // `ease` is kept on both sides, since the group's keys and the drawing's keys both need it.
  const auto split = [](Node& outer, Node& inner, auto staysOutside) {
    std::erase_if(inner.children, [&](auto& f) { return staysOutside(f.key) && f.key != "ease"; });
    std::erase_if(outer.children, [&](auto& f) { return !staysOutside(f.key); });
  };
  Node group = item, content = item;
  split(group, content, [](const std::string& key) {
    return isTransform(key) || among(kItemFields, key) || among(kPressFields, key);
  });
  // `keys` went to the group as a whole, so the drawing gets a copy, and then each key is split in
  // two: transforms stay with the group, the rest goes to the drawing.
  if (Node* keys = group.find("keys")) {
    Node& innerKeys = content.children.emplace_back(*keys);
    for (std::size_t i = 0; i < keys->children.size(); ++i)
      split(keys->children[i], innerKeys.children[i],
            [](const std::string& key) { return isTransform(key) || key == "ease"; });
  }
  // The group now has no subject, so `readItem` takes it for a clip written in place with the
  // drawing as its `items`. The drawing has lost its name and is not wrapped again.
  content.key = "items";
  group.children.push_back(content);
  return group;
}

class ClipReader {
 public:
  ClipReader(rt::Art& art, Troupe& troupe, std::string folder)
      : art_(art), troupe_(troupe), names_{art, std::move(folder)} {}

  // `outer` is the timeline that a group's members count by.
  rt::ClipClass read(const Node& definition, const rt::ClipClass* outer) {
    rt::ClipClass clip = readTimeline(definition);
    const Node *poses = definition.find("poses"), *frames = definition.find("frames");
    // A clip inside another that has neither `poses` nor `frames` has no time of its own: its
    // items count by the outer timeline.
    clip.group = outer && !poses && !frames;
    const rt::ClipClass timeline = clip.group ? *outer : clip;

    // Placements are stored from the bottom up, so the order of the calls below puts poses above
    // `items` and `over` above both. For a pose, its single frame replaces whatever presence the
    // item gave itself.
    const auto place = [&](const Node* items, int onlyFrame = 0) {
      for (const Node none; const Node* item : (items ? *items : none).elements()) {
        clip.placements.push_back(readItem(*item, timeline));
        if (onlyFrame) clip.placements.back().frames = {{onlyFrame, onlyFrame}};
      }
    };
    place(definition.find("items"));
    if (poses)
      for (const Node& pose : poses->fields()) place(&pose, readRange(pose.key, pose, clip).first);
    place(definition.find("over"));
    return clip;
  }

 private:
  static rt::ClipClass readTimeline(const Node& definition) {
    rt::ClipClass clip;
    const Node* poses = definition.find("poses");
    if (poses) {
      // A pose whose key is not a number takes the frame after the one before it, and its key
      // becomes a label. Keys idle, 5, run stand on frames 1, 5 and 6.
      int frame = 0;
      for (const Node& pose : poses->fields()) {
        const bool numbered = std::ranges::all_of(pose.key, ::isdigit);
        if (numbered && std::stoi(pose.key) <= frame) pose.fail("frame " + pose.key + " is taken");
        frame = numbered ? std::stoi(pose.key) : frame + 1;
        if (!numbered) clip.labels.push_back({pose.key, frame});
      }
      clip.frames = std::max(frame, 1);
    }
    if (const Node* frames = definition.find("frames")) {
      // `frames` may hold the last pose for longer, but may not cut any pose off.
      if (frames->integer() < clip.frames) frames->fail("too few frames");
      clip.frames = frames->integer();
      clip.plays = !poses && !flag(definition, "rests");
    }
    if (const Node* labels = definition.find("labels"))
      for (const Node& label : labels->fields())
        clip.labels.push_back({label.key, readRange(label.word(), label, clip).first});
    // Labels from `labels` were added after those of the poses, so they may be out of order by
    // frame. Those that share a frame keep their order.
    std::ranges::stable_sort(clip.labels, {}, &rt::Label::frame);
    return clip;
  }

  rt::Placement readItem(const Node& item, const rt::ClipClass& timeline) {
    const Node* subject = nullptr;
    for (const Node& field : item.fields())
      if (among(kSubjects, field.key)) {
        if (subject) item.fail("an item cannot be both " + subject->key + " and " + field.key);
        subject = &field;
      }
    const Node* name = item.find("name");
    if (name && subject && subject->key != "clip" && subject->key != "text")
      return readItem(wrapInGroup(item), timeline);

    rt::Placement placement;
    if (name) placement.name = name->word();
    placement.hidden = flag(item, "hidden");
    placement.presses = readPresses(item);
    placement.frames = readPresence(item, timeline);
    // Also fills in the placement's clock, loop and phase, which the reading of tracks below
    // relies on.
    const rt::ClipClass clock = readClock(item, timeline, placement);
    if (subject) {
      readSubject(*subject, item, placement);
    } else {
      rt::ClipClass inPlace = read(item, &clock);
      placement.kind = Kind::Clip;
      // The index is taken only after `read` returns, because reading appends any clips nested
      // deeper; a size taken earlier could be the index of one of those.
      placement.clip = art_.clips.size();
      art_.clips.push_back(std::move(inPlace));
    }

    Names names = names_;
    if (placement.kind == Kind::Actor) names.actor = &actorNamed(*subject);
    // An item on the outer timeline starts at its first frame of presence, say 5 for one on 5 to
    // 8. One with its own clock, or present throughout, starts at 1.
    const bool ownClock = placement.clock != Clock::Timeline;
    const Node* ease = item.find("ease");
    placement.tracks = readTracks(
        keyable(item, subject), item.find("keys"), ease ? readEase(*ease) : rt::Ease::Smooth,
        ownClock || placement.frames.empty() ? 1 : placement.frames[0].first, placement.loop, clock,
        names);
    // Only a drawing may have a sprite track, so on any other kind the field behind it is reported
    // as unknown.
    for (const rt::Track& track : placement.tracks)
      if (track.property == rt::Property::Sprite && placement.kind != Kind::Drawing)
        item.fail("this item has no field " + track.name);
    return placement;
  }

  // Returns the timeline that the item's keys count by.
  static rt::ClipClass readClock(const Node& item, const rt::ClipClass& timeline,
                                 rt::Placement& placement) {
    if (const Node* phase = item.find("phase")) placement.phase = std::max(phase->integer(), 0);
    // `loop` wins over `once`. A loop of 12 gives a timeline of 13 frames, so that a key can stand
    // at the very end of the loop.
    if (const Node* loop = item.find("loop")) {
      placement.clock = Clock::Loop;
      placement.loop = std::max(loop->integer(), 1);
      return {.frames = placement.loop + 1};
    }
    if (!flag(item, "once")) return timeline;
    placement.clock = Clock::Once;
    return {.frames = kOpenEnded};
  }

  // There is no branch for `draw`: the kind stays at its default, and `keyable` passes the field
  // on to be read as a track, since keys may change the drawing.
  void readSubject(const Node& subject, const Node& item, rt::Placement& placement) const {
    if (subject.key == "clip") {
      placement.kind = Kind::Clip;
      placement.clip = names_.clip(subject);
    } else if (subject.key == "fill" || subject.key == "hit") {
      placement.kind = subject.key == "fill" ? Kind::Fill : Kind::HitArea;
      placement.area = readRect(subject);
    } else if (subject.key == "actor") {
      placement.kind = Kind::Actor;
      placement.character = actorNamed(subject).index();
    } else if (subject.key == "text") {
      placement.kind = Kind::Text;
      placement.text = subject.word();
      placement.size = item.find("size") ? item.find("size")->number() : 20;
      placement.align = readAlign(item.find("align"));
    }
  }

  Actor& actorNamed(const Node& name) const {
    const auto found = troupe_.find(name.word());
    if (found == troupe_.end()) name.fail("there is no " + name.text + " in the cast");
    return found->second;
  }

  // The fields that are left when the item's make-up has been read.
  static std::vector<const Node*> keyable(const Node& item, const Node* subject) {
    std::vector<const Node*> fields;
    for (const Node& field : item.fields()) {
      // The subject is recognised by address, so it has to point into this same item. Clip fields
      // count as read only without a subject, because only then was the item read as a clip.
      const bool read = among(kItemFields, field.key) || among(kPressFields, field.key) ||
                        (&field == subject && field.key != "draw") ||
                        (!subject && among(kClipFields, field.key)) ||
                        (item.find("text") && among(kTextFields, field.key));
      if (!read && field.kind != Node::Null) fields.push_back(&field);
    }
    return fields;
  }

  rt::Art& art_;
  Troupe& troupe_;
  Names names_;
};

}  // namespace

void readClip(rt::Art& art, Troupe& troupe, int index, const Node& definition) {
  for (const Node& field : definition.fields())
    if (!among(kClipFields, field.key) && !among(kPressFields, field.key))
      field.fail("a clip class has no field " + field.key);
  // Built apart and moved in at the end: reading appends to `art.clips`, which can move its
  // elements, so a reference to the entry must not be held meanwhile. The entry at `index` has to
  // exist already.
  rt::ClipClass clip = ClipReader(art, troupe, definition.folder).read(definition, nullptr);
  // Clips written in place get no name here, and composing relies on that to tell them from named
  // classes.
  clip.name = definition.key;
  clip.presses = readPresses(definition);
  art.clips[index] = std::move(clip);
}

void checkNoClipHoldsItself(const rt::Art& art) {
  // `Open` marks the classes on the path being walked, so meeting one again closes a circle: if A
  // holds B and B holds A, the walk fails on its return to A. `Sound` ones are finished, so a
  // class placed many times is walked once.
  enum State { Unseen, Open, Sound };
  std::vector<State> states(art.clips.size());
  const std::function<void(int)> visit = [&](int index) {
    if (states[index] == Open) throw std::runtime_error(art.clips[index].name + " holds itself");
    if (states[index] == Sound) return;
    states[index] = Open;
    for (const rt::Placement& placement : art.clips[index].placements)
      if (placement.kind == Kind::Clip) visit(placement.clip);
    states[index] = Sound;
  };
  for (std::size_t index = 0; index < art.clips.size(); ++index) visit(index);
}

}  // namespace bake
