"""Makes the recordings named on the command line, or all of them, and says how each came out."""

import subprocess
import sys
from pathlib import Path

import numpy as np
import soundfile

import dog
import loudness
import music
import things
import voices
from catalogue import EFFECTS, MUSIC
from signals import RATE, fade, fold, highpass, reseed, reverb, samples, trim

FOLDER = Path(__file__).parent.parent
RECIPES = voices.RECIPES | dog.RECIPES | things.RECIPES
FRAME_RATE = 30


def effect(name):
    use = EFFECTS[name]
    dry = RECIPES[name]()
    sound = reverb(highpass(dry, 70), 0.3, wet=0.13)
    if use.loops:
        return fold(sound, len(dry) / RATE)
    sound = trim(sound)
    return fade(sound[:samples(use.frames / FRAME_RATE)], rise=0.001) if use.frames else sound


def encode(sound, path):
    channels = sound.size // len(sound)
    subprocess.run(["oggenc", "--quiet", "--quality=4", "--serial=1", "--raw", f"--raw-rate={RATE}",
                    f"--raw-chan={channels}", "--output", path, "-"],
                   input=np.round(sound * 32767).astype("<i2").tobytes(), check=True)


def make(name):
    reseed(name)
    if name in MUSIC:
        use, measure, sound = MUSIC[name], loudness.overall, music.record(MUSIC[name].score)
    else:
        use, measure, sound = EFFECTS[name], loudness.loudest, effect(name)
    path = FOLDER / f"{name}.ogg"
    encode(loudness.level(sound, measure, *use.level) / use.cap, path)

    played = soundfile.read(path)[0] * use.cap
    print(f"{name:18}{len(played) / RATE:6.2f} s{measure(played):7.1f} LUFS"
          f"{20 * np.log10(np.abs(played).max()):7.1f} dBFS")


if __name__ == "__main__":
    for name in sys.argv[1:] or MUSIC | EFFECTS:
        make(name)
