#pragma once

// What the game and the bare window are both measured with.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <thread>
#include <vector>

namespace bench {

// In milliseconds: on the clock, and on the processors, all threads together.
struct Cost {
  double clock = 0, cpu = 0;

  static Cost now() {
    using Milliseconds = std::chrono::duration<double, std::milli>;
    return {Milliseconds(std::chrono::steady_clock::now().time_since_epoch()).count(),
            1000.0 * std::clock() / CLOCKS_PER_SEC};
  }
  static Cost of(auto&& work) {
    const Cost before = now();
    work();
    const Cost after = now();
    return {after.clock - before.clock, after.cpu - before.cpu};
  }
};

// Holds frames to 30 a second, as the game's own loop does. A frame's time on the clock is its
// work; its time on the processors is all that the process spends over its whole period, so that
// what the driver's threads do after a picture is handed over counts too.
class Pacer {
 public:
  // Call when a frame's work is done; waits until the next one is due.
  Cost lap() {
    using namespace std::chrono;
    const double work = Cost::now().clock - start_.clock;
    due_ += nanoseconds(1'000'000'000 / 30);
    std::this_thread::sleep_until(due_);
    const Cost end = Cost::now();
    const Cost frame{work, end.cpu - start_.cpu};
    start_ = end;
    // A late frame does not make the next ones hurry.
    due_ = std::max(due_, steady_clock::now());
    return frame;
  }

 private:
  Cost start_ = Cost::now();
  std::chrono::steady_clock::time_point due_ = std::chrono::steady_clock::now();
};

inline double median(std::vector<double> values) {
  std::ranges::sort(values);
  return values.empty() ? 0 : values[values.size() / 2];
}

inline Cost median(const std::vector<Cost>& costs) {
  std::vector<double> clock, cpu;
  for (const Cost& cost : costs) clock.push_back(cost.clock), cpu.push_back(cost.cpu);
  return {median(clock), median(cpu)};
}

inline double residentMebibytes() {
  double size = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> size >> resident;
  return resident * sysconf(_SC_PAGESIZE) / (1 << 20);
}

}  // namespace bench
