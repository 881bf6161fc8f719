#pragma once

#include <gmock/gmock.h>

#include "runtime/text_field.h"
#include "tests/support/fingers.h"
#include "tests/support/tails.h"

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

  // The effects that are looping just now.
  std::set<std::string> loops() {
    std::set<std::string> names;
    for (const auto& channel : player.device.channels)
      if (channel->loops && !channel->assetClass.starts_with("Ingame"))
        names.insert(channel->assetClass);
    return names;
  }

  // Waits for the next change of that body's pose, and gives the new one.
  std::string nextPose(const rt::Clip* body) {
    player.waitUntil([=, from = body->currentFrame()] { return body->currentFrame() != from; });
    return std::string(body->currentLabel());
  }

  testing::AssertionResult pointsAt(const char* bubble, const char* speaker) {
    return tailPointsAt(*level().child(bubble), player.get(speaker));
  }

  // Plays the level through; at every step that one of them asks for, the bubble's tail must reach
  // its asker, and each of them must be met.
  void expectTailsReachTheirAskers(std::initializer_list<Asker> askers) {
    std::set<const Asker*> met;
    guide.beforeTake = [&](const Step& step) {
      for (const Asker& asker : askers)
        if (step.bubble && step.bubble == std::string_view(asker.bubble) &&
            step.request == std::string_view(asker.request)) {
          met.insert(&asker);
          EXPECT_TRUE(pointsAt(asker.bubble, asker.speaker)) << asker.request;
        }
    };
    guide.playToEnd();
    guide.beforeTake = {};
    EXPECT_EQ(met.size(), askers.size()) << "a request in the table is never asked";
  }

  // Plays on until that request has been met, and one tick more.
  void meet(std::string_view request) {
    guide.playUntil(request);
    guide.playWhile([&, before = level().gameScore] { return level().gameScore == before; });
  }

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
