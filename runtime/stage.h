#pragma once

#include <random>
#include <utility>

#include "runtime/device.h"
#include "runtime/pointer.h"
#include "runtime/scripts.h"

namespace rt {

class Ticker;

// One running game: its display tree, clock, chance and input. The platform turns the handle.
// Activation, key and orientation events are dispatched on the stage itself.
class Stage : public EventDispatcher {
 public:
  static constexpr int kFrameRate = 30;
  static constexpr Rect kGameArea{0, 0, 800, 480};

  // The art and the device outlive the stage.
  Stage(const Art& art, Device& device, std::uint32_t seed);
  ~Stage() override;

  const Art& art() const { return art_; }
  Device& device() const { return device_; }
  Clip& root() const { return *root_; }
  Scripts& scripts() { return scripts_; }
  Pointer& pointer() { return pointer_; }

  // The part of the stage that is stretched over the whole screen.
  Rect view = kGameArea;
  Orientation orientation = Orientation::RotatedRight;

  void tick();
  long ticks() const { return ticks_; }
  void paint(DrawList& list) const;

  void activate();
  void deactivate();
  // Both return whether the device should go on to do what it would by default.
  bool keyDown(KeyCode key);
  bool changeOrientation(Orientation after);

  // In [0, 1).
  double random() { return chance_() / (1.0 + std::mt19937::max()); }
  void showPointer() { device_.showCursor(Cursor::Arrow); }

  void report(const std::string& mistake) { device_.reportError(mistake); }
  // Runs a handler so that an error ends it and nothing else.
  void guard(auto&& handler) {
    try {
      handler();
    } catch (const IllegalOperationError& error) {
      report(error.detail.empty() ? error.what() : error.what() + (" " + error.detail));
    } catch (const std::exception& error) {
      report(error.what());
    }
  }

  // One entry from the platform. What is removed during it is destroyed when it is over.
  class Turn {
   public:
    explicit Turn(Stage& stage) : stage_(stage) { ++stage_.turns_; }
    ~Turn();

   private:
    Stage& stage_;
  };

 private:
  friend class Clip;
  friend class Ticker;

  void retire(std::shared_ptr<DisplayObject> object) { retired_.push_back(std::move(object)); }
  void enlist(Ticker& ticker);
  std::string nextInstanceName() { return "instance" + std::to_string(++instances_); }
  bool announce(Event event);
  // Calls `act` on the clips that pass `test` now, unless they have left the stage by their turn.
  void forClips(auto test, auto act);

  const Art& art_;
  Device& device_;
  std::mt19937 chance_;
  Scripts scripts_{*this};
  Pointer pointer_{*this};
  std::vector<Watch<Ticker>> tickers_;
  std::vector<Clip*> chosen_;
  long ticks_ = 0, instances_ = 0;
  int turns_ = 0;
  Clip::Children retired_;
  std::unique_ptr<Clip> root_;
};

}  // namespace rt
