#pragma once

// Forced on every file of the module by the build. The clock, chance, files and the end of the
// program are the stage's and the device's alone, so that a seed and the taps replay a game
// exactly: a direct call to them does not compile.

// The standard library uses some of these names itself, so it comes first.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#pragma GCC poison system_clock steady_clock high_resolution_clock clock_gettime gettimeofday
#pragma GCC poison localtime gmtime
#pragma GCC poison rand srand random_device drand48 lrand48
#pragma GCC poison fopen freopen tmpfile popen ifstream ofstream fstream filebuf filesystem
#pragma GCC poison exit _exit _Exit quick_exit abort atexit at_quick_exit
