// storyboard: plays a level by taps, and saves a picture of every request and a strip of every
// action. `--every` films an action each time it plays, not only the first; `--ticks A-B` also
// saves every single tick from A to B, counted from the level's start, a picture each.

#include <iostream>
#include <map>
#include <set>

#include "tests/support/walkthrough.h"
#include "tools/camera/camera.h"

namespace {

namespace fs = std::filesystem;
using Shot = tools::Camera::Shot;

constexpr int kStripLength = 12, kStripColumns = 4, kPageWidth = 1600;

// Gathers pictures from two sides: tick() is called after game ticks and films actions, while
// picture() is called between them for requests. Both keep draw lists, and the camera turns these
// into files. The level must have started before this is built, because the tick count and the
// first `before_` picture date from that moment.
class Storyboard {
 public:
  struct Options {
    bool everyPlay = false;
    // With -1 for both, no tick falls in the range.
    int firstTick = -1, lastTick = -1;
  };

  Storyboard(play::Player& player, fs::path folder, Options options)
      : player_(player), folder_(std::move(folder)), options_(options) {
    fs::create_directories(folder_);
  }

  void tick() {
    ++ticks_;
    if (ticks_ >= options_.firstTick && ticks_ <= options_.lastTick) {
      // Pads to five digits, so names sort by time: 42 becomes 100042, then "00042".
      const std::string number = std::to_string(100000 + ticks_).substr(1);
      camera_.save(folder_ / ("tick-" + number + ".png"), {shoot()}, 1200, 720);
    }
    watchActions();
  }

  // A step that takes many moves is pictured once.
  void picture(const std::string& name) {
    // Only a repeat of the latest name is skipped; the same name after a different one is saved
    // again. The empty check lets the very first picture through whatever its name.
    if (!pictured_.empty() && name == lastName_) return;
    lastName_ = name;
    pictured_.push_back(shoot());
    camera_.save(file(name), {pictured_.back()}, 1200, 720);
  }

  // An action is a clip that plays on a frame of one of the level's own instances.
  void watchActions() {
    const Shot now = shoot();
    std::map<std::string, Action> running;
    if (const rt::Clip* level = player_.level()) findActions(*level, running);
    for (auto& [name, action] : running) {
      // A new action opens with the picture from the tick before; one already being filmed is left
      // as it is. An action that runs in ticks 5 to 7 thus holds the pictures of 4 to 8 and is
      // saved at 8.
      Action& filmed = actions_.try_emplace(name, Action{{before_}, {}, ticks_}).first->second;
      filmed.area = filmed.area.joined(action.area);
    }
    for (auto it = actions_.begin(); it != actions_.end();) {
      // Added before the check for an end, so that a stopped action still gets its closing
      // picture.
      it->second.shots.push_back(now);
      if (running.contains(it->first)) {
        ++it;
        continue;
      }
      saveStrip(it->first, it->second);
      it = actions_.erase(it);
    }
    // Must come last, since new actions above need the previous tick's picture.
    before_ = now;
  }

  // The pictures again, six to a page.
  void savePages() {
    for (std::size_t first = 0; first < pictured_.size(); first += 6) {
      const auto begin = pictured_.begin() + first;
      const std::vector<Shot> page(begin,
                                   begin + std::min<std::size_t>(6, pictured_.size() - first));
      camera_.save(folder_ / ("page-" + std::to_string(first / 6 + 1) + ".png"), page, 800, 480, 2);
    }
  }

 private:
  struct Action {
    std::vector<Shot> shots;  // from the frame before it to the frame after
    rt::Rect area;
    int firstTick = 0;
  };

  // Records the draw list, not pixels, so saveStrip can later render the same moment with a closer
  // view.
  Shot shoot() const {
    Shot shot{{}, rt::Stage::kGameArea};
    player_.stage.paint(shot.list);
    return shot;
  }

  // Requests and strips share one counter, so the files sort in the order they were saved: the
  // seventh starts with "007".
  fs::path file(const std::string& name) {
    const std::string number = std::to_string(1000 + ++files_).substr(1);
    return folder_ / (number + "-" + name + ".png");
  }

  // Clips of the same class share one entry, whose area joins their bounds. Children are searched
  // even when the clip itself does not count.
  void findActions(const rt::Clip& clip, std::map<std::string, Action>& found) const {
    const std::string& name = clip.clipClass().name;
    const bool scripted = player_.stage.scripts().has(clip.clipClass());
    if (scripted && clip.isPlaying() && !clip.name.ends_with("hint") && !filmed_.contains(name))
      found[name].area = found[name].area.joined(clip.bounds());
    for (auto& child : clip.children())
      if (auto* inner = dynamic_cast<const rt::Clip*>(child.get())) findActions(*inner, found);
  }

  void saveStrip(const std::string& name, const Action& action) {
    constexpr float kMargin = 30, kShape = 1.1f;
    const rt::Rect& stage = rt::Stage::kGameArea;
    const rt::Rect area = action.area.intersection(stage);
    // The view is the area plus margins, kept from getting too narrow or too flat. On a stage with
    // room to spare, an area of 100 by 100 gives 170 by 160, and one of 400 by 50 gives 460 by
    // 276.
    const float w = std::min(std::max(area.w, area.h * kShape) + 2 * kMargin, stage.w);
    const float h = std::min(std::max(area.h + 2 * kMargin, w * 0.6f), stage.h);
    // Centred on the action but pushed back inside the stage. The limits on w and h above keep the
    // upper bounds from falling below 0, which std::clamp needs.
    const rt::Rect view{std::clamp(area.centre().x - w / 2, 0.f, stage.w - w),
                        std::clamp(area.centre().y - h / 2, 0.f, stage.h - h), w, h};
    std::vector<Shot> strip;
    const int last = action.shots.size() - 1, count = std::min(kStripLength, last + 1);
    for (int i = 0; i < count; ++i)
      strip.push_back({action.shots[i * last / (count - 1)].list, view});
    const int width = kPageWidth / kStripColumns;
    const std::string when = options_.everyPlay ? "-t" + std::to_string(action.firstTick) : "";
    camera_.save(file(name + when), strip, width, width * h / w, kStripColumns);
    // From here on findActions passes over this name, which is what limits filming to the first
    // play.
    if (!options_.everyPlay) filmed_.insert(name);
  }

  play::Player& player_;
  fs::path folder_;
  Options options_;
  tools::Camera camera_{play::art()};
  std::vector<Shot> pictured_;
  std::string lastName_;
  std::map<std::string, Action> actions_;
  std::set<std::string> filmed_;
  // Calls shoot() during construction, so it has to stay below player_.
  Shot before_ = shoot();
  int files_ = 0, ticks_ = 0;
};

Storyboard::Options options(int argc, char** argv) {
  Storyboard::Options options;
  for (int i = 3; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--every") {
      options.everyPlay = true;
    } else if (option == "--ticks" && i + 1 < argc) {
      const std::string range = argv[++i];
      const std::size_t dash = range.find('-');
      options.firstTick = std::stoi(range.substr(0, dash));
      // A single number is a range of one: "40" films tick 40 alone, "40-60" both ends and all
      // between.
      options.lastTick =
          dash == std::string::npos ? options.firstTick : std::stoi(range.substr(dash + 1));
    } else {
      throw std::runtime_error("unknown option " + option);
    }
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc < 3) throw std::runtime_error("usage: storyboard LEVEL FOLDER [--every] [--ticks A-B]");
  const Storyboard::Options chosen = options(argc, argv);
  play::Player player;
  player.startLevel(std::stoi(argv[1]));
  Storyboard board(player, argv[2], chosen);
  // Hooked up after the level has started, so that ticks count from there.
  player.onTick = [&] { board.tick(); };

  play::Guide guide(player);
  guide.beforeTake = [&](const play::Step& step) { board.picture(step.request); };
  guide.beforeDrop = [&](const play::Step& step) {
    // Half way there, so that both the thing and its place can be seen.
    const rt::Point from = player.stage.pointer().position();
    const rt::Point to = player.level()->child(step.drop)->bounds().centre();
    player.stage.pointer().move(from + (to - from) * 0.5f);
    // The suffix makes the name differ from the request's own, or picture() would skip it as a
    // repeat.
    board.picture(step.request + std::string("-carried"));
  };
  guide.playToEnd();
  board.picture("end");
  board.savePages();
} catch (const std::exception& error) {
  std::cerr << "storyboard: " << error.what() << '\n';
  return 1;
}
