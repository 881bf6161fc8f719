#include "platform/assets.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zstd.h>

#include <map>

#include "runtime/archive.h"

namespace platform {
namespace {

// A file's bytes, mapped: only what is read of it is brought in.
class MappedFile {
 public:
  explicit MappedFile(const std::filesystem::path& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status;
    if (file < 0 || fstat(file, &status) != 0 || status.st_size == 0) {
      if (file >= 0) close(file);
      return;
    }
    void* bytes = mmap(nullptr, status.st_size, PROT_READ, MAP_PRIVATE, file, 0);
    close(file);
    if (bytes != MAP_FAILED)
      bytes_ = {static_cast<const char*>(bytes), std::size_t(status.st_size)};
  }
  MappedFile(const MappedFile&) = delete;
  ~MappedFile() {
    if (!bytes_.empty()) munmap(const_cast<char*>(bytes_.data()), bytes_.size());
  }

  // Empty if it cannot be read, or is empty.
  std::string_view bytes() const { return bytes_; }

 private:
  std::string_view bytes_;
};

// Whether every sheet that the art names is there as the baker left it: the frames of each file
// follow one another to its end, each of the sheet's size and with a checksum. Only their headers
// are read, so that a damaged table is found at the start and not in the middle of a level.
bool sheetsAreWhole(const rt::Art& art, const std::filesystem::path& assets) {
  std::map<std::string, std::map<std::size_t, std::size_t>> files;  // offsets, and pixel bytes
  for (const rt::Sheet& sheet : art.sheets)
    if (!files[sheet.file].emplace(sheet.offset, sheet.bytes()).second) return false;
  for (const auto& [name, frames] : files) {
    const MappedFile file(assets / name);
    const std::string_view bytes = file.bytes();
    std::size_t end = 0;
    for (const auto& [offset, pixels] : frames) {
      if (offset != end || bytes.size() - offset < 5) return false;
      const std::string_view frame = bytes.substr(offset);
      constexpr char kChecksumFlag = 0x04;  // in the descriptor that follows the magic number
      if (!(frame[4] & kChecksumFlag) ||
          ZSTD_getFrameContentSize(frame.data(), frame.size()) != pixels)
        return false;
      const std::size_t packed = ZSTD_findFrameCompressedSize(frame.data(), frame.size());
      if (ZSTD_isError(packed)) return false;
      end = offset + packed;
    }
    if (end != bytes.size()) return false;
  }
  return true;
}

}  // namespace

std::filesystem::path programFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::filesystem::path assetsFolder() { return programFolder() / "assets"; }
std::filesystem::path soundsFolder() { return assetsFolder() / "sounds"; }

rt::Art loadArt() {
  const std::filesystem::path pack = assetsFolder() / rt::Art::kFile;
  rt::Art art = rt::loadPack<rt::Art>(pack);
  if (!sheetsAreWhole(art, assetsFolder())) throw std::runtime_error(pack.string() + " is damaged");
  return art;
}

}  // namespace platform
