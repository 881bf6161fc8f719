#pragma once

#include <cstdint>

namespace rt {

enum class Ease : std::uint8_t { Smooth, Linear, In, Out, Back, Bounce, Jump };

// How far along a move is when the fraction `u` of its time has passed.
float ease(Ease kind, float u);

}  // namespace rt
