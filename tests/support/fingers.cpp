/*
 * Checks, while a guide plays a level, that a small finger could do the steps: find the thing to
 * press, carry its copy and drop it. The constructor hangs the checks on the guide's hooks, so
 * they look at the level as it stands before a take or a drop. They ask the stage's own pointer
 * what a press would meet, and for near misses they move the held copy about and back again. What
 * falls short is collected in `complaints` and does not stop the play.
 */
#include "tests/support/fingers.h"

namespace play {
namespace {

constexpr rt::Rect kAboveWrists{0, 0, 800, 456}, kBanner{240, 0, 320, 50};

bool inside(const rt::Rect& inner, const rt::Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
         inner.bottom() <= outer.bottom();
}

std::vector<rt::Clip*> openBubbles(const game::Level& level) {
  std::vector<rt::Clip*> bubbles;
  for (auto& child : level.children())
    if (auto* clip = dynamic_cast<rt::Clip*>(child.get());
        clip && clip->name.ends_with("hint") && clip->visible && clip->isAt("end"))
      bubbles.push_back(clip);
  return bubbles;
}

// Whether a press anywhere on `area` would fall on the bubble, were nothing above it.
bool pressesOver(rt::Clip& bubble, const rt::Rect& area) {
  constexpr float kStep = 2;
  // hit() is given points in the parent's coordinates, so the stage points of `area` first go back
  // through the parent's matrix.
  const rt::Matrix toParent = bubble.parent()->stageMatrix().inverse();
  for (float y = area.y + kStep / 2; y < area.bottom(); y += kStep)
    for (float x = area.x + kStep / 2; x < area.right(); x += kStep)
      if (bubble.hit(toParent * rt::Point{x, y}).kind != rt::Hit::Miss) return true;
  return false;
}

// A tip is the clip's own origin, brought to the stage. The search goes on inside every clip and
// adds to `tips`, so one hand may give several tips or none.
void findFingertips(const rt::Clip& clip, std::vector<rt::Point>& tips) {
  if (clip.clipClass().name == "guideHand") tips.push_back(clip.stageMatrix() * rt::Point{});
  for (auto& child : clip.children())
    if (auto* inner = dynamic_cast<const rt::Clip*>(child.get())) findFingertips(*inner, tips);
}

}  // namespace

bool answersOverSquare(Player& player, const rt::Clip& clip, float size,
                       const std::vector<rt::Rect>& covered) {
  constexpr int kSamples = 6;
  constexpr float kSlide = 2;
  const auto answers = [&](const rt::Rect& square) {
    if (!inside(square, kAboveWrists) || square.overlaps(kBanner)) return false;
    if (std::ranges::any_of(covered, [&](auto& r) { return r.overlaps(square); })) return false;
    for (int i = 0; i < kSamples * kSamples; ++i) {
      // Six samples a side, starting half a unit in from the edges: for size 48 they are 9.4
      // apart, from 0.5 to 47.5. `i % kSamples` is the column, and the whole-number division `i /
      // kSamples` the row.
      const float step = (size - 1) / (kSamples - 1);
      const rt::Point at{square.x + 0.5f + i % kSamples * step,
                         square.y + 0.5f + i / kSamples * step};
      if (player.stage.pointer().targetAt(at) != &clip) return false;
    }
    return true;
  };

  const rt::Rect area = clip.bounds().intersection(kAboveWrists);
  if (answers({area.centre().x - size / 2, area.centre().y - size / 2, size, size})) return true;
  for (float y = area.y; y + size <= area.bottom() + 0.01f; y += kSlide)
    for (float x = area.x; x + size <= area.right() + 0.01f; x += kSlide)
      if (answers({x, y, size, size})) return true;
  return false;
}

Fingers::Fingers(Player& player, Guide& guide) : player_(player) {
  // The hooks keep `this`, so the object must stay in place while the guide plays.
  // LevelTest::expectTailsReachTheirAskers sets and then empties the same beforeTake, which ends
  // the take checks on that guide.
  guide.beforeTake = [this](const Step& step) { checkTake(step); };
  guide.beforeDrop = [this](const Step& step) { checkDrop(step); };
}

void Fingers::checkTake(const Step& step) {
  const game::Level& level = *player_.level();
  const rt::Clip& target = *level.child(step.take);
  std::vector<rt::Rect> drawn;
  for (const rt::Clip* bubble : openBubbles(level)) {
    drawn.push_back(bubble->bounds());
    if (!inside(drawn.back(), rt::Stage::kGameArea)) complain(step, "a bubble leaves the stage");
    // What is to be pressed must be found whole, so not even a tail's tip lies over it.
    if (drawn.back().overlaps(target.bounds()))
      complain(step, bubble->name + " is drawn over " + step.take);
  }
  if (step.rub) return;

  // Asked first without the bubbles and then with them, so that the complaint tells a thing with
  // no room of its own from one that a bubble covers.
  if (!answersOverSquare(player_, target, kThingSize))
    complain(step, std::string(step.take) + " has no clear square to press");
  else if (!answersOverSquare(player_, target, kThingSize, drawn))
    complain(step, std::string(step.take) + " lies under a bubble");
  checkGuideHand(step, target);
}

void Fingers::checkDrop(const Step& step) {
  const game::Level& level = *player_.level();
  const rt::Clip& zone = *level.child(step.drop);
  // Then a tap anywhere on the zone makes the two overlap.
  if (player_.stage.pointer().dragged() != level.dragObject ||
      !level.dragObject->hitTestPoint(level.dragObject->position()))
    complain(step, std::string(step.copy) + " is not under the finger");
  const rt::Rect reach = zone.bounds().intersection(kAboveWrists),
                 copy = level.dragObject->bounds();
  // The copy can overlap the zone while its middle is within a span as wide as both together: a
  // zone 20 wide and a copy 30 wide give the finger 50, enough for 48.
  if (reach.empty() || reach.w + copy.w < kThingSize || reach.h + copy.h < kThingSize)
    complain(step, std::string(step.drop) + " is too small to drop on");
  checkNearMisses(step, zone);
  // A drop goes by where the copy is, so a tail may reach onto its asker; but no body hides them.
  for (rt::Clip* bubble : openBubbles(level))
    if (pressesOver(*bubble, reach))
      complain(step, bubble->name + " takes presses over " + step.drop);
  checkGuideHand(step, zone);
}

// The copy's middle rides on the finger, so a press that falls just off the place, on any side,
// still brings the copy onto it. The finger goes there and back before the real press.
void Fingers::checkNearMisses(const Step& step, const rt::Clip& zone) {
  constexpr float kSway = 6;  // what a breathing or kicking drawing may sway
  rt::Pointer& pointer = player_.stage.pointer();
  const rt::Clip& copy = *player_.level()->dragObject;
  // Kept because the moves below drag the copy along. `held` and `off` must also be taken before
  // the first move, while copy and finger stand as the guide left them.
  const rt::Point finger = pointer.position();
  const rt::Rect place = zone.bounds(), held = copy.bounds();
  // For a copy 40 wide the press lands 20 - 6 = 14 beside the place, which leaves an overlap of 6.
  // A copy 14 wide or less is pressed 1 off.
  const float dx = std::max(1.f, held.w / 2 - kSway), dy = std::max(1.f, held.h / 2 - kSway);
  const rt::Point middle = place.centre();
  const std::pair<const char*, rt::Point> presses[] = {{"left of", {place.x - dx, middle.y}},
                                                       {"right of", {place.right() + dx, middle.y}},
                                                       {"above", {middle.x, place.y - dy}},
                                                       {"below", {middle.x, place.bottom() + dy}}};
  const rt::Point off = held.centre() - finger;
  for (const auto& [side, at] : presses) {
    pointer.move(at);
    if (!copy.hitTestObject(zone))
      complain(step, std::string(step.copy) + " pressed just " + side + " " + step.drop +
                         " misses it: its middle is " + std::to_string(int(off.x)) + ", " +
                         std::to_string(int(off.y)) + " off the finger");
  }
  pointer.move(finger);
}

void Fingers::checkGuideHand(const Step& step, const rt::Clip& target) {
  const rt::Clip& hand = *player_.level()->hand;
  if (hand.currentFrame() == 1) return;
  std::vector<rt::Point> tips;
  findFingertips(hand, tips);
  const std::string frame = "hand frame " + std::to_string(hand.currentFrame());
  // none_of is true of an empty list, so a hand that shows no tip at all is complained of too.
  if (std::ranges::none_of(tips, [&](rt::Point tip) { return target.hitTestPoint(tip); }))
    complain(step, frame + " does not point at " + target.name);
  for (const rt::Point tip : tips) {
    const rt::DisplayObject* pressed = player_.stage.pointer().targetAt(tip);
    // Not asked while a copy is held. Tips off the target are passed over here, since one tip on
    // it is enough.
    if (!player_.level()->dragObject && target.hitTestPoint(tip) && pressed != &target)
      complain(step, "a tap on the tip of " + frame + " misses " + target.name);
  }
}

void Fingers::complain(const Step& step, const std::string& what) {
  // The set keeps a complaint once, however often the same step repeats it.
  complaints.insert(step.request + (": " + what));
}

}  // namespace play
