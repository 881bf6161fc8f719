#pragma once

#include <optional>
#include <string>

#include "runtime/art.h"
#include "runtime/draw_list.h"
#include "runtime/events.h"

namespace rt {

class Clip;

// What a press at some point finds.
struct Hit {
  enum Kind {
    Miss,
    Through,  // a drawing of a clip that takes no presses: whatever lies beneath comes first
    Drawn,    // a drawing: the press is for the clip around it
    Taken,
  };

  Kind kind = Miss;
  DisplayObject* target = nullptr;
};

class DisplayObject : public EventDispatcher {
 public:
  using EventDispatcher::EventDispatcher;

  std::string name;
  float x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
  Color tint;
  bool visible = true;
  bool mouseEnabled = true;
  std::optional<Rect> mask;  // only this much of it shows, in its own coordinates

  Clip* parent() const { return parent_; }
  bool onStage() const;
  // How the scene data placed it; null for an object that the code made.
  const Placement* placement() const { return placement_; }

  void show() { visible = true; }
  void hide() { visible = false; }
  Point position() const { return {x, y}; }
  void moveTo(Point p) { x = p.x, y = p.y; }
  void mirror() { scaleX = -scaleX; }

  Matrix matrix() const { return Matrix::place({x, y}, rotation, scaleX, scaleY); }
  Matrix stageMatrix() const;
  // The pointer, in this object's own coordinates.
  Point pointer() const;

  // On the stage. Hidden objects have bounds too.
  Rect bounds() const { return boundsUnder(stageMatrix()); }
  bool hitTestObject(const DisplayObject& other) const { return bounds().overlaps(other.bounds()); }
  bool hitTestPoint(Point onStage) const { return bounds().contains(onStage); }

  // Locks its origin to the pointer. One object is dragged at a time.
  void startDrag();
  void stopDrag();

  // Both take the parent's point of view.
  void paint(DrawList& list, const Brush& outer) const;
  Hit hit(Point inParent);

 protected:
  // These four work in the object's own coordinates.
  virtual Rect extent() const { return {}; }
  virtual Rect contentBounds(const Matrix& toStage) const { return toStage * extent(); }
  virtual void paintContent(DrawList&, const Brush&) const {}
  virtual Hit hitContent(Point point);

  // Takes on what the placement's keys say at that time: all of it, or only what moves.
  virtual void followKeys(int time, bool all);
  // Ticks since it was placed.
  int age() const { return age_; }

 private:
  friend class Clip;

  Rect boundsUnder(const Matrix& toStage) const;

  Clip* parent_ = nullptr;
  const Placement* placement_ = nullptr;
  int age_ = 0;
  bool isClip_ = false;
};

}  // namespace rt
