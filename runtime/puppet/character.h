#pragma once

// One of the cast, as the baker leaves it. Every index points into the same character's lists.

#include <string>
#include <vector>

#include "runtime/geometry.h"
#include "runtime/track.h"

namespace rt {

constexpr int kMostBones = 32, kMostSlots = 48, kMostColours = 12;

struct Bone {
  int parent = -1;  // comes earlier in the list
  Point at;
  Point scale{1, 1};
  Point turn;        // how far it slides when the head looks fully right and down
  float narrow = 0;  // and how much width it loses
  float lag = 0;     // how much it trails behind a movement

  void fields(auto& archive) { archive(parent, at, scale, turn, narrow, lag); }
};

// An arm or a leg: two equal halves that bend to reach a point.
struct Limb {
  int root = 0;  // the bone that it grows from, at `from`
  int tip = 0;   // the hand or foot. Its parent's coordinates are those that the limb is aimed in
  Point from, pole;
  float length = 0, width = 0;
  float inset = 0;    // the sleeve ends this far short of the tip
  float curve = 0;    // the least bend, as a share of its span
  float forward = 0;  // how much of its spare length goes towards the viewer
  int colour = 0;
  bool swivels = false;  // the tip lines up with the lower half

  void fields(auto& archive) {
    archive(root, tip, from, pole, length, width, inset, curve, forward, colour, swivels);
  }
};

enum LimbName { kHandL, kHandR, kFootL, kFootR, kLimbCount };
enum HoldName { kHoldL, kHoldR, kHoldBoth, kHoldCount };

struct Part {
  enum class Kind : std::uint8_t { Slot, Limb, LimbRoot, Held };

  Kind kind = Kind::Slot;
  int index = 0;  // of the slot, the limb or the hold
  int bone = 0;
  int otherBone = 0;  // a held thing lies midway between the two
  bool ofArms = false;

  void fields(auto& archive) { archive(kind, index, bone, otherBone, ofArms); }
};

struct Layer {
  int sprite = 0;
  int colour = -1;

  void fields(auto& archive) { archive(sprite, colour); }
};

// A garment, a face or the shape of a hand: it fills some slots and sets some colours.
struct Piece {
  struct Filling {
    int slot = 0;
    std::vector<Layer> layers;

    void fields(auto& archive) { archive(slot, layers); }
  };
  struct Dye {
    int colour = 0;
    Color value;

    void fields(auto& archive) { archive(colour, value); }
  };

  // A face talks in its own way: it trades each mouth that talking puts on for one of its own.
  struct Swap {
    int from = 0, to = 0;  // pieces

    void fields(auto& archive) { archive(from, to); }
  };

  std::vector<Filling> fillings;
  std::vector<Dye> dyes;
  bool blinks = false;
  std::vector<Swap> swaps;

  void fields(auto& archive) { archive(fillings, dyes, blinks, swaps); }
};

// One aspect of one bone, or of the whole puppet, through a motion.
struct Channel {
  // The first four add up over the motions of an act. Of the others the last one counts.
  enum class Aspect : std::uint8_t { Move, Rot, Grow, Look, Aim, Bend, Shape, Face, Wear };

  Aspect aspect = Aspect::Move;
  int bone = 0;
  Track track;

  void fields(auto& archive) { archive(aspect, bone, track); }
};

struct Motion {
  int frames = 1;
  bool once = false;
  bool ambient = false;  // goes by the puppet's life, so that no two are in step
  std::vector<Channel> channels;

  void fields(auto& archive) { archive(frames, once, ambient, channels); }
};

// Motions that play together, lowest first.
struct Act {
  std::vector<int> motions;
  bool breathes = true;

  void fields(auto& archive) { archive(motions, breathes); }
};

struct Character {
  std::string name;
  std::vector<Bone> bones;
  std::array<Limb, kLimbCount> limbs;
  std::vector<Part> parts;    // bottom first
  std::vector<Piece> pieces;  // the first is empty
  std::vector<Motion> motions;
  std::vector<Act> acts;  // the first is idling
  int body = 0, head = 0;
  int home = 0, blink = 0;    // pieces
  int stance = 0, alive = 0;  // acts that lie under every other
  int disc = 0, bar = 0;      // the sprites that limbs are made of

  void fields(auto& archive) {
    archive(name, bones, limbs, parts, pieces, motions, acts, body, head, home, blink, stance,
            alive, disc, bar);
  }
};

}  // namespace rt
