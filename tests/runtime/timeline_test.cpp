/*
 * Drives clips tick by tick and checks when frames, scripts, events and timers take effect, and
 * what becomes of clips that jump or leave on the way. Scripts are registered by class name
 * through clip(). They and the listeners write to the shared notes, so the order of the notes is
 * the order of the calls; takeNotes() also empties them between steps.
 */
#include "runtime/ticker.h"
#include "tests/runtime/scene_test.h"

namespace {

using rt::Clip;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Timeline : public SceneTest {
 protected:
  Timeline() {
    bake(R"(
      action: {frames: 4, labels: {again: 2}, items: [{draw: box}]}
      body:
        poses: {rest: {draw: box}, act: {name: action, clip: action}, blank: }
        over: [{name: area, hit: [0, 0, 9, 9], except: blank}]
      pair: {items: [{name: first, clip: action}, {name: second, clip: action}]}
      scene: {poses: {act: {clip: action}, blank: }}
    )");
  }

  rt::Scripts::Entry& clip(const char* name) { return stage.scripts().clip(name); }
};

TEST_F(Timeline, ASendMovesAtOnceAndOnlyOnce) {
  clip("body").at("act", note("body"));
  clip("action").at(1,
                    [&](Clip& self) { notes.push_back(self.parent()->clipClass().name + "/1"); });
  Clip& body = show("body");
  Clip* area = body.child("area");

  body.gotoAndStop("act");
  EXPECT_THAT(takeNotes(), ElementsAre("body", "body/1"));
  EXPECT_EQ(body.children().back().get(), area) << "it stays, and the new child goes under it";

  tick();
  // The body is already at this pose, so no script runs and the action is not started again: it
  // keeps frame 2.
  body.gotoAndStop("act");
  EXPECT_THAT(notes, IsEmpty());
  EXPECT_EQ(body.child("action")->currentFrame(), 2);
  tick();
  EXPECT_EQ(body.child("action")->currentLabel(), "again");

  body.gotoAndStop("blank");
  EXPECT_THAT(body.children(), IsEmpty());
  // Blank is the last pose, so this step stays there. The step back then makes a new action, which
  // starts at frame 1.
  body.nextFrame();
  EXPECT_TRUE(body.isAt("blank"));
  body.prevFrame();
  EXPECT_EQ(body.child("action")->currentFrame(), 1);
}

TEST_F(Timeline, AReplayFromItsOwnScriptIsTheNextStep) {
  clip("action").at(3, [](Clip& self) { self.gotoAndPlay("again"); });
  Clip& action = show("action");
  std::vector<int> seen;
  // Each frame is read before its tick. Frame 3 is seen, so the jump made by its script waits for
  // the next tick and does not replace the frame at once.
  for (int i = 0; i < 6; ++i, tick()) seen.push_back(action.currentFrame());
  EXPECT_THAT(seen, ElementsAre(1, 2, 3, 2, 3, 2));
}

TEST_F(Timeline, ATickGoesFrameEventStepsScriptsTimers) {
  clip("action").at(2, [&](Clip& self) {
    // The first clip's script reads the second's frame and gets 2, because both clips step before
    // either script runs.
    notes.push_back(self.name + std::to_string(self.parent()->child("second")->currentFrame()));
  });
  Clip& pair = show("pair");
  pair.addEventListener(rt::Event::kFrame, &pair, note("frame"));
  rt::Timer timer(stage);
  timer.start(0, [&] { notes.push_back("timer"); });
  tick();
  EXPECT_THAT(notes, ElementsAre("frame", "first2", "second2", "timer"));
}

TEST_F(Timeline, WhatTheFrameEventStartsIsSeenWhereItStandsFirst) {
  Clip& sent = show("action");
  Clip* made = nullptr;
  rt::Timer timer(stage);
  sent.addEventListener(rt::Event::kFrame, &sent, [&](rt::Event&) {
    if (made) return;
    sent.gotoAndPlay("again");
    made = &show("action");
    timer.start(0, [&] { notes.push_back("timer"); });
  });
  tick();
  // The jump to frame 2 is this tick's whole step for the clip; one more would give 3. The new
  // clip keeps frame 1, and even a timer of 0 waits for the next tick.
  EXPECT_EQ(sent.currentFrame(), 2);
  EXPECT_EQ(made->currentFrame(), 1);
  EXPECT_THAT(notes, IsEmpty());
  tick();
  EXPECT_EQ(sent.currentFrame(), 3);
  EXPECT_EQ(made->currentFrame(), 2);
  EXPECT_THAT(notes, ElementsAre("timer"));
}

TEST_F(Timeline, NoScriptForAClipThatAnEarlierOneMovedOrRemoved) {
  bool remove = false;
  clip("action").at(2, [&](Clip& self) {
    notes.push_back(self.name);
    Clip* second = self.parent()->child("second");
    // Either way the second clip has left frame 2 before its turn, so its own script for that
    // frame, which would note "second", is dropped.
    remove ? self.parent()->removeChild(second) : second->gotoAndStop(4);
  });
  for (const bool removing : {false, true}) {
    remove = removing;
    Clip& pair = show("pair");
    tick();
    EXPECT_THAT(takeNotes(), ElementsAre("first"));
    stage.root().removeChild(&pair);
  }
}

TEST_F(Timeline, AClipTakenAwayBeforeItsSceneShowsLeavesNoTrace) {
  clip("scene").at(1, note("scene"));
  clip("action").at(1, note("action"));
  const auto scene = std::make_shared<Clip>(stage, "scene");
  scene->gotoAndStop("blank");
  stage.root().addChild(scene);
  tick();
  // The scene's frame 1 script is noted although the jump to blank came first. The action that
  // stood in that frame is gone, and its script stays silent.
  EXPECT_THAT(notes, ElementsAre("scene"));
}

TEST_F(Timeline, AnythingMayBeRemovedFromItsOwnScript) {
  Clip& body = show("body");
  // Only the stage keeps the body alive, so once it is removed the reference `body` is dead and
  // the watch is what may still be asked.
  const rt::Watch<Clip> watch(&body);
  rt::Tween tween(stage, &Clip::x, rt::Ease::Out, 1);
  tween.onFinish = [&] { notes.push_back("finished"); };
  tween.start(body, 0, 100);
  body.child("area")->startDrag();
  stage.addEventListener(rt::Event::kActivate, &body, note("activated"));
  clip("action").at(2, [&](Clip& self) {
    stage.root().removeChild(self.parent());
    notes.push_back(self.name + " lives");
  });

  body.gotoAndStop("act");
  tick(40);
  stage.activate();
  stage.pointer().move({5, 5});
  EXPECT_THAT(notes, ElementsAre("action lives"));
  EXPECT_EQ(watch.get(), nullptr);
  EXPECT_FALSE(tween.isPlaying());
}

TEST_F(Timeline, MistakesAreNamedAndEndOnlyTheirHandler) {
  clip("nothing").at(1, note(""));
  clip("action").at(5, note("")).at(2, [](Clip& self) { self.child("ghost"); }).at(2, note("next"));
  Clip& action = show("action");
  tick();
  action.gotoAndStop("nowhere");
  EXPECT_THAT(errors(), ElementsAre(HasSubstr("nothing"), HasSubstr("frame 5"), HasSubstr("ghost"),
                                    HasSubstr("nowhere")));
  EXPECT_THAT(notes, ElementsAre("next"));
  EXPECT_TRUE(action.isPlaying());
}

TEST_F(Timeline, KeysMoveOnlyWhatTheyName) {
  bake(R"(
    scene:
      frames: 5
      items:
        - {name: slider, draw: box, ease: linear, keys: {5: {at: [40, 0]}}}
        - {name: fader, draw: box, at: [1, 1], keys: {3: {alpha: 0}}}
        - {name: swinger, draw: box, loop: 4, ease: linear, keys: {3: {rot: 10}}}
  )");
  Clip& scene = show("scene");
  scene.child("fader")->x = 7;
  tick(2);
  // Two ticks lead to frame 3, halfway between the keys at 1 and 5: 40 * 2 / 4 = 20.
  EXPECT_EQ(scene.child("slider")->x, 20);
  EXPECT_EQ(scene.child("fader")->x, 7);
  EXPECT_EQ(scene.child("fader")->alpha, 0);
  scene.stop();
  tick();
  EXPECT_EQ(scene.child("slider")->x, 20);
  // Three ticks put the swinger on frame 4 of its loop of 4, halfway from 10 at frame 3 back to 0.
  EXPECT_EQ(scene.child("swinger")->rotation, 5) << "its own clock runs on, back to its first key";
}

}  // namespace
