/*
 * Finds the visible tail tip in a speech bubble and checks it in stage coordinates, first against
 * the bubble's drawing and then against the speaker's head. The first check catches a tip mark
 * that does not sit where the tail is drawn.
 */
#include "tests/support/tails.h"

#include <cmath>
#include <vector>

namespace play {
namespace {

void collectTips(const rt::Clip& clip, std::vector<const rt::Clip*>& tips) {
  for (const auto& child : clip.children()) {
    const auto* inner = dynamic_cast<const rt::Clip*>(child.get());
    // A hidden clip hides its children too, so its whole branch is skipped.
    if (!inner || !inner->visible) continue;
    if (inner->name == "tailTip") tips.push_back(inner);
    collectTips(*inner, tips);
  }
}

}  // namespace

testing::AssertionResult tailPointsAt(const rt::Clip& bubble, const rt::DisplayObject& speaker) {
  std::vector<const rt::Clip*> tips;
  collectTips(bubble, tips);
  if (tips.size() != 1)
    return testing::AssertionFailure() << bubble.name << " shows " << tips.size() << " tails";
  const rt::Point tip = tips[0]->stageMatrix() * rt::Point{};
  const rt::Rect drawn = bubble.bounds();
  const auto near = [](float a, float b) { return std::abs(a - b) <= 5; };
  const bool within = tip.x > drawn.x - 5 && tip.x < drawn.right() + 5 && tip.y > drawn.y &&
                      tip.y < drawn.bottom() + 5;
  if (!within ||
      !(near(tip.y, drawn.bottom()) || near(tip.x, drawn.x) || near(tip.x, drawn.right())))
    return testing::AssertionFailure() << bubble.name << "'s mark is off its tail";
  const rt::Rect body = speaker.bounds();
  // A hit area at 100, 200 and 50 wide gives a head from 88 to 162 across and from 180 to 280
  // down.
  const rt::Rect head{body.x - 12, body.y - 20, body.w + 24, 100};
  if (!head.contains(tip))
    return testing::AssertionFailure()
           << bubble.name << "'s tail ends at " << tip.x << ", " << tip.y << ", away from "
           << speaker.name << " at " << head.x << ", " << head.y << " (" << head.w << " wide)";
  return testing::AssertionSuccess();
}

}  // namespace play
