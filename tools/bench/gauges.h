#pragma once

// What the game and the bare window are both measured with.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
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
