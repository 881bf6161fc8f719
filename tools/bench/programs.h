#pragma once

// The figures that take a program of their own.

#include "runtime/device.h"
#include "tools/bench/gauges.h"

namespace bench {

struct BareWindow {
  Cost frame;
  double mebibytes = 0;
};

BareWindow runBareWindow(rt::Resolution size);

// Median milliseconds from the launch to the first picture.
struct Launches {
  double game, bare;
};

Launches timeLaunches(rt::Resolution size);

double installedMebibytes();

}  // namespace bench
