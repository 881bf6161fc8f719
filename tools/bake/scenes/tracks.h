#pragma once

#include "tools/bake/scenes/names.h"

namespace bake {

// "4", "2..17", "9.." or a label of the timeline. Frames beyond `last` are a mistake.
rt::FrameRange readRange(const std::string& text, const Node& where, const rt::ClipClass& timeline);
rt::Ease readEase(const Node& name);
rt::Numbers readColour(const Node& field);

// Takes the place of any key on that frame.
void setKey(rt::Track& track, rt::Key key, int frame, rt::Ease ease);

// Whether that field places, turns or colours a thing, whatever the thing is.
bool isTransform(std::string_view field);

// Makes a track of each of `plain` and of each field under `keys`. The plain values are the keys of
// `firstFrame`; `loop`, unless 0, leads the tracks back to their start.
std::vector<rt::Track> readTracks(const std::vector<const Node*>& plain, const Node* keys,
                                  rt::Ease ease, int firstFrame, int loop,
                                  const rt::ClipClass& timeline, const Names& names);

}  // namespace bake
