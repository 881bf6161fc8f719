#pragma once

#include <charconv>
#include <optional>
#include <vector>

#include "runtime/device.h"

namespace platform {

// Nothing unless the whole text is a number from `least` to `most`.
template <class Number>
std::optional<Number> parseNumber(std::string_view text, Number least, Number most) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  const bool whole = error == std::errc() && end == text.data() + text.size();
  return whole && value >= least && value <= most ? std::optional(value) : std::nullopt;
}

// A program takes its flags out one by one, and `finish` refuses whatever is left.
// Every mistake is thrown as a std::runtime_error of one line, which ends with the usage.
class CommandLine {
 public:
  CommandLine(int argc, char** argv, std::string usage)
      : words_(argv + 1, argv + argc), usage_(std::move(usage)) {}

  bool flag(std::string_view name);
  std::optional<long> number(std::string_view name, long least, long most);
  std::optional<rt::Resolution> size(std::string_view name);
  void finish() const;

 private:
  std::optional<std::string> value(std::string_view name);
  [[noreturn]] void refuse(const std::string& mistake) const;

  std::vector<std::string> words_;
  std::string usage_;
};

}  // namespace platform
