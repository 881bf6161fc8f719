/*
 * Launches the host on a windowless stage and drives it by ticks and presses. Starting has a fixed
 * order: the preloader is ticked until its bar reaches a set frame, the start button is tapped,
 * and the title clip is awaited before a level is entered. Lookups walk the clip tree anew at each
 * call, so they follow the game from screen to screen.
 */
#include "tests/support/player.h"

#include <ranges>

#include "host/main_class.h"
#include "platform/assets.h"

namespace play {
namespace {

using Entry = platform::WindowlessDevice::Entry;

template <class T>
T* childOfType(const rt::Clip* parent) {
  if (!parent) return nullptr;
  for (auto& child : parent->children())
    if (auto* found = dynamic_cast<T*>(child.get())) return found;
  return nullptr;
}

rt::Clip* search(const rt::Clip& within, std::string_view path) {
  if (rt::Clip* found = within.find(path)) return found;
  // The last child comes first, and its whole subtree is searched before the sibling below it; a
  // match by the clip's own find beats a deeper one.
  for (auto& child : within.children() | std::views::reverse)
    if (auto* inner = dynamic_cast<rt::Clip*>(child.get()))
      if (rt::Clip* found = search(*inner, path)) return found;
  return nullptr;
}

std::chrono::nanoseconds timeOf(auto&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::steady_clock::now() - start;
}

}  // namespace

const rt::Art& art() {
  static const rt::Art loaded = platform::loadArt();
  return loaded;
}

// The device is declared before the stage, so it exists when the stage is built on it. Advertising
// is set before the launch, so the host starts with it.
Player::Player(std::uint32_t seed, rt::Advertising* ads) : stage(art(), device, seed) {
  if (ads) device.ads = ads;
  host::MainClass::launch(stage);
}

void Player::waitForStart() {
  waitUntil([&] { return find("bar.bar") && get("bar.bar").currentFrame() == 126; });
}

void Player::startGame() {
  waitForStart();
  tap("start2");
  waitUntil([&] { return title() != nullptr; }, 30);
}

void Player::startLevel(int number) {
  startGame();
  title()->startAtLevel(number);
}

void Player::tick(int count) {
  while (count-- > 0) {
    busy += timeOf([&] { stage.tick(); });
    if (onTick) onTick();
  }
}

int Player::waitUntil(const std::function<bool()>& done, int limit) {
  // The condition is tested before the first tick, so one that holds already returns 0; a limit of
  // 30 allows 31 tests.
  for (int ticks = 0; ticks <= limit; ++ticks, tick())
    if (done()) return ticks;
  std::string message = "waited in vain on " + screen();
  for (const std::string& error : errors()) message += "\n" + error;
  throw std::runtime_error(message);
}

game::Skollo* Player::title() const {
  return childOfType<game::Skollo>(childOfType<host::MainClass>(&stage.root()));
}

game::Level* Player::level() const {
  return childOfType<game::Level>(childOfType<rt::Clip>(title()));
}

std::string Player::screen() const {
  const rt::Clip* shown = level() ? level() : childOfType<rt::Clip>(title());
  return shown ? shown->clipClass().name : "the preloader";
}

rt::Clip* Player::find(std::string_view path) const { return search(stage.root(), path); }

rt::Clip& Player::get(std::string_view path) const {
  if (rt::Clip* found = find(path)) return *found;
  throw std::runtime_error("there is no " + std::string(path) + " on " + screen());
}

// Tries points in square rings around the centre. The top and bottom rows of a ring are walked
// point by point, the rows between jump from its left side to its right: ring 1 has 3 + 2 + 3 = 8
// points. Ring 0 counts as a top row, as a step of 2 * 0 would never end.
rt::Point Player::spotOn(const rt::Clip& clip) {
  constexpr int kRings = 8;
  const rt::Rect area = clip.bounds().intersection(rt::Stage::kGameArea);
  const rt::Point step{area.w / (2 * kRings + 1), area.h / (2 * kRings + 1)};
  for (int ring = 0; ring <= kRings; ++ring)
    for (int v = -ring; v <= ring; ++v)
      for (int u = -ring; u <= ring; u += std::abs(v) == ring ? 1 : 2 * ring) {
        const rt::Point at = area.centre() + rt::Point{u * step.x, v * step.y};
        if (stage.pointer().targetAt(at) == &clip) return at;
      }
  throw std::runtime_error("no press reaches " + clip.name + " on " + screen());
}

std::string Player::tap(rt::Point at) {
  std::optional<std::string> pressed;
  busy += timeOf([&] {
    pressed = stage.pointer().press(at);
    stage.pointer().release();
  });
  return pressed.value_or("");
}

std::vector<std::string> Player::errors() const { return device.logged(Entry::Error); }

std::vector<std::string> Player::heard() {
  std::vector<std::string> played;
  // The member itself is the loop counter, so the next call resumes where this one stops.
  for (heard_ = std::min(heard_, device.log.size()); heard_ < device.log.size(); ++heard_)
    if (device.log[heard_].kind == Entry::Play) played.push_back(device.log[heard_].subject);
  return played;
}

}  // namespace play
