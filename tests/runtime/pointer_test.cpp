/*
 * Drives the pointer over a small baked scene and checks which clip answers and which events
 * follow. The scene is already on the stage when a test begins, and press() gives the name of the
 * clip that took the press. Listeners on the scene hear what travels up from the clips inside it.
 * The last test leaves the pointer alone and sends keys to listeners on the stage.
 */
#include "runtime/drawings.h"
#include "tests/runtime/scene_test.h"

namespace {

using rt::Event;
using testing::ElementsAre;
using testing::IsEmpty;

class Pointer : public SceneTest {
 protected:
  // In stage points, the toy's box covers 40 to 60 both ways and its knob 50 to 60, so (44, 44)
  // meets the drawing alone and (55, 55) the knob as well. The loose box at (45, 35) also lies
  // over (44, 44), but takes no presses.
  Pointer() {
    bake(R"(
      scene:
        items:
          - {name: floor, hit: [0, 0, 100, 100]}
          - {name: toy, at: [50, 50], items: [{items: [{draw: box}]}, {name: knob, hit: [0, 0, 10, 10]}]}
          - {draw: box, at: [45, 35], presses: none}
          - {name: window, at: [200, 50], scale: [-2, 2], mask: [0, -10, 10, 20], draw: box}
          - {name: sign, clip: sign, at: [150, 50], presses: hits}
      sign:
        items: [{items: [{draw: box}, {fill: [-20, -20, 5, 5]}]}, {hit: [0, 0, 10, 10]}]
    )");
    scene = &show("scene");
    toy = scene->child("toy");
  }

  std::string press(rt::Point at) { return stage.pointer().press(at).value_or("nothing"); }

  rt::Clip *scene, *toy;
};

TEST_F(Pointer, TheTwoFlagsChooseTheTarget) {
  const struct {
    bool self, children;
    const char *onDrawing, *onKnob;
  } kCases[] = {{true, true, "toy", "knob"},
                {true, false, "toy", "toy"},
                {false, true, "floor", "knob"},
                {false, false, "floor", "floor"}};
  for (const auto& c : kCases) {
    toy->mouseEnabled = c.self;
    toy->mouseChildren = c.children;
    EXPECT_EQ(press({44, 44}), c.onDrawing);
    EXPECT_EQ(press({55, 55}), c.onKnob);
  }
  // The toy still has mouseEnabled false from the last row, so its drawing passes the press on;
  // with the floor gone, the press ends at the scene.
  scene->child("floor")->hide();
  toy->mouseChildren = true;
  EXPECT_EQ(press({44, 44}), scene->name) << "with nothing beneath, the nearest clip around it";
}

TEST_F(Pointer, HiddenAndMaskedThings) {
  toy->hide();
  EXPECT_EQ(press({44, 44}), "floor");
  EXPECT_EQ(toy->bounds(), (rt::Rect{40, 40, 20, 20}));

  // The scale of -2 mirrors the mask: local x 0 to 10 becomes 180 to 200, and y -10 to 10 becomes
  // 30 to 70. At (210, 50) the local x is -5, on the box but outside the mask.
  EXPECT_EQ(scene->child("window")->bounds(), (rt::Rect{180, 30, 20, 40}));
  EXPECT_EQ(press({190, 50}), "window");
  EXPECT_EQ(press({210, 50}), "nothing");
}

TEST_F(Pointer, OnlyTheHitAreasOfAClipThatTakesHitsTakePresses) {
  EXPECT_EQ(press({144, 44}), "nothing") << "its drawing, at any depth, lets the press through";
  EXPECT_EQ(press({131, 31}), "nothing");
  EXPECT_EQ(press({155, 55}), "sign");
}

TEST_F(Pointer, APressTravelsUpEvenIfItsWayIsTakenApart) {
  toy->addEventListener(Event::kPress, toy, [&](Event&) { stage.root().removeChild(scene); });
  scene->addEventListener(Event::kPress, scene,
                          [&](Event& event) { notes.emplace_back(event.targetName()); });
  EXPECT_EQ(press({55, 55}), "knob");
  stage.pointer().release();
  EXPECT_THAT(notes, ElementsAre("knob"));
}

TEST_F(Pointer, AClickIsAPressAndAReleaseOnOneThing) {
  scene->addEventListener(Event::kClick, scene, note("click"));
  press({44, 44});
  // The release comes over the floor and not the toy, so it makes no click.
  stage.pointer().move({5, 5});
  stage.pointer().release();
  EXPECT_THAT(notes, IsEmpty());
  press({44, 44});
  stage.pointer().release();
  stage.pointer().release();
  EXPECT_THAT(notes, ElementsAre("click"));
}

TEST_F(Pointer, APressBringsTheDraggedThingFirstAndIsNoMove) {
  toy->mouseEnabled = toy->mouseChildren = false;
  toy->startDrag();
  rt::Point seen;
  scene->addEventListener(Event::kPress, scene, [&](Event&) { seen = toy->position(); });
  scene->addEventListener(Event::kMove, scene, note("move"));
  press({12, 80});
  EXPECT_EQ(seen, (rt::Point{12, 80}));
  EXPECT_THAT(notes, IsEmpty());
}

TEST_F(Pointer, MovingRollsOverLeavesAndShowsTheHand) {
  toy->buttonMode = true;
  for (const auto type : {Event::kRollOver, Event::kLeave})
    scene->addEventListener(type, scene, [&](Event& event) {
      notes.push_back(std::string(event.type) + " " + event.target->name);
    });
  stage.pointer().move({55, 55});
  EXPECT_EQ(device.cursor, rt::Cursor::Hand);
  stage.pointer().move({5, 5});
  EXPECT_EQ(device.cursor, rt::Cursor::Arrow);
  EXPECT_THAT(notes, ElementsAre("rollOver knob", "leave knob", "rollOver floor"));
}

TEST_F(Pointer, ASnapshotKeepsThePictureAndCoversWhatIsUnderIt) {
  const auto snapshot = std::make_shared<rt::Snapshot>(stage, 800, 480);
  snapshot->draw(*toy);
  const auto cover = std::make_shared<rt::Clip>(stage);
  cover->addChild(snapshot);
  stage.root().addChild(cover);
  toy->x = 0;

  rt::DrawList list;
  stage.paint(list);
  EXPECT_EQ(list.back().brush.matrix.tx, 50);
  // (5, 5) lies outside the toy's picture, so the cover answers over the snapshot's full size;
  // without it the floor would take this press.
  EXPECT_EQ(press({5, 5}), cover->name);
}

// What stands in front, as a full-screen card does, hears a key first and may keep it.
TEST_F(Pointer, AHigherPriorityHearsFirstAndMayStopTheRest) {
  std::string heard;
  rt::Mortal game, card, late;
  const auto hear = [&](char who) { return [&heard, who](Event&) { heard += who; }; };
  stage.addEventListener(Event::kKeyDown, &game, hear('g'));
  stage.addEventListener(
      Event::kKeyDown, &card,
      [&](Event& event) {
        heard += 'c';
        if (event.key == rt::KeyCode::Back) event.stopPropagation();
      },
      1);
  stage.addEventListener(Event::kKeyDown, &late, hear('l'));
  stage.keyDown(rt::KeyCode::Other);
  // The card was added second but has priority 1. The other two share a priority and are heard in
  // the order they were added.
  EXPECT_EQ(heard, "cgl");
  heard.clear();
  stage.keyDown(rt::KeyCode::Back);
  EXPECT_EQ(heard, "c");
}

}  // namespace
