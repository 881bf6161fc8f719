#pragma once

// The baker's packs: plain data written and read back by the same build. A struct lists its members
// once, in `void fields(auto& archive)`, for both directions.

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace rt {

// Both throw std::runtime_error naming the file.
std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, std::string_view bytes);

// Differs for any two runs of bytes that differ within one 8-byte word, or in length.
std::uint64_t checksum(std::string_view bytes);
// A pack's bytes before its checksum, if that fits them.
std::optional<std::string_view> checkedBytes(std::string_view pack);

template <class Direction>
class Archive {
 public:
  template <class... Fields>
  void operator()(Fields&... fields) {
    (visit(fields), ...);
  }

 private:
  // Numbers are copied whole, and so are runs of them, but never a struct: its padding would be
  // written from memory never set, and two bakes of the same art would differ.
  template <class T>
  void visit(T& value) {
    auto& self = static_cast<Direction&>(*this);
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
      self.bytes(&value, sizeof value);
    } else if constexpr (requires { value.fields(*this); }) {
      value.fields(*this);
    } else if constexpr (requires { value.resize(0); }) {
      auto count = static_cast<std::uint32_t>(value.size());
      self.bytes(&count, sizeof count);
      self.expect(count);
      value.resize(count);
      elements(value);
    } else {
      static_assert(std::ranges::contiguous_range<T>, "list its members in fields()");
      elements(value);
    }
  }

  template <class List>
  void elements(List& list) {
    using Element = std::remove_reference_t<decltype(*std::data(list))>;
    if constexpr (std::is_arithmetic_v<Element> || std::is_enum_v<Element>) {
      if (!std::empty(list))  // an empty one may have no place to copy to
        static_cast<Direction&>(*this).bytes(std::data(list), std::size(list) * sizeof(Element));
    } else
      for (auto& element : list) visit(element);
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

// A pack ends with the checksum of all before it, so that a damaged byte is refused before any of
// it is believed.
template <class T>
void savePack(const std::filesystem::path& path, T& value) {
  Writer writer;
  writer(value);
  const std::uint64_t sum = checksum(writer.data);
  writer.bytes(&sum, sizeof sum);
  writeFile(path, writer.data);
}

template <class T>
T loadPack(const std::filesystem::path& path) {
  const std::string bytes = readFile(path);
  if (const std::optional<std::string_view> checked = checkedBytes(bytes)) {
    Reader reader{{}, *checked};
    T value;
    try {
      reader(value);
      if constexpr (requires { value.check(); }) value.check();
      if (reader.data.empty()) return value;
    } catch (const std::logic_error&) {  // it ends early, or a kind or an index points nowhere
    }
  }
  throw std::runtime_error(path.string() + " is damaged");
}

}  // namespace rt
