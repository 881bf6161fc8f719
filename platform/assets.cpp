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
    if (file < 0 || fstat(file, &status) != 0) {
      if (file >= 0) close(file);
      return;
    }
    opened_ = true;
    void* bytes = status.st_size == 0
                      ? MAP_FAILED
                      : mmap(nullptr, status.st_size, PROT_READ, MAP_PRIVATE, file, 0);
    close(file);
    if (bytes != MAP_FAILED)
      bytes_ = {static_cast<const char*>(bytes), std::size_t(status.st_size)};
  }
  MappedFile(const MappedFile&) = delete;
  ~MappedFile() {
    if (!bytes_.empty()) munmap(const_cast<char*>(bytes_.data()), bytes_.size());
  }

  bool opened() const { return opened_; }
  // Empty if it cannot be read, or is empty.
  std::string_view bytes() const { return bytes_; }

 private:
  bool opened_ = false;
  std::string_view bytes_;
};

// Whether a sheet file holds the frames that the pack places in it, as the baker left them: they
// follow one another to its end, each of its sheet's size and with a checksum. Only their headers
// are read, so that a damaged file is found at the start and not in the middle of a level.
bool holds(std::string_view bytes, const std::map<std::size_t, std::size_t>& frames) {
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
  return end == bytes.size();
}

// The pack has been found whole, so where it and a sheet file disagree, the file is at fault.
void checkSheets(const rt::Art& art, const std::filesystem::path& assets) {
  std::map<std::string, std::map<std::size_t, std::size_t>> files;  // offsets, and pixel bytes
  for (const rt::Sheet& sheet : art.sheets)
    if (!files[sheet.file].emplace(sheet.offset, sheet.bytes()).second)
      throw std::runtime_error((assets / rt::Art::kFile).string() + " is damaged");
  for (const auto& [name, frames] : files) {
    const std::filesystem::path path = assets / name;
    const MappedFile file(path);
    if (!file.opened()) throw std::runtime_error("cannot read " + path.string());
    if (!holds(file.bytes(), frames)) throw std::runtime_error(path.string() + " is damaged");
  }
}

}  // namespace

std::filesystem::path programFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::filesystem::path assetsFolder() { return programFolder() / "assets"; }
std::filesystem::path soundsFolder() { return assetsFolder() / "sounds"; }

rt::Art loadArt() { return loadArt(assetsFolder()); }

rt::Art loadArt(const std::filesystem::path& assets) {
  rt::Art art = rt::loadPack<rt::Art>(assets / rt::Art::kFile);
  checkSheets(art, assets);
  return art;
}

}  // namespace platform
