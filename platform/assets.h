#pragma once

#include <filesystem>

#include "runtime/art.h"

namespace platform {

// Where the running program's own file lies. Modules and assets are found from here and nowhere
// else.
std::filesystem::path programFolder();
std::filesystem::path assetsFolder();
std::filesystem::path soundsFolder();

// Throws if the art is missing or damaged.
rt::Art loadArt();

}  // namespace platform
