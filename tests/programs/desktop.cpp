/*
 * Runs a virtual X server and a window manager for a test, sends input through xdotool and takes
 * pictures of the screen. The server picks a free display number and prints it, and that line
 * becomes the display's name, which the window manager and later commands are given.
 */
#include "tests/programs/desktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <stdexcept>

namespace tests {

// Each of the two prints a line when it is ready.
Desktop::Desktop(int width, int height)
    : server_(cachesIn(home_.path()) + "Xvfb -displayfd 1 -noreset -nolisten tcp -screen 0 " +
              std::to_string(width) + "x" + std::to_string(height) + "x24 2>/dev/null"),
      display_(":" + server_.readLine()),
      windowManager_(environment() + "openbox --sm-disable --startup 'echo ready' 2>/dev/null") {
  // Other lines may come before "ready"; an empty one is taken as a failed start.
  for (std::string line; (line = windowManager_.readLine()) != "ready";)
    if (line.empty()) throw std::runtime_error("cannot start Xvfb and openbox");
}

std::string Desktop::xdotool(const std::string& arguments) const {
  return Process(environment() + "xdotool " + arguments).finish().output;
}

Desktop::Picture Desktop::picture() const {
  Display* display = XOpenDisplay(display_.c_str());
  if (!display) throw std::runtime_error("cannot reach display " + display_);
  XImage* image = XGetImage(display, DefaultRootWindow(display), 0, 0, DisplayWidth(display, 0),
                            DisplayHeight(display, 0), AllPlanes, ZPixmap);
  const auto* pixels = reinterpret_cast<const std::uint32_t*>(image->data);
  // At depth 24 a pixel takes four bytes here, so rows follow each other without padding. The copy
  // must be made before the image is destroyed, which frees its data.
  Picture picture(pixels, pixels + image->width * image->height);
  XDestroyImage(image);
  XCloseDisplay(display);
  return picture;
}

double difference(const Desktop::Picture& a, const Desktop::Picture& b) {
  std::size_t different = 0;
  // The top byte carries no colour and is masked out. The pictures must be of one size and not
  // empty.
  for (std::size_t i = 0; i < a.size(); ++i) different += ((a[i] ^ b[i]) & 0xffffff) != 0;
  return static_cast<double>(different) / a.size();
}

}  // namespace tests
