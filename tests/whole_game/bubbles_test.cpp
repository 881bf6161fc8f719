// A press on a speech bubble ends there, whatever lies beneath it; only a drop looks past it.

#include <gmock/gmock.h>

#include "tests/support/walkthrough.h"

namespace {

using testing::IsEmpty;

// The body's hit rectangles, on the stage.
void collectHitAreas(const rt::Clip& clip, std::vector<rt::Rect>& areas) {
  for (const auto& child : clip.children()) {
    if (!child->visible) continue;
    if (const auto* inner = dynamic_cast<const rt::Clip*>(child.get()))
      collectHitAreas(*inner, areas);
    else if (child->placement() && child->placement()->kind == rt::Placement::Kind::HitArea)
      areas.push_back(child->bounds());
  }
}

// How many square points of the bubble take a press outside its body's hit rectangles.
int strayPressArea(play::Player& player, rt::Clip& bubble) {
  std::vector<rt::Rect> body;
  collectHitAreas(bubble, body);
  const rt::Rect drawn = bubble.bounds();
  int stray = 0;
  for (float y = drawn.y + 0.5f; y < drawn.bottom(); ++y)
    for (float x = drawn.x + 0.5f; x < drawn.right(); ++x)
      stray += player.stage.pointer().targetAt({x, y}) == &bubble &&
               std::ranges::none_of(body, [&](const rt::Rect& area) {
                 return area.contains({x, y});
               });
  return stray;
}

// Where the pictures bring the body, nothing else that they draw takes a press.
TEST(BubblePictures, TakeNoPressesOutsideTheBodyAtAnyRequest) {
  for (int levelNumber : {1, 2, 3}) {
    play::Player player;
    player.startLevel(levelNumber);
    play::Guide guide(player);
    std::vector<std::string> strays;
    guide.beforeTake = [&](const play::Step& step) {
      if (!step.bubble) return;
      if (const int area = strayPressArea(player, *player.level()->child(step.bubble)))
        strays.push_back(std::string(step.request) + ": " + std::to_string(area));
    };
    guide.playToEnd();
    EXPECT_THAT(strays, IsEmpty()) << "level " << levelNumber;
  }
}

struct Asking {
  int level;
  const char* bubble;
  const char* request;
  const char* thing;  // what the request asks to be taken
  const char* zone;   // and where to
};

void PrintTo(const Asking& asking, std::ostream* out) {
  *out << asking.bubble << " asking " << asking.request << " in level " << asking.level;
}

class BubblePress : public testing::TestWithParam<Asking> {
 protected:
  // Moves the bubble so that a press on `at` lands on it.
  void bringBubbleOver(rt::Point at) {
    const rt::Point spot = player.spotOn(*bubble);
    bubble->x += at.x - spot.x;
    bubble->y += at.y - spot.y;
  }

  rt::DisplayObject* beneathBubble(rt::Point at) {
    bubble->visible = false;
    rt::DisplayObject* beneath = player.stage.pointer().targetAt(at);
    bubble->visible = true;
    return beneath;
  }

  const Asking& asking = GetParam();
  play::Player player;
  game::Level* level = nullptr;
  rt::Clip* bubble = nullptr;
};

TEST_P(BubblePress, DoesNothingOverWhatIsAskedForButLetsADropThrough) {
  player.startLevel(asking.level);
  play::Guide(player).playUntil(asking.request);
  level = player.level();
  bubble = level->child(asking.bubble);
  const game::Bubble asker(bubble);
  ASSERT_TRUE(asker.asks(asking.request));
  // Only the body takes the press: the tail's tip, a corner of the drawing, lets it through.
  const rt::Rect drawn = bubble->bounds();
  EXPECT_EQ(player.stage.pointer().targetAt(drawn.centre()), bubble);
  for (const rt::Point corner : {rt::Point{drawn.x + 3, drawn.y + 3},
                                 {drawn.right() - 3, drawn.y + 3},
                                 {drawn.x + 3, drawn.bottom() - 3},
                                 {drawn.right() - 3, drawn.bottom() - 3}})
    EXPECT_NE(player.stage.pointer().targetAt(corner), bubble) << corner.x << ", " << corner.y;

  rt::Clip& thing = *level->child(asking.thing);
  const rt::Point onThing = player.spotOn(thing), home{bubble->x, bubble->y};
  bringBubbleOver(onThing);
  ASSERT_EQ(beneathBubble(onThing), &thing);
  const int score = level->gameScore, hand = level->hand->currentFrame();
  player.heard();
  EXPECT_EQ(player.tap(onThing), asking.bubble);
  player.tick();
  EXPECT_EQ(level->dragObject, nullptr);
  EXPECT_EQ(level->gameScore, score);
  EXPECT_EQ(level->hand->currentFrame(), hand);
  EXPECT_TRUE(asker.asks(asking.request));
  EXPECT_THAT(player.heard(), IsEmpty());

  bubble->x = home.x;
  bubble->y = home.y;
  player.tap(onThing);
  ASSERT_NE(level->dragObject, nullptr) << "away from the bubble, it is taken as ever";
  player.tick();

  // The drop test looks at where the copy is, not at what was pressed.
  const rt::Point onZone = level->child(asking.zone)->bounds().centre();
  bringBubbleOver(onZone);
  EXPECT_EQ(player.tap(onZone), asking.bubble);
  EXPECT_FALSE(asker.asks(asking.request)) << "the request is met";
  EXPECT_THAT(player.errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Levels, BubblePress,
                         testing::Values(Asking{1, "hint", "h_firstphone", "mobile", "mom.momhit"},
                                         Asking{2, "dhint", "h_spade", "spade", "picksnow"},
                                         Asking{3, "ohint", "h_book", "book", "mom1.mhit"}),
                         [](const auto& info) {
                           return "Level" + std::to_string(info.param.level);
                         });

}  // namespace
