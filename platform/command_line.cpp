/*
 * Takes options out of the list of words as they are asked for, so that whatever remains at
 * `finish` is a mistake. `number` and `size` fetch their text through `value`; they give nothing
 * when the option is absent, but throw when its text does not fit.
 */
#include "platform/command_line.h"

#include <algorithm>

namespace platform {

bool CommandLine::flag(std::string_view name) { return std::erase(words_, name) > 0; }

std::optional<std::string> CommandLine::value(std::string_view name) {
  const auto found = std::ranges::find(words_, name);
  if (found == words_.end()) return std::nullopt;
  if (found + 1 == words_.end()) refuse(std::string(name) + " needs a value");
  std::string given = found[1];
  // Just the first pair goes, so a repeated option is still there for `finish` to refuse.
  words_.erase(found, found + 2);
  return given;
}

std::optional<long> CommandLine::number(std::string_view name, long least, long most) {
  const auto text = value(name);
  if (!text) return std::nullopt;
  if (const auto parsed = parseNumber(*text, least, most)) return parsed;
  refuse(std::string(name) + " takes a number from " + std::to_string(least) + " to " +
         std::to_string(most));
}

std::optional<rt::Resolution> CommandLine::size(std::string_view name) {
  constexpr int kLongestSide = 16384;
  const auto text = value(name);
  if (!text) return std::nullopt;
  if (const auto cross = text->find('x'); cross != text->npos) {
    const auto width = parseNumber(text->substr(0, cross), 1, kLongestSide);
    // Each part must be a number to its end: "1200x" fails on an empty height and "1x2x3" on
    // "2x3".
    const auto height = parseNumber(text->substr(cross + 1), 1, kLongestSide);
    if (width && height) return rt::Resolution{*width, *height};
  }
  refuse(std::string(name) + " takes a size like 1200x720");
}

void CommandLine::finish() const {
  if (!words_.empty()) refuse("cannot use " + words_.front());
}

void CommandLine::refuse(const std::string& mistake) const {
  throw std::runtime_error(mistake + "; usage: " + usage_);
}

}  // namespace platform
