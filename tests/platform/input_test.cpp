/*
 * Feeds hand-made SDL events to the input translator and checks what a stage hears of them. The
 * fixture joins a windowless device, a stage and the input, and its listeners write pointer and
 * activation events into one list of strings in the order they arrive. A test is then a script of
 * events, followed by the expected list, device log or shown state.
 */
#include "platform/sdl/input.h"

#include <gmock/gmock.h>

#include "platform/windowless_device.h"
#include "runtime/drawings.h"

namespace {

using testing::ElementsAre;

// A stage in a window of 1600 by 960, with something to press all over it.
struct InputTest : testing::Test {
  InputTest() {
    // Twice the stage's 800 by 480, so window positions are halved on the way: the mouse at
    // 200,100 is heard as 100,50.
    device.resolution = {1600, 960};
    const auto sheet = std::make_shared<rt::Clip>(stage);
    sheet->addChild(std::make_shared<rt::Snapshot>(stage, 800, 480));
    stage.root().addChild(sheet);
    for (const auto type : {rt::Event::kPress, rt::Event::kMove, rt::Event::kClick})
      sheet->addEventListener(type, &stage, [this](rt::Event& event) {
        const auto [x, y] = stage.pointer().position();
        heard.push_back(std::string(event.type) + " " + std::to_string(int(x)) + "," +
                        std::to_string(int(y)));
      });
    for (const auto type : {rt::Event::kActivate, rt::Event::kDeactivate})
      stage.addEventListener(type, &stage,
                             [this](rt::Event& event) { heard.emplace_back(event.type); });
  }

  // Finger positions are shares of the window from 0 to 1: x 0.75 and y 0.5 are heard as 600,240.
  void finger(Uint32 type, SDL_FingerID id, float x, float y) {
    input.handle({.tfinger = {.type = type, .fingerId = id, .x = x, .y = y}});
  }
  void mouse(Uint32 type, Uint32 which, Uint8 button) {
    input.handle({.button = {.type = type, .which = which, .button = button, .x = 200, .y = 100}});
  }
  void key(SDL_Keycode code, Uint8 repeat = 0) {
    input.handle({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = code}}});
  }
  void window(Uint8 what) { input.handle({.window = {.type = SDL_WINDOWEVENT, .event = what}}); }

  // The stage is given the art and the device, and the input is given the stage, so the three must
  // be declared before their users.
  rt::Art art;
  platform::WindowlessDevice device;
  rt::Stage stage{art, device, 1};
  platform::Input input{stage};
  std::vector<std::string> heard;
};

TEST_F(InputTest, ARestingFingerNeitherBlocksNorDisturbsTheNextOne) {
  finger(SDL_FINGERDOWN, 1, 0, 0.5f);
  finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f);
  // Once finger 2 is down, finger 1 adds nothing to the list by moving or lifting.
  finger(SDL_FINGERMOTION, 1, 0.01f, 0.5f);
  finger(SDL_FINGERUP, 1, 0.01f, 0.5f);
  finger(SDL_FINGERMOTION, 2, 0.75f, 0.5f);
  finger(SDL_FINGERUP, 2, 0.75f, 0.5f);
  EXPECT_THAT(heard, ElementsAre("press 0,240", "press 400,240", "move 600,240", "click 600,240"));
}

TEST_F(InputTest, OnlyTheLeftButtonOfARealMousePresses) {
  // SDL makes mouse events with this id out of touches; taking them too would press twice for one
  // finger.
  mouse(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT);
  mouse(SDL_MOUSEBUTTONDOWN, 0, SDL_BUTTON_RIGHT);
  mouse(SDL_MOUSEBUTTONDOWN, 0, SDL_BUTTON_LEFT);
  mouse(SDL_MOUSEBUTTONUP, 0, SDL_BUTTON_LEFT);
  EXPECT_THAT(heard, ElementsAre("press 100,50", "click 100,50"));
}

TEST_F(InputTest, TheBackKeyLeavesOnlyIfNobodyClaimsIt) {
  int backs = 0;
  stage.addEventListener(rt::Event::kKeyDown, &stage, [&](rt::Event& event) {
    if (event.key == rt::KeyCode::Back && ++backs <= 2) event.preventDefault();
  });
  key(SDLK_a);
  key(SDLK_ESCAPE);
  // The repeat of a held key must not count as a Back: it would use up the second claim, and the
  // key after it would leave too early.
  key(SDLK_ESCAPE, 1);
  key(SDLK_AC_BACK);
  EXPECT_TRUE(device.log.empty());
  key(SDLK_ESCAPE);
  EXPECT_EQ(device.logged(platform::WindowlessDevice::Entry::Exit).size(), 1u);
}

TEST_F(InputTest, MinimisingIsOneDeactivationThatLastsUntilTheFocusIsBack) {
  window(SDL_WINDOWEVENT_FOCUS_LOST);
  window(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_FALSE(input.shown());
  // Being visible again is not having the focus: shown() turns true here, but no activate is heard
  // before FOCUS_GAINED.
  window(SDL_WINDOWEVENT_RESTORED);
  EXPECT_TRUE(input.shown());
  EXPECT_THAT(heard, ElementsAre("deactivate"));
  window(SDL_WINDOWEVENT_FOCUS_GAINED);
  EXPECT_THAT(heard, ElementsAre("deactivate", "activate"));
}

}  // namespace
