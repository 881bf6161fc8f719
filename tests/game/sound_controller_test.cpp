/*
 * Drives the sound controller against a device without output and compares the plays and stops
 * that it asks for. Effects and music are kept apart: a one-shot effect is stopped and started
 * again, a running loop or music is left alone, and a new music replaces the old one. The tests
 * also cover volumes, ids that have no sound, and a device that stops its channels by itself or
 * gives none. Reading the calls empties the device's log, so an expectation covers what happened
 * since the last reading.
 */
#include "game/sound/sound_controller.h"

#include <gmock/gmock.h>

#include "platform/windowless_device.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Entry = platform::WindowlessDevice::Entry;

struct SoundController : testing::Test {
  // What the device was asked since the last call: "+" plays, "-" stops.
  std::vector<std::string> heard() {
    std::vector<std::string> calls;
    for (const Entry& entry : std::exchange(device.log, {}))
      calls.push_back((entry.kind == Entry::Play ? "+" : "-") + entry.subject);
    return calls;
  }

  platform::WindowlessDevice device;
  // Declared after the device, which it takes in its constructor.
  SoundController_Skollo sound{device};
};

TEST_F(SoundController, AOneShotStartsAgainAndALoopGoesOn) {
  for (SoundId id : {SOUND_DROP, SOUND_DROP, SOUND_CRY, SOUND_CRY}) sound.playSound(id);
  // The second drop cuts the first and starts anew, while the second cry asks for nothing because
  // the loop is still running.
  EXPECT_THAT(heard(), ElementsAre("+DropSound", "-DropSound", "+DropSound", "+CrySound"));
  EXPECT_FALSE(device.channels[0]->loops);
  EXPECT_TRUE(device.channels[1]->loops);

  sound.stopSound(SOUND_CRY);
  sound.playSound(SOUND_CRY);
  EXPECT_THAT(heard(), ElementsAre("-CrySound", "+CrySound"));
}

TEST_F(SoundController, TheTwoLaughsHaveAChannelEach) {
  sound.playSound(SOUND_LAUGH);
  sound.playSound(SOUND_WELLAUGH);
  sound.stopCurrentSound();
  // The stop ends one laugh and leaves the looping one. On a shared channel nothing would be left.
  ASSERT_EQ(device.channels.size(), 1u);
  EXPECT_TRUE(device.channels[0]->loops);
}

TEST_F(SoundController, OneMusicPlaysAtATime) {
  sound.playMusic(MUSIC_WELCOME);
  sound.playMusic(MUSIC_WELCOME);
  sound.stopAllSoundEffects();
  EXPECT_THAT(heard(), ElementsAre("+WelcomeSound"));

  sound.playMusic(MUSIC_INGAME2);
  EXPECT_THAT(heard(), ElementsAre("-WelcomeSound", "+IngameSound2"));

  // The id does not have to be the one that plays: IngameSound2 stops although MUSIC_YOUWIN was
  // named. Without that stop, the next call would have asked for nothing.
  sound.stopMusic(MUSIC_YOUWIN);
  sound.playMusic(MUSIC_INGAME2);
  EXPECT_THAT(heard(), ElementsAre("-IngameSound2", "+IngameSound2"));
}

TEST_F(SoundController, TheVolumeIsThePercentageTimesTheCap) {
  sound.playMusic(MUSIC_WELCOME);
  sound.playSound(SOUND_CLICK);
  const auto music = device.channels[0], click = device.channels[1];
  // Both start at 60 percent, of 0.5 for the music and of 2 for the click.
  EXPECT_FLOAT_EQ(music->volume, 0.3);
  EXPECT_FLOAT_EQ(click->volume, 1.2);

  const struct {
    int percent;
    float music, click, laterOk;
  } cases[] = {{80, 0.4, 1.6, 2.4}, {150, 0.5, 3, 4.5}, {-5, 0, 0, 0}};
  // At 80 percent the music has 0.8 * 0.5 = 0.4. At 150 the music stays at its cap of 0.5, but the
  // click goes on to 1.5 * 2 = 3. Below zero both are silent. The OK sound starts after the change
  // and takes the new percentage too.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.percent);
    sound.setMusicVolume(c.percent);
    sound.setSoundVolume(c.percent);
    sound.playSound(SOUND_OK);
    EXPECT_FLOAT_EQ(music->volume, c.music);
    EXPECT_FLOAT_EQ(click->volume, c.click);
    EXPECT_FLOAT_EQ(device.log.back().volume, c.laterOk);
  }
}

TEST_F(SoundController, AnIdWithoutASoundChangesNothing) {
  sound.stopCurrentSound();
  sound.stopCurrentMusic();
  sound.playMusic(MUSIC_WELCOME);
  sound.playSound(SOUND_DROP);
  heard();
  for (int id : {-1, 3, int{SOUND_GIRLHI}, 59}) sound.playSound(id), sound.stopSound(id);
  for (int id : {-1, int{MUSIC_INGAME4}, int{MUSIC_INGAME5}, 8}) sound.playMusic(id);
  EXPECT_THAT(heard(), IsEmpty());

  // The ids above must not have become the current sound or music, or these two calls would miss
  // what is really playing.
  sound.stopCurrentSound();
  sound.stopCurrentMusic();
  EXPECT_THAT(heard(), ElementsAre("-DropSound", "-WelcomeSound"));
}

TEST_F(SoundController, ALoopThatTheDeviceStoppedStaysSilentUntilItIsCleared) {
  sound.playSound(SOUND_FIRE);
  device.stopAll();
  // The controller still counts the loop as running, so this asks for nothing until the effects
  // are cleared.
  sound.playSound(SOUND_FIRE);
  EXPECT_THAT(device.channels, IsEmpty());

  sound.stopAllSoundEffects();
  sound.playSound(SOUND_FIRE);
  EXPECT_EQ(device.channels.size(), 1u);
}

TEST(SoundControllerWithoutOutput, TriesTheMusicTwiceAndGoesOn) {
  // Static because a member function of a local class cannot use an ordinary local variable. It is
  // set to 0 below, since it would keep its count if the test ran again in the same process.
  static int tries;
  struct Mute : rt::Sound, rt::Audio {
    std::unique_ptr<rt::SoundChannel> play(float, int) override { return ++tries, nullptr; }
    std::unique_ptr<Sound> createSound(std::string_view) override {
      return std::make_unique<Mute>();
    }
    void stopAll() override {}
  } audio;
  tries = 0;
  SoundController_Skollo sound(audio);
  // No channel comes back, so the volume change and the stop have to cope with music that never
  // started.
  sound.playMusic(MUSIC_WELCOME);
  sound.setMusicVolume(50);
  sound.stopCurrentMusic();
  EXPECT_EQ(tries, 2);
}

}  // namespace
}  // namespace game
