#include "platform/modules.h"

#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <fstream>

namespace platform {
namespace {

class SharedObject : public rt::Module {
 public:
  explicit SharedObject(void* handle) : handle_(handle) {}
  ~SharedObject() override {
    if (!inUse_) dlclose(handle_);
  }

  Class findClass(const std::string& name) override {
    const auto* found = static_cast<const Class*>(dlsym(handle_, ("rt_class_" + name).c_str()));
    if (!found) return nullptr;
    inUse_ = true;
    return *found;
  }

 private:
  void* handle_;
  bool inUse_ = false;
};

// dlopen maps a file without looking at its length, and dies on touching a page that is not there.
bool isWhole(const std::filesystem::path& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return false;
  const auto holds = [size](std::uintmax_t offset, std::uintmax_t length) {
    return offset <= size && length <= size - offset;
  };
  std::ifstream file(path, std::ios::binary);
  const auto read = [&file](auto& record) {
    return static_cast<bool>(file.read(reinterpret_cast<char*>(&record), sizeof record));
  };

  ElfW(Ehdr) header;
  if (!read(header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) return false;
  file.seekg(static_cast<std::streamoff>(header.e_phoff));
  for (int i = 0; i < header.e_phnum; ++i) {
    ElfW(Phdr) segment;
    if (!read(segment) || !holds(segment.p_offset, segment.p_filesz)) return false;
  }
  return holds(header.e_shoff, std::uintmax_t{header.e_shnum} * header.e_shentsize);
}

}  // namespace

std::unique_ptr<rt::Module> openModule(const std::filesystem::path& file) {
  void* handle = isWhole(file) ? dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL) : nullptr;
  return handle ? std::make_unique<SharedObject>(handle) : nullptr;
}

}  // namespace platform
