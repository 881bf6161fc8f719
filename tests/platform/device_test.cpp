/*
 * Checks that a frame clock gives thirty ticks a second at several frame rates and drops the rest
 * of a long gap, and that an address check throws for strings that are no plain web address.
 */
#include <gtest/gtest.h>

#include "platform/frame_clock.h"
#include "platform/web_address.h"

namespace {

using namespace std::chrono_literals;

TEST(FrameClock, TicksThirtyTimesASecondAtAnyRateAndForgetsAStall) {
  for (const int rate : {24, 60, 144}) {
    const platform::FrameClock::Clock::time_point start;
    platform::FrameClock clock(start);
    int ticks = 0;
    for (int i = 1; i <= 10 * rate; ++i) ticks += clock.takeTicks(start + i * 1'000'000us / rate);
    EXPECT_EQ(ticks, 300) << rate;
    // The last call was at 10 s, so 1500 ticks' worth of time has passed; 3 come out, and the
    // backlog is gone by the call 10 ms later.
    EXPECT_EQ(clock.takeTicks(start + 60s), 3);
    EXPECT_EQ(clock.takeTicks(start + 60s + 10ms), 0);
  }
}

TEST(WebAddress, IsHttpOrHttpsAndNothingElse) {
  for (const char* address : {"http://example.com", "https://example.com/a?b=c&d=%20"})
    EXPECT_NO_THROW(platform::requireWebAddress(address)) << address;
  for (const char* address : {"", "https://", "file:///etc/passwd", "javascript:alert(1)", "--help",
                              " https://example.com", "https://example.com --flag", "http://a\nb"})
    EXPECT_THROW(platform::requireWebAddress(address), rt::SecurityError) << address;
}

}  // namespace
