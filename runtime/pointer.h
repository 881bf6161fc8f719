#pragma once

#include "runtime/clip.h"

namespace rt {

// The one finger or mouse: where it is, what it drags, and the events that it causes.
class Pointer {
 public:
  explicit Pointer(Stage& stage) : stage_(stage) {}

  // A finger does not hover, so a press brings the pointer along without a move event.
  // Returns the name of what was pressed; nothing if nothing was.
  std::optional<std::string> press(Point at);
  void release();
  void move(Point to);

  Point position() const { return position_; }
  // Whether it came here by moving with nothing held down, as only a mouse does. A finger that has
  // touched and let go leaves no pointer to show.
  bool hovers() const { return hovers_; }
  // What a press there would name.
  DisplayObject* targetAt(Point at) const;

  void drag(DisplayObject* object);
  DisplayObject* dragged() const { return dragged_.get(); }

 private:
  DisplayObject* arriveAt(Point at);
  void pullDragged();
  void bubble(std::string_view type, DisplayObject* target);

  Stage& stage_;
  Point position_{-1000, -1000};  // far off the stage until the first touch
  bool down_ = false, hovers_ = false;
  Watch<DisplayObject> dragged_, pressed_, over_;
};

}  // namespace rt
