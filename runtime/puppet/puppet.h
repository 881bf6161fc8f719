#pragma once

#include "runtime/display_object.h"
#include "runtime/puppet/pose.h"
#include "runtime/puppet/role.h"

namespace rt {

class Figure;

// One of the cast on the stage. A tick costs it nothing: it is posed when it is painted or
// measured.
class Puppet : public DisplayObject {
 public:
  // What a puppet leaves to the one that takes its place, so that one pose flows into the next.
  struct Handover {
    const Character* who;
    Point onStage;
    Pose pose;
    int life;
  };

  Puppet(Stage& stage, const Placement& placement);

  // Both go through every puppet in `tree`.
  static void handOver(const DisplayObject& tree, std::vector<Handover>& handovers);
  static void takeOver(DisplayObject& tree, const std::vector<Handover>& handovers);

 private:
  Rect extent() const override;
  void paintContent(DrawList& list, const Brush& brush) const override;
  void followKeys(int time, bool all) override;

  void easeFrom(const Pose& pose, Point onStage);
  Pose pose(int framesAgo = 0) const;
  void direct(Pose& pose) const;
  void dress(Figure& figure, const Pose& pose) const;
  int life() const { return age() + lifeAtBirth_; }

  const Character& who_;
  Role role_;
  int time_ = 1;
  int act_ = 0;
  int actStart_ = 0;  // an age, like `easeStart_`
  int lifeAtBirth_;
  std::optional<Pose> easingFrom_;
  int easeStart_ = 0;
};

}  // namespace rt
