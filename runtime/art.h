#pragma once

// What the baker makes of art/: the sprites of every drawing and the timeline of every clip class.

#include <string>
#include <string_view>
#include <vector>

#include "runtime/geometry.h"
#include "runtime/puppet/character.h"
#include "runtime/track.h"

namespace rt {

struct Sheet {
  std::string file;        // under the assets folder
  std::size_t offset = 0;  // of its compressed pixels in that file
  int width = 0, height = 0;

  std::size_t bytes() const { return std::size_t{4} * width * height; }

  void fields(auto& archive) { archive(file, offset, width, height); }
};

struct Sprite {
  std::string name;  // "folder/id"
  int sheet = 0;
  Rect pixels;  // on the sheet
  Rect quad;    // where those pixels go, in points from the pivot
  Rect bounds;  // the ink alone
  bool opaque = false;
  std::vector<Rect> solid;  // where it hides whatever lies beneath, in points

  void fields(auto& archive) { archive(name, sheet, pixels, quad, bounds, opaque, solid); }
};

struct FrameRange {
  int first = 1, last = 1;

  void fields(auto& archive) { archive(first, last); }
};

struct PressFlags {
  bool self = true, children = true, button = false;
  bool hitsOnly = false;  // what it draws lets presses through; only its hit areas take them

  void fields(auto& archive) { archive(self, children, button, hitsOnly); }
};

// One thing that stands in a clip.
struct Placement {
  enum class Kind : std::uint8_t { Drawing, Fill, HitArea, Text, Actor, Clip };
  enum class Clock : std::uint8_t { Timeline, Loop, Once };

  Kind kind = Kind::Drawing;
  std::string name;
  int clip = -1;      // Clip: its class
  int character = 0;  // Actor: who
  std::string text;   // Text: what it says at first
  Rect area;          // Fill, HitArea
  float size = 0;     // Text
  float align = 0;    // Text: the share of its width that lies left of its place
  bool hidden = false;
  PressFlags presses;
  std::vector<FrameRange> frames;  // none: all of them
  Clock clock = Clock::Timeline;
  int loop = 0, phase = 0;
  std::vector<Track> tracks;

  bool standsOn(int frame) const;
  // What its keys count: the frame of its clip, or the ticks that it has lived.
  int time(int frame, int age) const;

  void fields(auto& archive) {
    archive(kind, name, clip, character, text, area, size, align, hidden, presses, frames, clock,
            loop, phase, tracks);
  }
};

struct Label {
  std::string name;
  int frame = 1;

  void fields(auto& archive) { archive(name, frame); }
};

struct ClipClass {
  std::string name;  // empty for one written in place
  int frames = 1;
  bool plays = false;
  bool group = false;  // has no timeline of its own: it keeps the time of its placement
  PressFlags presses;
  std::vector<Label> labels;          // by frame
  std::vector<Placement> placements;  // bottom first

  // 0 if there is no such label.
  int frameOf(std::string_view label) const;
  // The label of that frame or of the nearest labelled one before it.
  std::string_view labelAt(int frame) const;

  void fields(auto& archive) { archive(name, frames, plays, group, presses, labels, placements); }
};

struct Art {
  static constexpr const char* kFile = "art.pack";

  std::vector<Sheet> sheets;
  std::vector<Sprite> sprites;
  std::vector<ClipClass> clips;
  std::vector<Character> cast;

  // Both give -1 for a name that is not there.
  int findSprite(std::string_view name) const;
  int findClip(std::string_view name) const;
  // Throws std::out_of_range at the first kind or index that points nowhere, as in a damaged pack.
  void check() const;

  void fields(auto& archive) { archive(sheets, sprites, clips, cast); }
};

}  // namespace rt
