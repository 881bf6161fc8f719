#pragma once

#include <cstdint>
#include <vector>

#include "tests/support/process.h"
#include "tests/support/scratch_folder.h"

namespace tests {

// An X server with a window manager, of a test's own.
class Desktop {
 public:
  using Picture = std::vector<std::uint32_t>;

  Desktop(int width, int height);

  // What to put before a command so that it runs here.
  std::string environment() const {
    return "-u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=" + display_ + " " +
           cachesIn(home_.path());
  }
  const std::string& display() const { return display_; }
  const std::filesystem::path& home() const { return home_.path(); }
  // Returns what it printed.
  std::string xdotool(const std::string& arguments) const;
  // Of the whole screen.
  Picture picture() const;

 private:
  ScratchFolder home_;
  Process server_;
  std::string display_;
  Process windowManager_;
};

// The share of the pixels that are not the same in both.
double difference(const Desktop::Picture& a, const Desktop::Picture& b);

}  // namespace tests
