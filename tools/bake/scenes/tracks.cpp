/*
 * Reads the fields of an item into tracks of keys, one track for each field name. Plain values are
 * set first and the timed ones after them, so a timed value wins on the same frame. Then the
 * tracks are sorted by property, given a start value where they lack one, and closed into a loop
 * if asked. Later steps rely on the keys of a track being in frame order, which setKey maintains.
 */
#include "tools/bake/scenes/tracks.h"

#include <cctype>

#include "tools/bake/scenes/cast/actor.h"

namespace bake {
namespace {

using rt::Property;

struct Transform {
  std::string_view name;
  Property property;
  std::size_t least, most;
  rt::Numbers atRest;
};

constexpr Transform kTransforms[] = {
    {"at", Property::At, 2, 2, {0, 0}},       {"move", Property::Move, 2, 2, {0, 0}},
    {"scale", Property::Scale, 1, 2, {1, 1}}, {"rot", Property::Rot, 1, 1, {0}},
    {"alpha", Property::Alpha, 1, 1, {1}},    {"tint", Property::Tint, 1, 1, {1, 1, 1}},
    {"mask", Property::Mask, 4, 4, {}},
};

const Transform* transformNamed(std::string_view name) {
  const auto* found = std::ranges::find(kTransforms, name, &Transform::name);
  return found == std::end(kTransforms) ? nullptr : found;
}

rt::Key readValue(const Node& field, const Names& names) {
  rt::Key key;
  if (field.key == "draw") {
    key.numbers[0] = names.sprite(field);
  } else if (field.key == "tint") {
    key.numbers = readColour(field);
  } else if (const Transform* transform = transformNamed(field.key)) {
    const auto values = field.numbers(transform->least, transform->most);
    // Fewer values than the most allowed repeat the first: scale: 2 becomes 2, 2.
    key.numbers.fill(values[0]);
    std::ranges::copy(values, key.numbers.begin());
  } else {
    if (!names.actor) field.fail("this item has no field " + field.key);
    key = names.actor->readField(field, names);
  }
  return key;
}

// Adds an empty track if there is none of that name. The reference holds only until the next track
// is added, which may move the vector's contents.
rt::Track& trackNamed(std::vector<rt::Track>& tracks, const std::string& name) {
  const auto found = std::ranges::find(tracks, name, &rt::Track::name);
  if (found != tracks.end()) return *found;
  const Transform* transform = transformNamed(name);
  const Property other = name == "draw" ? Property::Sprite : Property::Acting;
  return tracks.emplace_back(rt::Track{transform ? transform->property : other, name, false, {}});
}

}  // namespace

rt::FrameRange readRange(const std::string& text, const Node& where,
                         const rt::ClipClass& timeline) {
  const auto frame = [&](const std::string& part) {
    const bool numbered = !part.empty() && std::ranges::all_of(part, ::isdigit);
    const int number = numbered ? std::stoi(part) : timeline.frameOf(part);
    // Frames run from 1 to timeline.frames, both included. A label whose frame comes back below 1
    // is refused like a number out of range.
    if (number < 1 || number > timeline.frames) where.fail("there is no frame " + part + " here");
    return number;
  };
  const auto dots = text.find("..");
  if (dots == text.npos) return {frame(text), frame(text)};
  // In a timeline of 24 frames "9.." gives 9 to 24, and "2..17" gives 2 to 17.
  return {frame(text.substr(0, dots)),
          text.ends_with("..") ? timeline.frames : frame(text.substr(dots + 2))};
}

rt::Ease readEase(const Node& name) {
  using enum rt::Ease;
  constexpr std::pair<std::string_view, rt::Ease> kEases[] = {
      {"smooth", Smooth}, {"linear", Linear}, {"in", In},    {"out", Out},
      {"back", Back},     {"bounce", Bounce}, {"jump", Jump}};
  for (const auto& [word, ease] : kEases)
    if (word == name.word()) return ease;
  name.fail("there is no ease " + name.text);
}

rt::Numbers readColour(const Node& field) {
  const std::string& text = field.word();
  if (text.size() != 7 || text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos)
    field.fail("a colour is written \"#rrggbb\"");
  // "#ff8000" gives 1, about 0.502 and 0.
  const auto channel = [&](int at) { return std::stoi(text.substr(at, 2), nullptr, 16) / 255.f; };
  return {channel(1), channel(3), channel(5)};
}

// The key is taken by value because readTracks passes in a track's own first key, which the
// erasing and inserting here could move or overwrite.
void setKey(rt::Track& track, rt::Key key, int frame, rt::Ease ease) {
  key.frame = frame;
  key.ease = ease;
  std::erase_if(track.keys, [&](auto& other) { return other.frame == frame; });
  track.keys.insert(std::ranges::upper_bound(track.keys, frame, {}, &rt::Key::frame), key);
}

bool isTransform(std::string_view field) { return transformNamed(field) != nullptr; }

std::vector<rt::Track> readTracks(const std::vector<const Node*>& plain, const Node* keys,
                                  rt::Ease ease, int firstFrame, int loop,
                                  const rt::ClipClass& timeline, const Names& names) {
  std::vector<rt::Track> tracks;
  for (const Node* field : plain)
    setKey(trackNamed(tracks, field->key), readValue(*field, names), firstFrame, ease);

  // The empty node stands in for missing keys: being null it has no fields, so the loop does not
  // run.
  for (const Node none; const Node& moment : (keys ? *keys : none).fields()) {
    const rt::FrameRange range = readRange(moment.key, moment, timeline);
    const Node* ownEase = moment.find("ease");
    for (const Node& field : moment.fields()) {
      // The moment's ease applies to its other fields and is not a track itself. Comparing
      // addresses works because find and fields give the same child.
      if (&field == ownEase) continue;
      // The value is set at both ends, so 2..17 makes equal keys on 2 and 17. For a single frame
      // the second key replaces the first.
      for (const int frame : {range.first, range.last})
        setKey(trackNamed(tracks, field.key), readValue(field, names), frame,
               ownEase ? readEase(*ownEase) : ease);
    }
  }

  // An offset needs a place to start from, and the two are always set together.
  const bool offset = std::ranges::count(tracks, Property::Move, &rt::Track::property);
  // An at track added here is still empty and gets its resting 0, 0 below.
  if (offset) trackNamed(tracks, "at");
  std::ranges::stable_sort(tracks, {}, &rt::Track::property);

  for (rt::Track& track : tracks) {
    const Transform* transform = transformNamed(track.name);
    const bool startsLate = track.keys.empty() || track.keys[0].frame > firstFrame;
    // An alpha first keyed on frame 10 starts from 1 on firstFrame. A mask has no resting value,
    // so its first key stays where it was written.
    if (transform && startsLate && track.property != Property::Mask)
      setKey(track, {.numbers = transform->atRest}, firstFrame, ease);
    if (track.property == Property::Acting && startsLate) setKey(track, {}, firstFrame, ease);
    track.moving = track.keys.size() > 1;
    // With a loop of 24 the first key is repeated on frame 25, unless a key already lies beyond
    // 24. This has to follow the filling in above, so that the first key is the true start.
    if (loop && track.moving && track.keys.back().frame <= loop)
      setKey(track, track.keys[0], loop + 1, track.keys[0].ease);
  }
  // Relies on the sort having put at and move in front. If either moves, both are marked as
  // moving.
  if (offset) tracks[0].moving = tracks[1].moving = tracks[0].moving || tracks[1].moving;
  return tracks;
}

}  // namespace bake
