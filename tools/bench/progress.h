#pragma once

#include <chrono>
#include <cstdio>
#include <string_view>

namespace bench {

// A line on stderr as each part of the run begins, so that a run of minutes shows how far it is.
inline void progress(std::string_view what) {
  using namespace std::chrono;
  static const steady_clock::time_point start = steady_clock::now();
  const auto seconds = duration_cast<duration<double>>(steady_clock::now() - start).count();
  std::fprintf(stderr, "bench %5.0f s  %.*s\n", seconds, int(what.size()), what.data());
}

}  // namespace bench
