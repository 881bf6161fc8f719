/*
 * Gathers what a character wears and holds, then paints it in two halves, so that the caller can
 * mask the body and still paint the arms whole. Dressing has to come before painting.
 */
#pragma once

#include "runtime/draw_list.h"
#include "runtime/puppet/pose.h"

namespace rt {

// A character posed and dressed, ready to be painted.
class Figure {
 public:
  Figure(const Character& who, const Skeleton& skeleton) : who_(who), skeleton_(skeleton) {}

  // Later pieces go over earlier ones.
  void putOn(int piece);
  void hold(int where, int sprite, const Matrix& grip) { held_[where] = {sprite, grip}; }

  void paintBody(DrawList& list, const Brush& brush) const { paint(list, brush, false); }
  void paintArms(DrawList& list, const Brush& brush) const { paint(list, brush, true); }

 private:
  struct Held {
    int sprite = -1;
    Matrix grip;
  };

  void paint(DrawList& list, const Brush& brush, bool arms) const;
  void paintSlot(DrawList& list, const Brush& brush, const Part& part) const;
  void paintLimb(DrawList& list, const Brush& brush, const Part& part) const;
  void paintHeld(DrawList& list, const Brush& brush, const Part& part) const;

  // Both are only referred to and must outlive the figure.
  const Character& who_;
  const Skeleton& skeleton_;
  // Points into the layers of `who_`; null is a slot that no piece has filled.
  std::array<const std::vector<Layer>*, kMostSlots> slots_{};
  std::array<Color, kMostColours> colours_;
  std::array<Held, kHoldCount> held_;
};

}  // namespace rt
