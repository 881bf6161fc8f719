/*
 * Counts orderTime down by one a call; the call that finds 0 leaves -1 and deals from the first
 * pool not empty.
 */
#include "game/level/order_queue.h"

namespace game {

bool OrderQueue::run(rt::Stage& stage) {
  if (busy || orderTime < 0 || orderTime-- > 0) return false;
  for (Pool& pool : orderArray) {
    if (pool.empty()) continue;
    const auto drawn = pool.begin() + static_cast<int>(stage.random() * pool.size());
    currentDemand = *drawn;
    pool.erase(drawn);
    busy = true;
    return true;
  }
  return false;
}

}  // namespace game
