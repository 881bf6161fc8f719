#include "platform/assets.h"

#include "runtime/archive.h"

namespace platform {

std::filesystem::path programFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::filesystem::path assetsFolder() { return programFolder() / "assets"; }
std::filesystem::path soundsFolder() { return assetsFolder() / "sounds"; }

rt::Art loadArt() { return rt::loadPack<rt::Art>(assetsFolder() / rt::Art::kFile); }

}  // namespace platform
