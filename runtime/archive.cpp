/*
 * Reads and writes whole files as raw bytes, and guards packs with a 64-bit checksum. A pack
 * carries the sum of its data in its last eight bytes; checkedBytes() works it out again and
 * returns the data without them, or nothing if they disagree. The result is a view into the
 * caller's bytes, which must outlive it.
 */
#include "runtime/archive.h"

#include <fstream>
#include <sstream>

namespace rt {

std::string readFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream file(path, std::ios::binary);
  // Flushed so that a late failure shows in the check below; the destructor would swallow it.
  file << bytes << std::flush;
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

std::uint64_t checksum(std::string_view bytes) {
  // Each step can be undone given the other input, so one changed word always changes the sum.
  // Four lanes keep the multiplier busy.
  const auto mix = [](std::uint64_t sum, std::uint64_t word) {
    sum = (sum ^ word) * 0x9e3779b97f4a7c15;
    return sum ^ (sum >> 31);
  };
  std::uint64_t lanes[4] = {1, 2, 3, 4};
  std::size_t at = 0;
  // For 70 bytes this takes two blocks of 32, and the last loop takes the other 6 singly.
  for (; bytes.size() - at >= sizeof lanes; at += sizeof lanes) {
    std::uint64_t words[4];
    std::memcpy(words, bytes.data() + at, sizeof words);
    for (int i = 0; i < 4; ++i) lanes[i] = mix(lanes[i], words[i]);
  }
  std::uint64_t sum = bytes.size();
  for (const std::uint64_t lane : lanes) sum = mix(sum, lane);
  for (; at < bytes.size(); ++at) sum = mix(sum, static_cast<unsigned char>(bytes[at]));
  return sum;
}

std::optional<std::string_view> checkedBytes(std::string_view pack) {
  std::uint64_t sum;
  if (pack.size() < sizeof sum) return {};
  pack.remove_suffix(sizeof sum);
  std::memcpy(&sum, pack.data() + pack.size(), sizeof sum);
  if (sum != checksum(pack)) return {};
  return pack;
}

}  // namespace rt
