// SKOLLO_SEEDS=1..1000 runs more seeds than CI has time for; SKOLLO_SEEDS=17..17 replays one.

#include "tests/whole_game/toddler.h"

#include <gmock/gmock.h>

namespace {

using testing::IsEmpty;

// The score is what the story alone is expected to give, without side points.
struct LevelFacts {
  int number, score;
  int storyUnits;  // enough of the clock to play it from any point
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LevelFacts.
void PrintTo(const LevelFacts& facts, std::ostream* out) {
  *out << "level " << facts.number << ", " << facts.score << " points";
}

// The fixture shares its name with the player under test, so the tests have to write play::Toddler
// for the latter.
class Toddler : public testing::TestWithParam<LevelFacts> {};

// sscanf writes only the numbers it matches, so a lone "5" gives seeds 5 to 20.
std::pair<int, int> seeds() {
  std::pair range{1, 20};
  if (const char* asked = std::getenv("SKOLLO_SEEDS"))
    std::sscanf(asked, "%d..%d", &range.first, &range.second);
  return range;
}

// Outdoors, the empty spade given to dad out of turn counts as a success of its own.
struct SideScore {
  play::Player& player;
  int points = 0;
  bool spreading = false;

  // Runs on each tick but adds points only on the tick when dad arrives at the frame, so a long
  // stay there still counts 100 once. A level score of zero clears the sum, as the points before
  // it are gone from the level too.
  void operator()() {
    const game::Level* level = player.level();
    if (!level || level->gameScore == 0) points = 0;
    const rt::Clip* dad = level ? level->find("igloodad") : nullptr;
    const bool now = dad && dad->isAt("spreadsnow1");
    if (now && !spreading) points += 100;
    spreading = now;
  }
};

TEST_P(Toddler, CannotBreakTheStory) {
  const auto [number, score, storyUnits] = GetParam();
  for (auto [seed, last] = seeds(); seed <= last; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    play::Player player(seed);
    player.startLevel(number);
    SideScore side{player};
    // The reference makes the hook count in this very object; a copy would leave side.points at
    // zero for the check below.
    player.onTick = std::ref(side);

    // An exception fails this seed only, and the loop goes on with the next.
    try {
      play::Toddler(player, number, seed).romp(storyUnits);
      play::Guide(player).playToEnd();
      EXPECT_EQ(player.level()->gameScore, score + side.points);
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
    EXPECT_THAT(player.errors(), IsEmpty());
  }
}

TEST_P(Toddler, ASeedReplaysExactly) {
  // Notes what was heard and then each sprite of the last picture with its position. Both runs
  // share one process, so state that the first leaves behind in statics would show as a
  // difference.
  const auto record = [] {
    play::Player player(7);
    player.startLevel(GetParam().number);
    play::Toddler(player, GetParam().number, 7).romp(200);
    std::vector<std::string> trace = player.heard();
    rt::DrawList picture;
    player.stage.paint(picture);
    for (const auto& [sprite, brush] : picture)
      trace.push_back(testing::PrintToString(std::tuple(sprite, brush.matrix.tx, brush.matrix.ty)));
    return trace;
  };
  EXPECT_EQ(record(), record());
}

// The name function may give only letters, digits and underscores, as GoogleTest demands of test
// names.
INSTANTIATE_TEST_SUITE_P(Levels, Toddler,
                         testing::Values(LevelFacts{1, 4700, 125}, LevelFacts{2, 2700, 90},
                                         LevelFacts{3, 4400, 125}),
                         [](const auto& info) {
                           return "Level" + std::to_string(info.param.number);
                         });

}  // namespace
