#pragma once

#include <filesystem>

#include "runtime/art.h"

namespace platform {

// Where the running program's own file lies. Modules and assets are found from here and nowhere
// else.
std::filesystem::path programFolder();
std::filesystem::path assetsFolder();
std::filesystem::path soundsFolder();

// Throws if the art is missing or damaged, naming the file at fault.
rt::Art loadArt();
rt::Art loadArt(const std::filesystem::path& assets);

}  // namespace platform
