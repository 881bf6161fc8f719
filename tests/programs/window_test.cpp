// The kept picture in the game's real window, as the X server shows it, through what a user does to
// the window.

#include "platform/sdl/window.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <optional>
#include <thread>

#include "game/skollo.h"
#include "platform/assets.h"
#include "platform/sdl/input.h"
#include "tests/programs/desktop.h"
#include "tests/support/offscreen_picture.h"
#include "tests/support/player.h"

// Last, for its macros.
#include <SDL_syswm.h>
#include <X11/Xutil.h>

namespace {

using namespace std::chrono_literals;

struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;

  std::uint32_t at(int x, int y) const { return pixels[std::size_t(y) * width + x] & 0xffffff; }
};

// A renderer that rounds the picture's edge short of the window's leaves the last row or column
// black, where the one beside it is not: every backdrop reaches the edges.
int blackAtTheEdges(const Picture& picture) {
  const int w = picture.width, h = picture.height;
  int black = 0;
  for (int x = 0; x < w; ++x)
    for (const auto& [edge, beside] : {std::pair{0, 1}, {h - 1, h - 2}})
      black += picture.at(x, edge) == 0 && picture.at(x, beside) != 0;
  for (int y = 0; y < h; ++y)
    for (const auto& [edge, beside] : {std::pair{0, 1}, {w - 1, w - 2}})
      black += picture.at(edge, y) == 0 && picture.at(beside, y) != 0;
  return black;
}

// How many pixels differ by more than a kept picture may, and the worst of them.
struct Difference {
  int pixels = 0, worst = 0, x = 0, y = 0;
};

Difference compare(const Picture& shown, const Picture& painted) {
  Difference difference;
  for (std::size_t i = 0; i < shown.pixels.size(); ++i) {
    const int by = tests::worstChannel(shown.pixels[i], painted.pixels[i]);
    if (by > tests::kMendedNear) ++difference.pixels;
    if (by > difference.worst)
      difference = {difference.pixels, by, int(i % shown.width), int(i / shown.width)};
  }
  return difference;
}

class RealWindow : public testing::TestWithParam<const char*> {
 protected:
  // The GL driver keeps what it sets up to the end, which is not this game's leak.
  RealWindow() {
    if (__lsan_disable) __lsan_disable();
    setenv("DISPLAY", desktop_.display().c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    const std::string cache = desktop_.home() / "cache";
    for (const char* name : {"XDG_CACHE_HOME", "MESA_SHADER_CACHE_DIR", "MESA_GLSL_CACHE_DIR"})
      setenv(name, cache.c_str(), 1);
    setenv("SDL_RENDER_DRIVER", GetParam(), 1);
  }
  ~RealWindow() override {
    film_.reset();
    reference_.reset();
    window_.reset();
    unsetenv("SDL_RENDER_DRIVER");
    if (__lsan_enable) __lsan_enable();
  }

  void open(rt::Resolution size) {
    window_.emplace(play::art(), platform::Window::Options{size});
    SDL_SysWMinfo system{};
    SDL_VERSION(&system.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(window_->sdlWindow(), &system));
    display_ = system.info.x11.display;
    xWindow_ = system.info.x11.window;
    player_.startLevel(1);
  }

  bool rendererIs(const char* name) const {
    SDL_RendererInfo info{};
    SDL_Renderer* renderer = SDL_GetRenderer(window_->sdlWindow());
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 &&
           std::string_view(info.name) == name;
  }

  // As the main loop does: what has happened to the window, then a tick and a picture.
  void frames(int count) {
    for (int i = 0; i < count; ++i) {
      SDL_Event event;
      while (SDL_PollEvent(&event)) {
        window_->handle(event);
        input_.handle(event);
      }
      if (!input_.shown()) continue;
      player_.tick();
      window_->show(player_.stage);
    }
  }

  // Plays on until the window is as asked, which takes the window manager a moment.
  void until(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      checkedFrame();
      std::this_thread::sleep_for(10ms);
    }
    EXPECT_TRUE(done());
  }

  // Where the window stands on the screen, and whether it can be seen.
  std::array<int, 5> placed() const {
    const XWindowAttributes now = attributes();
    ::Window child = 0;
    int x = 0, y = 0;
    XTranslateCoordinates(display_, xWindow_, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    return {x, y, now.width, now.height, now.map_state};
  }

  // A frame, and what the window shows right after it against the same picture painted afresh,
  // off the window by its own renderer so that what the window holds is left as it is. Not
  // counted where the window manager moved, sized or mapped the window within the frame, which
  // the picture shown could not yet know of.
  void checkedFrame() {
    const auto before = placed();
    frames(1);
    const Picture now = shown();
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(SDL_GetRenderer(window_->sdlWindow()), &width, &height);
    if (!input_.shown() || now.pixels.empty() || placed() != before || now.width != width ||
        now.height != height)
      return;
    const Difference difference = compare(now, paintedAfresh(width, height));
    if (difference.pixels == 0 || !falsePicture_.empty()) return;
    falsePicture_ = std::to_string(width) + "x" + std::to_string(height) + ", " +
                    std::to_string(difference.pixels) + " pixels, the worst by " +
                    std::to_string(difference.worst) + " at (" + std::to_string(difference.x) +
                    ", " + std::to_string(difference.y) + ")";
  }

  Picture paintedAfresh(int width, int height) {
    SDL_Renderer* renderer = SDL_GetRenderer(window_->sdlWindow());
    if (!reference_) reference_.emplace(renderer, play::art(), platform::assetsFolder());
    film_.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                  width, height));
    SDL_SetRenderTarget(renderer, film_.get());
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    rt::DrawList list;
    player_.stage.paint(list);
    reference_->paint(list, player_.stage.view, {0, 0, width, height});
    Picture picture{width, height, std::vector<std::uint32_t>(std::size_t(width) * height)};
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB888, picture.pixels.data(),
                         4 * width);
    SDL_SetRenderTarget(renderer, nullptr);
    return picture;
  }

  XWindowAttributes attributes() const {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display_, xWindow_, &attributes);
    return attributes;
  }

  bool sized(int width, int height) {
    const XWindowAttributes now = attributes();
    int w = 0, h = 0;
    SDL_GetWindowSize(window_->sdlWindow(), &w, &h);
    return now.width == width && now.height == height && w == width && h == height;
  }

  // What the X server shows in the window; nothing if it is not wholly on the screen.
  Picture shown() const {
    const XWindowAttributes now = attributes();
    if (now.map_state != IsViewable) return {};
    const auto refuse = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    XImage* image = XGetImage(display_, xWindow_, 0, 0, now.width, now.height, AllPlanes, ZPixmap);
    XSetErrorHandler(refuse);
    if (!image) return {};
    Picture picture{now.width, now.height};
    for (int y = 0; y < now.height; ++y)
      for (int x = 0; x < now.width; ++x) picture.pixels.push_back(XGetPixel(image, x, y));
    XDestroyImage(image);
    return picture;
  }

  // After some frames more at the game's pace, each of them true on the way, what the window shows
  // is what painting that frame afresh shows, as near as a kept picture offscreen must be.
  void expectTrueAfter(const std::string& what) {
    for (int i = 0; i < 12; ++i) {
      checkedFrame();
      std::this_thread::sleep_for(33ms);
    }
    EXPECT_EQ(falsePicture_, "") << what << ": a picture on the way was not true";
    falsePicture_.clear();
    const Picture mended = shown();
    window_->forgetPicture();
    window_->show(player_.stage);
    const Picture painted = shown();
    ASSERT_FALSE(mended.pixels.empty()) << what << ": the window cannot be seen whole";
    ASSERT_EQ(mended.pixels.size(), painted.pixels.size()) << what;
    const std::string size = std::to_string(mended.width) + "x" + std::to_string(mended.height);
    EXPECT_EQ(blackAtTheEdges(mended), 0) << what << ", " << size << ": pixels left black";
    EXPECT_EQ(blackAtTheEdges(painted), 0) << what << ", " << size << " painted afresh";
    const Difference difference = compare(mended, painted);
    EXPECT_EQ(difference.pixels, 0)
        << what << " on " << player_.screen() << (game::Skollo::Paused ? " paused, " : ", ") << size
        << ": the worst by " << difference.worst << " at (" << difference.x << ", " << difference.y
        << ")";
  }

  // As a window manager is asked to by the user's keys or the window's title bar.
  void setState(bool on, const char* state, const char* other = nullptr) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = xWindow_;
    event.xclient.message_type = XInternAtom(display_, "_NET_WM_STATE", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = on ? 1 : 0;
    event.xclient.data.l[1] = long(XInternAtom(display_, state, False));
    event.xclient.data.l[2] = other ? long(XInternAtom(display_, other, False)) : 0;
    event.xclient.data.l[3] = 1;
    XSendEvent(display_, DefaultRootWindow(display_), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display_);
  }

  void resize(int width, int height) {
    desktop_.xdotool("windowsize " + std::to_string(xWindow_) + " " + std::to_string(width) + " " +
                     std::to_string(height));
    until([&] { return sized(width, height); });
  }

  // Another window over it for a moment, as a dialog would be.
  void cover() {
    const XWindowAttributes now = attributes();
    ::Window child = 0;
    int x = 0, y = 0;
    XTranslateCoordinates(display_, xWindow_, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    XSetWindowAttributes above{};
    above.override_redirect = True;
    above.background_pixel = 0xff00ff;
    const ::Window other =
        XCreateWindow(display_, DefaultRootWindow(display_), x + now.width / 4, y + now.height / 4,
                      now.width / 2, now.height / 2, 0, CopyFromParent, InputOutput, CopyFromParent,
                      CWOverrideRedirect | CWBackPixel, &above);
    XMapRaised(display_, other);
    XSync(display_, False);
    frames(5);
    std::this_thread::sleep_for(100ms);
    XDestroyWindow(display_, other);
    XSync(display_, False);
    std::this_thread::sleep_for(100ms);
  }

  void pushEvent(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    SDL_PushEvent(&event);
  }

  bool minimised() { return SDL_GetWindowFlags(window_->sdlWindow()) & SDL_WINDOW_MINIMIZED; }

  // Tall enough for a window 1001 pixels high and its title bar.
  const tests::Desktop desktop_{1400, 1100};
  play::Player player_;
  std::optional<platform::Window> window_;
  platform::Input input_{player_.stage};
  std::optional<platform::Painter> reference_;
  std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> film_{nullptr, SDL_DestroyTexture};
  std::string falsePicture_;  // the first since the last check
  Display* display_ = nullptr;
  ::Window xWindow_ = 0;
};

TEST_P(RealWindow, KeepsThePictureTrueThroughWhatIsDoneToIt) {
  open({1200, 720});
  if (!rendererIs(GetParam())) GTEST_SKIP() << "no " << GetParam() << " renderer here";
  expectTrueAfter("the first pictures");

  for (bool paused : {false, true}) {
    if (paused) {
      desktop_.xdotool("windowminimize " + std::to_string(xWindow_));
      until([&] { return minimised(); });
      desktop_.xdotool("windowactivate " + std::to_string(xWindow_));
      until([&] { return !minimised() && attributes().map_state == IsViewable; });
      ASSERT_TRUE(game::Skollo::Paused);
      expectTrueAfter("minimising and restoring");
    }
    resize(1000, 600);
    expectTrueAfter("a smaller size");
    resize(1200, 720);
    expectTrueAfter("the size again");
    setState(true, "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ");
    until([&] { return attributes().width > 1200; });
    expectTrueAfter("maximising");
    setState(false, "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ");
    until([&] { return sized(1200, 720); });
    expectTrueAfter("unmaximising");
    setState(true, "_NET_WM_STATE_FULLSCREEN");
    until([&] { return sized(1400, 1100); });
    expectTrueAfter("full screen");
    setState(false, "_NET_WM_STATE_FULLSCREEN");
    until([&] { return sized(1200, 720); });
    expectTrueAfter("leaving full screen");
    cover();
    expectTrueAfter("being covered and uncovered");
    pushEvent(SDL_RENDER_TARGETS_RESET);
    expectTrueAfter("losing the render targets");
    pushEvent(SDL_RENDER_DEVICE_RESET);
    expectTrueAfter("losing the render device");
  }
}

// The window manager has the last word on the size, and may give another before the first picture.
TEST_P(RealWindow, KeepsThePictureTrueAtASizeOtherThanAsked) {
  open({1200, 720});
  if (!rendererIs(GetParam())) GTEST_SKIP() << "no " << GetParam() << " renderer here";
  desktop_.xdotool("windowsize " + std::to_string(xWindow_) + " 1100 700");
  expectTrueAfter("the window manager's size");
  EXPECT_TRUE(sized(1100, 700));
}

// Sizes at which the picture's edges were once rounded short of the window's.
TEST_P(RealWindow, PaintsEveryEdgeOfTheWindow) {
  constexpr rt::Resolution kSizes[] = {{800, 500}, {800, 303},  {1000, 600}, {811, 159},
                                       {998, 195}, {1011, 240}, {800, 1000}, {1200, 1001}};
  open(kSizes[0]);
  if (!rendererIs(GetParam())) GTEST_SKIP() << "no " << GetParam() << " renderer here";
  expectTrueAfter("the first pictures");
  for (const auto& [width, height] : kSizes) {
    resize(width, height);
    expectTrueAfter("a new size");
  }
}

INSTANTIATE_TEST_SUITE_P(Renderers, RealWindow, testing::Values("opengl", "opengles2", "software"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
