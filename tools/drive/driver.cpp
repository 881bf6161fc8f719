/*
 * Turns a line of text into calls on the stage, its pointer or the device, and the outcome into a
 * JSON value. A line goes through answer to carryOut, which matches the command word and its
 * argument count; whatever throws on the way comes back as an error object, so the caller can go
 * on with the next line. Game time moves only when a tick command, or the start at a level, asks
 * for it.
 */
#include "tools/drive/driver.h"

#include <iostream>
#include <iterator>
#include <sstream>

#include "platform/command_line.h"

namespace tools {
namespace {

using Entry = platform::WindowlessDevice::Entry;

template <class Number>
Number number(const std::string& word, Number least, Number most) {
  if (const auto parsed = platform::parseNumber(word, least, most)) return *parsed;
  throw std::runtime_error("cannot use \"" + word + "\" as a number here");
}

Json target(const std::optional<std::string>& name) {
  return {{"target", name ? Json(*name) : Json()}};
}

Json describe(const Entry& entry) {
  switch (entry.kind) {
    case Entry::Play: return {{"play", entry.subject}, {"volume", tidy(entry.volume)}};
    case Entry::Stop: return {{"stop", entry.subject}};
    case Entry::Open: return {{"open", entry.subject}};
    case Entry::Exit: return {{"exit", true}};
    case Entry::Error: break;
  }
  return {{"error", entry.subject}};
}

}  // namespace

void Driver::Device::reportError(const std::string& message) {
  std::cerr << message << '\n';
  WindowlessDevice::reportError(message);
}

// The stage keeps company with the art and the device for its whole life, so both are declared,
// and thus built, before it; the host is launched on the finished stage.
Driver::Driver(rt::Resolution screen, std::uint32_t seed)
    : device_(screen), stage_(art_, device_, seed), host_(host::MainClass::launch(stage_)) {}

// The loaded object is looked for only after one tick has followed the load. That tick is not in
// the total that the tick command reports.
void Driver::startAtLevel(int level) {
  host_.loadModule();
  stage_.tick();
  if (!host_.loadedObject) throw std::runtime_error("the game did not start");
  const rt::Stage::Turn turn(stage_);
  host_.loadedObject->call("startAtLevel", std::to_string(level));
}

Json Driver::answer(const std::string& line) try {
  return carryOut(line);
} catch (const std::exception& error) {
  return {{"error", error.what()}};
}

Json Driver::carryOut(const std::string& line) {
  std::istringstream text(line);
  const std::vector<std::string> words(std::istream_iterator<std::string>(text), {});
  // The count must match exactly, so a command with too few or too many words ends as unknown. It
  // also guards words[0] on an empty line, and the words that point() reads.
  const auto is = [&](std::string_view command, std::size_t arguments) {
    return words.size() == 1 + arguments && words[0] == command;
  };
  const auto point = [&] {
    constexpr float kFar = 1e9f;
    return rt::Point{number(words[1], -kFar, kFar), number(words[2], -kFar, kFar)};
  };
  rt::Pointer& pointer = stage_.pointer();

  if (is("tick", 1)) {
    // More is a slip of the finger, and would keep the answer waiting for hours.
    constexpr int kADayOfPlay = 30 * 60 * 60 * 24;
    // Parsed up to the int limit first, so that 3000000 gets the message about a day of play
    // (2592000 ticks) and not the one about an unusable number.
    const int count = number(words[1], 0, std::numeric_limits<int>::max());
    if (count > kADayOfPlay)
      throw std::runtime_error("tick " + words[1] + " is more than a day of play, " +
                               std::to_string(kADayOfPlay) + " ticks");
    return tick(count);
  }
  if (is("press", 2)) return target(pointer.press(point()));
  if (is("at", 2)) {
    const rt::DisplayObject* object = pointer.targetAt(point());
    return target(object ? std::optional(object->name) : std::nullopt);
  }
  if (is("tree", 0)) return describeTree(host_);
  if (is("log", 0)) return takeLog();

  if (is("release", 0)) {
    pointer.release();
  } else if (is("move", 2)) {
    pointer.move(point());
  } else if (is("back", 0)) {
    if (stage_.keyDown(rt::KeyCode::Back)) device_.quit();
  } else if (is("deactivate", 0)) {
    stage_.deactivate();
  } else if (is("activate", 0)) {
    stage_.activate();
  } else if (words.size() > 1 && words[0] == "shot") {
    // The file's name may have blanks in it.
    const auto start = line.find(words[1], line.find(words[0]) + words[0].size());
    // The search starts behind the command word, or "shot hot" would match inside "shot" itself.
    // Trailing blanks are cut: "shot  my pic.png " gives "my pic.png", from index 6 with length 15
    // + 1 - 6 = 10.
    shoot(line.substr(start, line.find_last_not_of(" \t\r") + 1 - start));
  } else {
    throw std::runtime_error("unknown command: " + line);
  }
  return Json::object();
}

Json Driver::tick(long count) {
  for (long i = 0; i < count; ++i) stage_.tick();
  return {{"ticks", ticks_ += count}};
}

Json Driver::takeLog() {
  Json entries = Json::array();
  // The exchange leaves an empty log behind, so an entry is reported once.
  for (const Entry& entry : std::exchange(device_.log, {})) entries.push_back(describe(entry));
  return {{"log", entries}};
}

void Driver::shoot(const std::string& file) {
  // Made at the first shot, so a run without pictures needs no renderer. If that fails, the camera
  // stays empty and the next shot tries again.
  if (!camera_) camera_.emplace(art_);
  Camera::Shot shot{.view = stage_.view};
  stage_.paint(shot.list);
  camera_->save(file, {shot}, device_.resolution.width, device_.resolution.height);
}

}  // namespace tools
