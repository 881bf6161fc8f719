"""How the game plays each recording, and how loud it should then be.

The caps and loop flags are those of SoundController_Skollo, and must be kept the same.
"""

from typing import NamedTuple


class Level(NamedTuple):
    """At full volume, cap included."""
    lufs: float
    ceiling: float  # dBFS


PLAIN = Level(-14, -4)
CRISP = Level(-16.5, -4)  # clicks and hisses seem louder than they measure
LAUGH = Level(-17, -11.5)  # four sound together when a level ends
NAGGING = Level(-16, -8)  # goes on until the child does something
BACKDROP = Level(-21, -14)  # goes on under everything else

SCREEN_MUSIC = Level(-19.5, -7.5)
LEVEL_MUSIC = Level(-23.5, -11.3)


class Piece(NamedTuple):
    score: str
    cap: float
    level: Level


class Effect(NamedTuple):
    cap: float = 1
    level: Level = PLAIN
    loops: bool = False
    frames: int | None = None  # how long the clips let it sound, at 30 frames a second


MUSIC = {
    "WelcomeSound": Piece("welcome", 0.5, SCREEN_MUSIC),
    "IngameSound1": Piece("morning", 0.3, LEVEL_MUSIC),
    "IngameSound2": Piece("skating", 0.3, LEVEL_MUSIC),
    "IngameSound3": Piece("fireside", 0.3, LEVEL_MUSIC),
    "WinSound": Piece("win", 0.5, SCREEN_MUSIC),
    "LoseSound": Piece("try_again", 0.5, SCREEN_MUSIC),
}

EFFECTS = {
    "AppearSound": Effect(frames=11),
    "BHappySound": Effect(level=LAUGH, loops=True),
    "BlowSound": Effect(level=CRISP, frames=19),
    "BoyHi": Effect(3, frames=20),
    "BoyHurray": Effect(3, frames=22),
    "BoySorry": Effect(3, frames=29),
    "BSobbingSound": Effect(),
    "BTenseSound": Effect(),
    "BWatchSound": Effect(),
    "ByeSound": Effect(frames=24),
    "CheerSound": Effect(0.5, Level(-14.5, -7.5), loops=True),
    "ClapSound": Effect(0.8, CRISP, loops=True),
    "ClickSound": Effect(2, CRISP),
    "CookieEatSound": Effect(level=CRISP, frames=43),
    "CreamDropSound": Effect(level=CRISP, frames=9),
    "CrySound": Effect(level=NAGGING, loops=True),
    "CutterSound": Effect(level=CRISP, loops=True),
    "DadLaugh": Effect(level=LAUGH),
    "DigSound": Effect(level=CRISP, frames=17),
    "DogBark": Effect(frames=14),
    "DogHappy": Effect(frames=34),
    "DogSound": Effect(frames=30),
    "DoorOpen": Effect(level=CRISP),
    "DropSound": Effect(),
    "EatSound": Effect(level=CRISP, loops=True),
    "FireSound": Effect(0.5, BACKDROP, loops=True),
    "GirlHappySound": Effect(level=LAUGH, loops=True),
    "GirlOk": Effect(3, frames=20),
    "GirlSobbingSound": Effect(),
    "GirlTensedSound": Effect(),
    "GirlWatchSound": Effect(),
    "GossipSound": Effect(0.3, Level(-19, -12), loops=True),
    "HurraySound": Effect(frames=20),
    "JumpSound": Effect(0.6, Level(-16.5, -6), frames=6),
    "LaughSound": Effect(0.8, LAUGH, loops=True),
    "LighterSound": Effect(level=CRISP, frames=20),
    "MomLaugh": Effect(level=LAUGH),
    "NoSound": Effect(0.8),
    "OkSound": Effect(3),
    "PaintSound": Effect(level=CRISP, loops=True),
    "PhotoSound": Effect(level=CRISP, frames=14),
    "PomliHi": Effect(),
    "RingSound": Effect(0.8, NAGGING, loops=True),
    "SayOne": Effect(3, frames=21),
    "SayTwo": Effect(3, frames=22),
    "ShockSound": Effect(frames=16),
    "SkatingSound": Effect(level=CRISP, frames=23),
    "SneezeSound": Effect(frames=17),
    "SobSound": Effect(level=NAGGING, loops=True),
    "TalkSound": Effect(loops=True),
    "TensedSound": Effect(),
    "ThirdSound": Effect(3, frames=24),
    "WatchSound": Effect(),
    "WowSound": Effect(frames=16),
    "YipeeSound": Effect(3, frames=24),
    "YummySound": Effect(2, frames=25),
}
