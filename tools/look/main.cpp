// look: a picture, or a strip of pictures, of any clip class. See art/README.md.

#include <iostream>

#include "platform/assets.h"
#include "platform/windowless_device.h"
#include "runtime/stage.h"
#include "tools/camera/camera.h"

namespace {

constexpr const char* kUsage =
    "usage: look PNG CLASS [PATH=LABEL|FRAME|hide|show|play|@X,Y]... [--tick N] [--strip NxK] "
    "[--crop X,Y,W,H] [--zoom Z] [--hits]";
constexpr float kPageWidth = 1600;

// `wait` is the ticks before the first picture, `every` the ticks between one picture and the
// next. A zoom of 0 or less means that readOptions picks one to fit the page.
struct Options {
  std::vector<std::string> settings;
  int wait = 0, count = 1, every = 1;
  rt::Rect view = rt::Stage::kGameArea;
  float zoom = 0;
  bool hits = false;
};

// Starts at the third argument, since look() takes the PNG and the class from the first two.
// Settings are kept in the order given, and that is the order in which they are applied.
Options readOptions(int argc, char** argv) {
  Options o;
  for (int i = 3; i < argc; ++i) {
    const std::string word = argv[i];
    // Moves on to the option's value and demands that each field is filled: "--strip 6x2" sets
    // count to 6 and every to 2, while "--strip 6" fills one of two and throws.
    const auto value = [&](const char* format, auto&... into) {
      if (++i == argc || std::sscanf(argv[i], format, &into...) != sizeof...(into))
        throw std::runtime_error(kUsage);
    };
    if (word == "--tick")
      value("%d", o.wait);
    else if (word == "--strip")
      value("%dx%d", o.count, o.every);
    else if (word == "--crop")
      value("%f,%f,%f,%f", o.view.x, o.view.y, o.view.w, o.view.h);
    else if (word == "--zoom")
      value("%f", o.zoom);
    else if (word == "--hits")
      o.hits = true;
    else if (word.find('=') != word.npos)
      o.settings.push_back(word);
    else
      throw std::runtime_error(kUsage);
  }
  // For nine pictures of a view 200 wide, the zoom below is 1590 / 3 / 200 = 2.65, so each is 530
  // pixels wide and three fit, gaps included, in 1594. A single one would get 7.95 and is held to
  // 3.
  if (argc < 3 || o.count < 1 || o.view.empty()) throw std::runtime_error(kUsage);
  // Enough to fill the page with a roughly square grid.
  if (o.zoom <= 0)
    o.zoom = std::min<float>(3, (kPageWidth - 10) / std::ceil(std::sqrt(o.count)) / o.view.w);
  return o;
}

// Splits at the first '=', which readOptions has made sure is there. The path "." means the scene
// itself. The fixed words, '@' and a leading digit are tried before labels, so a label that looks
// like one of those cannot be reached from here.
void set(rt::Clip& scene, const std::string& setting) {
  const std::string path = setting.substr(0, setting.find('='));
  const std::string value = setting.substr(path.size() + 1);
  rt::Clip& clip = path == "." ? scene : *scene.child(path);
  if (value == "hide" || value == "show")
    clip.visible = value == "show";
  else if (value == "play")
    clip.play();
  else if (value[0] == '@')
    std::sscanf(value.c_str(), "@%f,%f", &clip.x, &clip.y);
  else if (std::isdigit(value[0]))
    clip.gotoAndStop(std::stoi(value));
  else
    clip.gotoAndStop(value);
}

void outlineHitAreas(const rt::Clip& clip, rt::DrawList& list) {
  for (auto& child : clip.children()) {
    if (auto* inner = dynamic_cast<const rt::Clip*>(child.get())) outlineHitAreas(*inner, list);
    if (!child->placement() || child->placement()->kind != rt::Placement::Kind::HitArea) continue;
    const auto [x, y, w, h] = child->bounds();
    // Four strips one unit thick, all inside the box: for 100 by 40 at (10, 20), the bottom one
    // lies at y = 59 and the right one at x = 109.
    for (const rt::Rect r :
         {rt::Rect{x, y, w, 1}, {x, y + h - 1, w, 1}, {x, y, 1, h}, {x + w - 1, y, 1, h}})
      list.push_back({rt::DrawItem::kSquare, {{r.w, 0, 0, r.h, r.x, r.y}, {1, 0, 1, 0.8f}, {}}});
  }
}

int look(int argc, char** argv) {
  const Options options = readOptions(argc, argv);
  const rt::Art art = platform::loadArt();
  platform::WindowlessDevice device;
  rt::Stage stage(art, device, 1);
  const auto scene = std::make_shared<rt::Clip>(stage, argv[2]);
  stage.root().addChild(scene);
  for (const std::string& setting : options.settings) set(*scene, setting);

  const rt::Rect& view = options.view;
  // A light backdrop the size of the view. It is the first item in each shot's list, so the clip
  // is painted over it.
  const rt::DrawItem paper{rt::DrawItem::kSquare,
                           {{view.w, 0, 0, view.h, view.x, view.y}, {1, 0.965f, 0.91f}, {}}};
  std::vector<tools::Camera::Shot> shots(options.count, {{paper}, view});
  // The first picture waits `wait` ticks and later ones `every`: "--tick 10 --strip 3x5" takes
  // them after 10, 15 and 20 ticks.
  for (int wait = options.wait; auto& shot : shots) {
    for (; wait > 0; --wait) stage.tick();
    wait = options.every;
    scene->paint(shot.list, {});
    if (options.hits) outlineHitAreas(*scene, shot.list);
  }
  const float width = view.w * options.zoom;
  // The column count is cut to a whole number, and is at least 1 even when one picture is wider
  // than the page.
  tools::Camera(art).save(argv[1], shots, width, view.h * options.zoom,
                          std::max(1.f, kPageWidth / width));

  const auto mistakes = device.logged(platform::WindowlessDevice::Entry::Error);
  for (const std::string& mistake : mistakes) std::cerr << mistake << '\n';
  // Errors logged by the device make the exit status 1, though the picture has been written by
  // then.
  return !mistakes.empty();
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return look(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
