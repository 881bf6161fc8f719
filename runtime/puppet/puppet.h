#pragma once

#include "runtime/display_object.h"

namespace rt {

// One of the cast. Its placement's `text` says who, and the acting tracks say what it does.
class Puppet : public DisplayObject {
 public:
  using DisplayObject::DisplayObject;

 private:
  Rect extent() const override { return {-40, -160, 80, 160}; }
  void paintContent(DrawList& list, const Brush& brush) const override {
    list.push_back(
        {DrawItem::kSquare, brush.moved({80, 0, 0, 160, -40, -160}).tinted({1, 0.5f, 0.6f, 0.6f})});
  }
  void followKeys(int time, bool all) override {
    DisplayObject::followKeys(time, all);
    time_ = time;
  }

  int time_ = 1;
};

}  // namespace rt
