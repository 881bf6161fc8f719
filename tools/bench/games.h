#pragma once

// The figures that come from playing, in a real window and with the real mixer.

#include <functional>
#include <map>

#include "platform/sdl/window.h"
#include "tools/bench/gauges.h"

namespace bench {

struct ScreenFigures {
  std::vector<Cost> frames;   // ticked and drawn
  std::vector<double> ticks;  // milliseconds, without the drawing
  std::vector<double> screenfuls;
  std::vector<double> triangles;
  double entry = 0;      // milliseconds, of the slowest frame that changed to this screen
  double mebibytes = 0;  // the most that was resident

  double worstFrame() const {
    return frames.empty() ? 0 : std::ranges::max(frames, {}, &Cost::clock).clock;
  }
};

struct Games {
  // Of the first game, in which every frame is drawn.
  std::map<std::string, ScreenFigures> screens;
  std::vector<double> mebibytesAfter;  // each game
};

// Whole games in a row by the walkthroughs: the first at 30 frames a second, each drawn; the others
// as fast as the machine goes, with a picture a second. In the first, `betweenScreens` is called
// with its name as each screen comes, once its first frame is measured; neither the time that it
// takes nor the frame after it is.
Games playGames(const platform::Window::Options& options, int count,
                const std::function<void(const std::string&)>& betweenScreens);

// The share of one core that the main loop takes while the welcome screen is minimised.
double minimisedLoad(const platform::Window::Options& options);

}  // namespace bench
