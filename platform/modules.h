#pragma once

#include <filesystem>

#include "runtime/device.h"

namespace platform {

// Throws std::runtime_error naming the file and what is wrong with it: missing, cut short or not
// a module of this machine. A module that has given out a class stays loaded for good; any other
// is unloaded when it is let go.
std::unique_ptr<rt::Module> openModule(const std::filesystem::path& file);

}  // namespace platform
