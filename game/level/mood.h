#pragma once

// A child's mood is the label of its body clip. Left waiting, it goes from "normal" over "watch" to
// "tense", and then swings between "tense" and "sobbing". The same goes for those four with "chick"
// behind them, and for three frames in a row whose labels hold "Expnormal", "Exptense",
// "Expsobbing".

#include <optional>

#include "runtime/clip.h"

namespace game {

struct Temper {
  std::string_view watch, tense, sobbing;   // sound keys; an empty one is silent
  std::vector<std::string_view> looking;    // poses that count as "watch"
  std::vector<std::string_view> engrossed;  // poses that count as "watch" only to a wrong drop
};

// Both move the body on, and return the key of the sound that goes with the change.
std::string_view passTime(rt::Clip& body, const Temper& temper, bool waiting);
// Nothing at all if the child is busy with something that is no mood, and so does not mind.
std::optional<std::string_view> upset(rt::Clip& body, const Temper& temper);

}  // namespace game
