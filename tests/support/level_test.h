#pragma once

#include <gmock/gmock.h>

#include "runtime/text_field.h"
#include "tests/support/fingers.h"

namespace play {

// A level before its first tick. Any error that the runtime reports fails the test.
template <class L, int number>
class LevelTest : public testing::Test {
 protected:
  // Far from every drop zone.
  static constexpr rt::Point kNowhere{400, 4};

  LevelTest() { player.startLevel(number); }
  ~LevelTest() override { EXPECT_THAT(player.errors(), testing::IsEmpty()); }

  L& level() { return player.levelAs<L>(); }
  std::string clock() { return level().textField("txtTime")->text(); }
  int bar() { return level().gameBar->currentFrame(); }

  // Takes the thing and lets it go where nobody wants it.
  void fumble(std::string_view path) {
    player.waitUntil([&] { return level().bighand->visible; });
    player.tap(path);
    player.tick();
    player.tap(kNowhere);
  }

  Player player;
  Guide guide{player};
};

}  // namespace play
