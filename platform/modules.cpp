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

// What is wrong with the file for dlopen, or empty if nothing is. dlopen maps a file without
// looking at its length, and dies on touching a page that is not there.
std::string flaw(const std::filesystem::path& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return error == std::errc::no_such_file_or_directory ? "missing" : error.message();
  const auto holds = [size](std::uintmax_t offset, std::uintmax_t length) {
    return offset <= size && length <= size - offset;
  };
  std::ifstream file(path, std::ios::binary);
  const auto read = [&file](auto& record) {
    return static_cast<bool>(file.read(reinterpret_cast<char*>(&record), sizeof record));
  };

  ElfW(Ehdr) header, ours;
  if (!file) return "unreadable";
  if (!read(header)) return "too short";
  if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) return "not a module";
  std::ifstream self("/proc/self/exe", std::ios::binary);
  if (self.read(reinterpret_cast<char*>(&ours), sizeof ours) &&
      (header.e_ident[EI_CLASS] != ours.e_ident[EI_CLASS] || header.e_machine != ours.e_machine))
    return "not for this machine";
  file.seekg(static_cast<std::streamoff>(header.e_phoff));
  for (int i = 0; i < header.e_phnum; ++i) {
    ElfW(Phdr) segment;
    if (!read(segment) || !holds(segment.p_offset, segment.p_filesz)) return "too short";
  }
  if (!holds(header.e_shoff, std::uintmax_t{header.e_shnum} * header.e_shentsize))
    return "too short";
  return {};
}

}  // namespace

std::unique_ptr<rt::Module> openModule(const std::filesystem::path& file) {
  if (const std::string why = flaw(file); !why.empty())
    throw std::runtime_error(file.string() + ": " + why);
  void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) throw std::runtime_error(dlerror());  // it names the file
  return std::make_unique<SharedObject>(handle);
}

}  // namespace platform
