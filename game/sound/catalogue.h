/*
 * Gives each sound a number and ties that number to a recording, a volume cap and a loop flag. The
 * sound controller walks both tables once when it is built and puts each sound in the array slot
 * that its id names. The ids are therefore array indices, and the order of the rows has no effect.
 * A volume is multiplied by the cap: effects at 80 percent play a sound with cap 2 at 1.6.
 */
#pragma once

// Every sound of the game. Music ids and effect ids are separate ranges.

#include <string_view>

namespace game {

// The controller takes plain `int` ids, so an id from the wrong enum compiles and picks another
// sound: 5 is `MUSIC_YOUWIN` here and `SOUND_SOB` among the effects.
enum MusicId : int {
  MUSIC_WELCOME = 0,
  MUSIC_INGAME1 = 1,
  MUSIC_INGAME2 = 2,
  MUSIC_INGAME3 = 3,
  // Has no row, so a request for it is ignored and the music that is playing goes on.
  MUSIC_INGAME4 = 4,
  MUSIC_YOUWIN = 5,
  MUSIC_GAMEOVER = 6,
  // The controller sizes its music array as this id plus one, which makes 8 slots. A row with a
  // higher id would make `at` throw while the controller is built. This id has no row of its own.
  MUSIC_INGAME5 = 7,
};

enum SoundId : int {
  SOUND_WATCH = 0,
  SOUND_TENSED = 1,
  SOUND_CRY = 2,
  // No id has the value 3, so that slot of the effects array stays null and lookups there find
  // nothing.
  SOUND_LAUGH = 4,
  SOUND_SOB = 5,
  SOUND_CLAP = 6,
  SOUND_NO = 7,
  SOUND_CLICK = 8,
  SOUND_DROP = 9,
  SOUND_TALK = 10,
  SOUND_YUMMY = 11,
  SOUND_BARK = 12,
  // Shares its recording with `SOUND_LAUGH`, but does not loop. The two are separate objects with
  // separate channels, so stopping one leaves the other playing.
  SOUND_WELLAUGH = 13,
  SOUND_DOOR = 14,
  SOUND_CREAMDROP = 15,
  SOUND_PAINT = 16,
  SOUND_HURRAY = 17,
  SOUND_MOMLAUGH = 18,
  SOUND_DADLAUGH = 19,
  SOUND_EAT = 20,
  SOUND_OK = 21,
  SOUND_COOKIEEAT = 22,
  SOUND_RING = 23,
  SOUND_BLOW = 24,
  SOUND_JUMP = 25,
  SOUND_GIRlSOB = 26,
  SOUND_GIRLTENSED = 27,
  SOUND_GIRLWATCH = 28,
  SOUND_GIRLHAPPY = 29,
  SOUND_APPEAR = 30,
  SOUND_BYE = 31,
  SOUND_GOSSIP = 32,
  SOUND_DOG = 33,
  SOUND_POMLIHI = 34,
  SOUND_BSOB = 35,
  SOUND_BTENSED = 36,
  SOUND_BWATCH = 37,
  SOUND_BHAPPY = 38,
  SOUND_SNEEZE = 39,
  SOUND_WOW = 40,
  SOUND_SHOCK = 41,
  SOUND_LIGHTER = 42,
  SOUND_FIRE = 43,
  SOUND_YIPEE = 44,
  SOUND_SKATE = 45,
  SOUND_CHEER = 46,
  SOUND_DOGHAPPY = 47,
  SOUND_CUT = 48,
  SOUND_DIG = 49,
  SOUND_PHOTO = 50,
  SOUND_BOYHI = 51,
  // Has no row, so playing it does nothing.
  SOUND_GIRLHI = 52,
  SOUND_BOYHURRAY = 53,
  SOUND_BOYSORRY = 54,
  SOUND_GIRLOK = 55,
  SOUND_SAYONE = 56,
  SOUND_SAYTWO = 57,
  // Sizes the effects array, at 59 slots; an effect with a higher id needs that size changed too.
  SOUND_SAYTHREE = 58,
};

struct CatalogueEntry {
  // Must be unique within its table, since a later row with the same id would replace the earlier
  // sound.
  int id;
  std::string_view assetClass;  // names the recording
  float cap;                    // multiplies the volume; above 1 it is louder than the recording
  // Also decides what a repeated play does: a one-shot starts over, while a loop that holds a
  // channel carries on.
  bool loops = false;
};

inline constexpr bool kLoops = true;

// An id that has no row has no sound.
inline constexpr CatalogueEntry kMusicCatalogue[] = {
    {MUSIC_WELCOME, "WelcomeSound", 0.5f, kLoops}, {MUSIC_INGAME1, "IngameSound1", 0.3f, kLoops},
    {MUSIC_INGAME2, "IngameSound2", 0.3f, kLoops}, {MUSIC_INGAME3, "IngameSound3", 0.3f, kLoops},
    {MUSIC_YOUWIN, "WinSound", 0.5f, kLoops},      {MUSIC_GAMEOVER, "LoseSound", 0.5f, kLoops},
};

inline constexpr CatalogueEntry kEffectCatalogue[] = {
    {SOUND_WATCH, "WatchSound", 1},
    {SOUND_TENSED, "TensedSound", 1},
    {SOUND_CRY, "CrySound", 1, kLoops},
    {SOUND_LAUGH, "LaughSound", 0.8f, kLoops},
    {SOUND_SOB, "SobSound", 1, kLoops},
    {SOUND_CLAP, "ClapSound", 0.8f, kLoops},
    {SOUND_NO, "NoSound", 0.8f},
    {SOUND_CLICK, "ClickSound", 2},
    {SOUND_DROP, "DropSound", 1},
    {SOUND_TALK, "TalkSound", 1, kLoops},
    {SOUND_YUMMY, "YummySound", 2},
    {SOUND_BARK, "DogBark", 1},
    {SOUND_WELLAUGH, "LaughSound", 0.8f},
    {SOUND_DOOR, "DoorOpen", 1},
    {SOUND_CREAMDROP, "CreamDropSound", 1},
    {SOUND_PAINT, "PaintSound", 1, kLoops},
    {SOUND_HURRAY, "HurraySound", 1},
    {SOUND_MOMLAUGH, "MomLaugh", 1},
    {SOUND_DADLAUGH, "DadLaugh", 1},
    {SOUND_EAT, "EatSound", 1, kLoops},
    {SOUND_OK, "OkSound", 3},
    {SOUND_COOKIEEAT, "CookieEatSound", 1},
    {SOUND_RING, "RingSound", 0.8f, kLoops},
    {SOUND_BLOW, "BlowSound", 1},
    {SOUND_JUMP, "JumpSound", 0.6f},
    {SOUND_GIRlSOB, "GirlSobbingSound", 1},
    {SOUND_GIRLTENSED, "GirlTensedSound", 1},
    {SOUND_GIRLWATCH, "GirlWatchSound", 1},
    {SOUND_GIRLHAPPY, "GirlHappySound", 1, kLoops},
    {SOUND_APPEAR, "AppearSound", 1},
    {SOUND_BYE, "ByeSound", 1},
    {SOUND_GOSSIP, "GossipSound", 0.3f, kLoops},
    {SOUND_DOG, "DogSound", 1},
    {SOUND_POMLIHI, "PomliHi", 1},
    {SOUND_BSOB, "BSobbingSound", 1},
    {SOUND_BTENSED, "BTenseSound", 1},
    {SOUND_BWATCH, "BWatchSound", 1},
    {SOUND_BHAPPY, "BHappySound", 1, kLoops},
    {SOUND_SNEEZE, "SneezeSound", 1},
    {SOUND_WOW, "WowSound", 1},
    {SOUND_SHOCK, "ShockSound", 1},
    {SOUND_LIGHTER, "LighterSound", 1},
    {SOUND_FIRE, "FireSound", 0.5f, kLoops},
    {SOUND_YIPEE, "YipeeSound", 3},
    {SOUND_SKATE, "SkatingSound", 1},
    {SOUND_CHEER, "CheerSound", 0.5f, kLoops},
    {SOUND_DOGHAPPY, "DogHappy", 1},
    {SOUND_CUT, "CutterSound", 1, kLoops},
    {SOUND_DIG, "DigSound", 1},
    {SOUND_PHOTO, "PhotoSound", 1},
    {SOUND_BOYHI, "BoyHi", 3},
    {SOUND_BOYHURRAY, "BoyHurray", 3},
    {SOUND_BOYSORRY, "BoySorry", 3},
    {SOUND_GIRLOK, "GirlOk", 3},
    {SOUND_SAYONE, "SayOne", 3},
    {SOUND_SAYTWO, "SayTwo", 3},
    {SOUND_SAYTHREE, "ThirdSound", 3},
};

}  // namespace game
