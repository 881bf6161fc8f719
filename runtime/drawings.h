#pragma once

// The leaves of the display tree. None is ever the target of a press.

#include "runtime/display_object.h"

namespace rt {

class Drawing : public DisplayObject {
 public:
  using DisplayObject::DisplayObject;

 private:
  Rect extent() const override;
  void paintContent(DrawList& list, const Brush& brush) const override;
  void followKeys(int time, bool all) override;

  int sprite_ = -1;
};

class HitArea : public DisplayObject {
 public:
  using DisplayObject::DisplayObject;

 protected:
  Rect extent() const override { return placement()->area; }
};

class Fill : public HitArea {
 public:
  using HitArea::HitArea;

 private:
  void paintContent(DrawList& list, const Brush& brush) const override;
};

// A frozen picture of part of the tree. It is a draw list, so it stays sharp at any size.
class Snapshot : public DisplayObject {
 public:
  // Starts out opaque white.
  Snapshot(Stage& stage, float width, float height);

  void draw(const DisplayObject& source);

 private:
  Rect extent() const override { return area_; }
  void paintContent(DrawList& list, const Brush& brush) const override;

  Rect area_;
  DrawList picture_;
};

}  // namespace rt
