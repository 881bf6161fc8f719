#pragma once

#include <string_view>
#include <vector>

#include "runtime/stage.h"

namespace game {

// Requests that come in random order: one pool after the other, each id once.
class OrderQueue {
 public:
  using Pool = std::vector<std::string_view>;

  explicit OrderQueue(std::vector<Pool> pools) : orderArray(std::move(pools)) {}

  bool busy = true;                // holds the order clock
  int orderTime = 5;               // frames until the next order; -1 when idle
  int totalToyCount = 0;           // orders met
  std::string_view currentDemand;  // the last one dealt

  void restart(int delay) {
    busy = false;
    orderTime = delay;
  }

  // One frame of the order clock. Returns whether it has dealt a new `currentDemand`.
  bool run(rt::Stage& stage);

 private:
  std::vector<Pool> orderArray;  // what has not been dealt yet
};

}  // namespace game
