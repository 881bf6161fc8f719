#pragma once

#include <chrono>

#include "runtime/stage.h"

namespace platform {

// Turns real time into the stage's ticks, whatever the display's rate.
class FrameClock {
 public:
  using Clock = std::chrono::steady_clock;

  static constexpr int kMostTicksAtOnce = 3;
  static constexpr auto kTick = std::chrono::nanoseconds(1'000'000'000 / rt::Stage::kFrameRate);

  explicit FrameClock(Clock::time_point start) : next_(start + kTick) {}

  Clock::time_point nextTick() const { return next_; }

  // The ticks that have fallen due since the last call. Those of a long stall are let go.
  int takeTicks(Clock::time_point now) {
    if (now < next_) return 0;
    const auto due = (now - next_) / kTick + 1;
    next_ += due * kTick;
    return due < kMostTicksAtOnce ? static_cast<int>(due) : kMostTicksAtOnce;
  }

 private:
  Clock::time_point next_;
};

}  // namespace platform
