/*
 * Bakes a one-clip scene from a line of YAML together with the real cast, plays it on a stage
 * without a window, and checks how the figures stand, move and look. Show owns the art, the stage
 * and the clip; a test moves time on with wait or jumps with gotoAndStop, then reads the drawings
 * that the clip paints. A figure is judged by those drawings alone: which are there, and where
 * their origins land. The last test stops at the baking and checks the messages of scenes that ask
 * for what the cast lacks.
 */
#include <gmock/gmock.h>

#include "platform/assets.h"
#include "platform/windowless_device.h"
#include "runtime/archive.h"
#include "runtime/stage.h"
#include "tests/support/scratch_folder.h"
#include "tools/bake/scenes/bake.h"

namespace {

using rt::Point;

// The real cast and its drawings, with one more clip class: `scene`.
rt::Art castWith(const std::string& scene) {
  // Only the sprites are taken from the finished art; the clips are baked anew from the cast's
  // files and the scene. The directory is read in no set order, so the baking must not depend on
  // one.
  rt::Art art;
  art.sprites = platform::loadArt().sprites;
  std::vector<bake::Node> files;
  for (const auto& file : std::filesystem::directory_iterator(CAST_FOLDER))
    if (file.path().extension() == ".yaml") files.push_back(bake::Node::load(file.path(), "cast"));
  const tests::ScratchFolder folder;
  // The caller gives the body of the clip alone: "{items: {}}" becomes "clips: {scene: {items:
  // {}}}".
  rt::writeFile(folder / "scene.yaml", "clips: {scene: " + scene + "}");
  files.push_back(bake::Node::load(folder / "scene.yaml", "cast"));
  bake::bakeScenes(art, files);
  return art;
}

// The scene hangs from the stage's root, so ticking the stage plays it.
struct Show {
  explicit Show(const std::string& yaml)
      : art(castWith(yaml)), scene(std::make_shared<rt::Clip>(stage, "scene")) {
    stage.root().addChild(scene);
  }

  void wait(int ticks) {
    while (ticks-- > 0) stage.tick();
  }
  rt::DrawList picture() const {
    rt::DrawList list;
    scene->paint(list, {});
    return list;
  }
  // The topmost use of a drawing.
  std::optional<rt::Brush> find(const std::string& drawing) const {
    // Items come in the order they are painted, so the last match lies on top. An empty result
    // means that the drawing is not in the picture, which several tests ask for.
    std::optional<rt::Brush> found;
    for (const auto& [sprite, brush] : picture())
      if (art.sprites[sprite].name == "cast/" + drawing) found = brush;
    return found;
  }
  // The place is where the drawing's own origin lands. For a drawing that is not shown, value()
  // throws and the test fails.
  Point placeOf(const std::string& drawing) const { return find(drawing).value().matrix * Point{}; }

  // Members are built in this order and destroyed in reverse: the stage is made from the art and
  // the device, and the clip from the stage.
  rt::Art art;
  platform::WindowlessDevice device;
  rt::Stage stage{art, device, 1};
  std::shared_ptr<rt::Clip> scene;
};

float distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST(Puppet, AHandStaysOnItsTargetHoweverTheBodyStands) {
  for (const std::string stance :
       {"actor: pomli, at: [100, 200], do: laugh",
        "actor: didor, at: [160, 170], scale: [-0.7, 0.7], do: [sit, clap], lean: 15",
        "actor: dad, at: [90, 230], scale: 0.8, rot: -10, do: walk, bob: [4, 6]"}) {
    // The target is given in the scene's points, not the actor's, so it is the same for a figure
    // that is moved, mirrored, scaled, leaning or turned.
    Show show("{items: {handR: [135, 140], holdR: loose_cap, " + stance + "}}");
    // The wait stands in the loop's header, so the first look comes before any tick.
    for (int tick = 0; tick < 20; ++tick, show.wait(1))
      ASSERT_LT(distance(show.placeOf("loose_cap"), {135, 140}), 0.01) << stance;
    const rt::Matrix held = show.find("loose_cap")->matrix;
    // This is the length of the matrix's first column, the scale along x. It has to be 1 although
    // two of the actors are scaled, to 0.7 and 0.8.
    EXPECT_NEAR(std::hypot(held.a, held.b), 1, 0.001) << "a held thing keeps its size";
  }
}

TEST(Puppet, AHandGlidesFromFreeToItsTargetAndNoFurtherThanTheArmStretches) {
  Show show(R"({frames: 9, rests: true, items: {actor: pomli, do: still, holdR: loose_cap,
               keys: {5: {handR: [50, -70]}, 9: {handR: [500, -68]}}}})");
  const Point resting = show.placeOf("loose_cap");
  show.scene->gotoAndStop(3);
  // Frame 3 is halfway from frame 1 to the key at 5, so the hand should be midway between its
  // resting place and (50, -70).
  EXPECT_LT(distance(show.placeOf("loose_cap"), (resting + Point{50, -70}) * 0.5f), 0.1);
  show.scene->gotoAndStop(9);
  // The target at x = 500 is out of reach; the stretched arm ends at about 80.
  EXPECT_THAT(show.placeOf("loose_cap").x, testing::FloatNear(80, 5));
}

TEST(Puppet, GesturesLayerOverAPostureAndMirror) {
  Show show(R"({poses: {sit: {actor: pomli, do: sit}, wave: {actor: pomli, do: [sit, wave]},
                        left: {actor: pomli, do: [sit, waveL]}}})");
  const Point foot = show.placeOf("shoe_red");
  show.scene->gotoAndStop("wave");
  const Point hand = show.placeOf("hand_open");
  // Exactly equal, as adding a gesture must leave the sitting legs alone.
  EXPECT_EQ(show.placeOf("shoe_red"), foot);
  // This also gives the mirror check below its worth: a hand near x = 0 would pass as its own
  // mirror image.
  EXPECT_GT(hand.x, 40);
  show.scene->gotoAndStop("left");
  EXPECT_LT(distance(show.placeOf("hand_open"), {-hand.x, hand.y}), 0.01);
}

TEST(Puppet, LaterPiecesAndAGivenFaceWinButATalkerStillMovesHerMouth) {
  // The helmet replaces the cap, and the crying eyes replace the glad ones of the laugh. The mouth
  // alone goes to the talking, so the wail that would go with crying is absent.
  Show show("{items: {actor: pomli, wear: [snow, helmet], face: cry, do: [laugh, say]}}");
  for (const char* worn : {"coat_pomli", "helmet_pomli", "pigtails", "eyes_tight"})
    EXPECT_TRUE(show.find(worn)) << worn;
  for (const char* gone : {"dungarees", "cap_pomli", "pompom", "buns", "eyes_glad", "mouth_wail"})
    EXPECT_FALSE(show.find(gone)) << gone;
}

// Talking opens the mouth wider on its third frame; only a glad face grins then.
TEST(Puppet, ATalkerMovesHerMouthAsHerFaceLooks) {
  const struct {
    const char *face, *first, *third;
  } kTalkers[] = {
      {"happy", "mouth_half", "mouth_grin"},
      {"cry", "mouth_down_open", "mouth_sob"},
      {"cross", "mouth_down_open", "mouth_snap"},
      {"kind", "mouth_half", "mouth_half"},
  };
  for (const auto& [face, first, third] : kTalkers) {
    Show show(std::string("{items: {actor: pomli, face: ") + face + ", do: [laugh, say]}}");
    EXPECT_TRUE(show.find(first)) << face;
    show.wait(3);
    EXPECT_TRUE(show.find(third)) << face;
    // The comparison needs a std::string, since two char pointers would be compared by address.
    EXPECT_EQ(bool(show.find("mouth_grin")), third == std::string("mouth_grin")) << face;
  }
}

TEST(Puppet, OnePoseFlowsIntoTheNextUnlessItStandsElsewhere) {
  Show show(R"({poses: {up: {actor: dad}, down: {actor: dad, do: crouch},
                        away: {actor: dad, at: [200, 0]}}})");
  show.wait(2);
  const float standing = show.placeOf("head_dad").y;
  show.scene->gotoAndStop("down");
  // Just after the jump the head may have moved 8 points at most. The clip stands still on its
  // frame, yet five ticks of the stage bring the head 44 points down.
  EXPECT_NEAR(show.placeOf("head_dad").y, standing, 8);
  show.wait(5);
  EXPECT_NEAR(show.placeOf("head_dad").y, standing + 44, 3);
  // This pose stands 200 points away, so nothing flows: the head is at standing height at once.
  show.scene->gotoAndStop("away");
  EXPECT_NEAR(show.placeOf("head_dad").y, standing, 3);
}

TEST(Puppet, AMotionStartsWhenItsPoseIsShown) {
  Show show("{poses: {1: , 13: {actor: dozi, do: sneeze}}}");
  // These ticks pass before the sneeze is shown. Were it timed from the start of the scene, the
  // eyes would shut 7 ticks too early for the checks below.
  show.wait(7);
  show.scene->gotoAndStop(13);
  show.wait(14);
  EXPECT_FALSE(show.find("eyes_tight"));
  show.wait(1);
  EXPECT_TRUE(show.find("eyes_tight"));
}

TEST(Puppet, ThoseWhoWaitBlinkOutOfStep) {
  Show show("{items: [{actor: pomli}, {actor: didor}]}");
  std::array<int, 3> ticksWithBlinkers{};
  // The number of shut pairs of eyes in the picture is the index, so slot 0 counts ticks with
  // none, slot 1 with one and slot 2 with both. The array has room for two actors and no more.
  for (int tick = 0; tick < 300; ++tick, show.wait(1))
    ++ticksWithBlinkers[std::ranges::count(show.picture(), show.art.findSprite("cast/eyes_shut"),
                                           &rt::DrawItem::sprite)];
  EXPECT_THAT(ticksWithBlinkers, testing::ElementsAre(testing::Gt(240), testing::Gt(10), 0));
}

TEST(Puppet, BehindATableOnlyTheArmsReachBelowItsEdge) {
  Show show("{items: {actor: pomli, at: [0, 300], scale: 0.5, behind: 275}}");
  EXPECT_NEAR(show.find("dungarees")->clip.value().bottom(), 275, 0.01);
  EXPECT_FALSE(show.find("hand_rest")->clip);
  // The bounds reach some 9 points below the table's edge at 275, as the hands are not clipped
  // there.
  EXPECT_THAT(show.scene->bounds().bottom(), testing::FloatNear(284, 3));
}

TEST(Puppet, TheBakerNamesWhatTheCastLacks) {
  // Each row is baked as a scene of its own. The last asks only that the message says which clip
  // is at fault.
  for (const auto& [item, mistake] : std::initializer_list<std::pair<std::string, std::string>>{
           {"actor: granny", "no granny in the cast"},
           {"actor: pomli, do: [sit, fly]", "pomli has no fly"},
           {"actor: dozi, wear: apron", "dozi has no apron"},
           {"actor: mom, keys: {1: {face: smug}}", "mom has no smug"},
           {"actor: dad, hnadL: [0, 0]", "no field hnadL"},
           {"actor: dog, do: wave", "(in scene)"}})
    EXPECT_THAT([&] { castWith("{items: {" + item + "}}"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(mistake)));
}

}  // namespace
