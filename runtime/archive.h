#pragma once

// The baker's packs: plain data written and read back by the same build. A type that holds strings
// or vectors lists its members once, in `void fields(auto& archive)`, for both directions.

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace rt {

// Both throw std::runtime_error naming the file.
std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, std::string_view bytes);

template <class Direction>
class Archive {
 public:
  template <class... Fields>
  void operator()(Fields&... fields) {
    (visit(fields), ...);
  }

 private:
  template <class T>
  void visit(T& value) {
    auto& self = static_cast<Direction&>(*this);
    if constexpr (std::is_trivially_copyable_v<T>) {
      self.bytes(&value, sizeof value);
    } else if constexpr (requires { value.resize(0); }) {
      auto count = static_cast<std::uint32_t>(value.size());
      self.bytes(&count, sizeof count);
      self.expect(count);
      value.resize(count);
      for (auto& element : value) visit(element);
    } else {
      value.fields(*this);
    }
  }
};

struct Writer : Archive<Writer> {
  std::string data;

  void expect(std::size_t) {}
  void bytes(const void* from, std::size_t size) {
    data.append(static_cast<const char*>(from), size);
  }
};

struct Reader : Archive<Reader> {
  std::string_view data;

  void expect(std::size_t size) const {
    if (size > data.size()) throw std::length_error("pack ends early");
  }
  void bytes(void* to, std::size_t size) {
    expect(size);
    std::memcpy(to, data.data(), size);
    data.remove_prefix(size);
  }
};

template <class T>
void savePack(const std::filesystem::path& path, T& value) {
  Writer writer;
  writer(value);
  writeFile(path, writer.data);
}

template <class T>
T loadPack(const std::filesystem::path& path) {
  const std::string bytes = readFile(path);
  Reader reader{{}, bytes};
  T value;
  try {
    reader(value);
    if constexpr (requires { value.check(); }) value.check();
    if (reader.data.empty()) return value;
  } catch (const std::logic_error&) {  // it ends early, or a kind or an index points nowhere
  }
  throw std::runtime_error(path.string() + " is damaged");
}

}  // namespace rt
