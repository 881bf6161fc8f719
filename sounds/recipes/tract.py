"""Takes the shape of the mouth, moment by moment, from a Flite voice and leaves its pitch behind.

A shape is a smooth spectrum in decibels, on the frequencies HERTZ.
"""

import functools
import subprocess
import tempfile

import numpy as np
import soundfile
from scipy import ndimage

FLITE_RATE = 16000
STEP = 0.005  # seconds between shapes
SIZE = 1024
HERTZ = np.fft.rfftfreq(SIZE, 1 / FLITE_RATE)
FLITE_PITCH = {"slt": 175, "rms": 100, "awb": 125}
VOWELS = set("aa ae ah ao aw ax ay eh er ey ih iy ow oy uh uw".split())


def _shapes(speech, pitch):
    window = np.hanning(int(3 * FLITE_RATE / pitch))
    padded = np.pad(speech, len(window) // 2)
    frames = np.lib.stride_tricks.sliding_window_view(padded, len(window))
    power = np.abs(np.fft.rfft(frames[::int(STEP * FLITE_RATE)] * window, SIZE)) ** 2
    power = ndimage.uniform_filter1d(power, 3, axis=0, mode="nearest")
    # Averaging over the distance between two harmonics wipes them out.
    power = ndimage.uniform_filter1d(power, round(pitch / HERTZ[1]), axis=1, mode="mirror")
    return 10 * np.log10(np.abs(power) + 1e-10)


@functools.cache
def pronounce(flite_voice, phones):
    """For each phone, the run of shapes that it passes through."""
    stressed = [phone + "1" if phone in VOWELS - {"ax"} else phone for phone in phones]
    with tempfile.NamedTemporaryFile(suffix=".wav") as wave:
        timing = subprocess.run(
            ["flite", "-voice", flite_voice, "-psdur", "-p", f"pau {' '.join(stressed)} pau",
             "-o", wave.name], check=True, capture_output=True, text=True).stdout
        shapes = _shapes(soundfile.read(wave.name)[0], FLITE_PITCH[flite_voice])
    ends = [round(float(entry.split(":")[1]) / STEP) for entry in timing.split()]
    runs = np.split(shapes, ends)[1:len(phones) + 1]
    # Flite lets its last phone crumble away, which sounds hoarse when drawn out.
    runs[-1] = runs[-1][:len(runs[-1]) * 4 // 5]
    return runs


def held(flite_voice, vowel):
    """The one shape in the middle of a vowel."""
    run = pronounce(flite_voice, ("hh", vowel, "d"))[1]
    return run[len(run) // 3:len(run) * 2 // 3].mean(axis=0, keepdims=True)
