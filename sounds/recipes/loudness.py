"""Measures loudness as ITU-R BS.1770 does, and brings a sound to a level under a ceiling."""

import numpy as np
from scipy import ndimage, signal

from signals import gain, samples

# The standard's weighting, a high shelf and a high-pass, at 44.1 kHz.
WEIGHTING = [[1.530841, -2.650980, 1.169079, 1, -1.663655, 0.712595],
             [1, -2, 1, 1, -1.989170, 0.989199]]


def _powers(sound):
    """Of each 0.4 s. A mono sound counts twice, since it comes out of both speakers."""
    squares = signal.sosfilt(WEIGHTING, sound, axis=0) ** 2
    power = squares.sum(axis=1) if sound.ndim == 2 else 2 * squares
    block = samples(0.4)
    running = np.cumsum(np.pad(power, (1, max(block - len(power), 0))))
    return (running[block:] - running[:-block])[::samples(0.02)] / block


def _lufs(power):
    return 10 * np.log10(power) - 0.691


def loudest(sound):
    """LUFS of the loudest moment, which is what a short effect is judged by."""
    return _lufs(_powers(sound).max())


def overall(sound):
    """LUFS of the whole, leaving out its pauses."""
    powers = _powers(sound)
    powers = powers[powers > 1e-7]
    return _lufs(powers[powers > powers.mean() / 10].mean())


def _limit(sound, ceiling):
    height = np.abs(sound).reshape(len(sound), -1).max(axis=1)
    reach = 2 * samples(0.003) + 1
    duck = ndimage.minimum_filter1d(ceiling / np.maximum(height, ceiling), reach, mode="wrap")
    return (sound.T * ndimage.uniform_filter1d(duck, reach, mode="wrap")).T


def level(sound, measure, lufs, ceiling):
    """Limiting costs loudness, so make up for it, but not so far as to squash a crisp sound."""
    sound = sound * gain(lufs - measure(sound))
    make_up = min(lufs - measure(_limit(sound, gain(ceiling))), 2)
    return _limit(sound * gain(make_up), gain(ceiling))
