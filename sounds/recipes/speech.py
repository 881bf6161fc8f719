"""Acts a line: Flite's mouth shapes, scaled to a character's size, on a new and lively voice.

A line is a row of phones in Flite's alphabet, each with its length in milliseconds:

    ay:300@2,7,0    the pitch passes through these semitones above the voice's own
    ah:90!0,-12     the loudness passes through these decibels
    ~ah:60          breath through that vowel: the h of a laugh, a gasp, a sigh
    _:120           a rest
"""

import re
from dataclasses import dataclass
from itertools import groupby

import numpy as np
from scipy import ndimage, signal

import tract
from signals import RATE, clock, curve, fade, gain, highpass, noise, samples, wobble

HOP = 128  # samples between two mouth shapes
SIZE = 2048
HERTZ = np.fft.rfftfreq(SIZE, 1 / RATE)
VOICELESS = set("ch f k p s sh t th".split())
BREATH_DECIBELS = -15
TOKEN = re.compile(r"(~?)([a-z_]+):(\d+)(?:@([-\d.,]+))?(?:!([-\d.,]+))?")


@dataclass(frozen=True)
class Voice:
    flite: str
    pitch: float  # hertz
    formants: float  # above 1 is a smaller throat than the Flite voice's
    breath: float  # how much air there is in the tone
    quaver: float = 0.08  # semitones of trembling


@dataclass
class Phone:
    name: str
    breathed: bool
    seconds: float
    semitones: list
    decibels: list

    @property
    def voiced(self):
        return not self.breathed and self.name not in VOICELESS


def _parse(token):
    breathed, name, length, *curves = TOKEN.fullmatch(token).groups()
    semitones, decibels = ([float(n) for n in c.split(",")] if c else [] for c in curves)
    return Phone(name, bool(breathed), int(length) / 1000, semitones, decibels or [0])


def _smooth(values, seconds):
    return ndimage.gaussian_filter1d(values, seconds * RATE, mode="nearest")


def _pitch(voice, phones, t):
    times, semitones, start = [], [], 0
    for phone in phones:
        times += list(start + phone.seconds * np.linspace(0.1, 0.9, len(phone.semitones)))
        semitones += phone.semitones
        start += phone.seconds
    melody = _smooth(np.interp(t, times or [0], semitones or [0]), 0.014)
    unsteadiness = 0.14 * wobble(start + 1, 22) + 0.1 * wobble(start + 1, 200)
    quaver = voice.quaver * np.sin(2 * np.pi * 7 * t)
    return voice.pitch * 2 ** ((melody + quaver + unsteadiness[:len(t)]) / 12)


def _larynx(voice, pitch, voicing):
    """Pulses and air, both with a flat spectrum and a power of one."""
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    harmonics = range(1, int(11000 / pitch.min()))
    pulses = sum(np.cos(k * phase) / (1 + (k * pitch / 6500) ** 6) for k in harmonics)
    pulses *= 2 * np.sqrt(pitch / RATE) * (1 + 0.05 * wobble(len(pitch) / RATE, 90))
    air = noise(len(pitch) / RATE)
    leak = voice.breath * highpass(air, 1800) * (1 + 0.7 * np.cos(phase))
    return voicing * (pulses + leak) + (1 - voicing) * highpass(air, 500)


def _mouth(voice, phones, times, pitch):
    """The shape of the mouth at each of the times, and how loud Flite was there."""
    runs = tract.pronounce(voice.flite, tuple("hh" if p.breathed else p.name for p in phones))
    ends = np.cumsum([phone.seconds for phone in phones])
    # The mouth stays as it is from the breath of a "ha" into its vowel.
    still = {phone.name for phone in phones if phone.breathed}
    runs = [tract.held(voice.flite, phone.name) if phone.name in still else run
            for phone, run in zip(phones, runs)]
    which = np.minimum(np.searchsorted(ends, times), len(phones) - 1)
    shapes = []
    for time, index in zip(times, which):
        progress = 1 - max(ends[index] - time, 0) / phones[index].seconds
        shape = runs[index][round(progress * (len(runs[index]) - 1))]
        shapes.append(np.interp(HERTZ / voice.formants, tract.HERTZ, shape))
    shapes = ndimage.gaussian_filter1d(np.array(shapes), 1.5, axis=0, mode="nearest")

    # On a high note the jaw opens, so that the first formant never falls below the pitch.
    opened = np.maximum.accumulate(shapes, axis=1) - np.maximum(HERTZ - pitch[:, None], 0) / 12 - 3
    shapes = np.maximum(shapes, opened)

    # Flite's formants are blurred and dull: sharpen them, and thin out the boom.
    shapes += 0.3 * (shapes - ndimage.gaussian_filter1d(shapes, 25, axis=1, mode="mirror"))
    shapes += np.interp(HERTZ, [0, 400, 900, 3000, 7000, 11000], [-16, -6, 1, 3, 0, -25])
    decibels = 10 * np.log10(np.mean(gain(shapes) ** 2, axis=1))
    decibels -= decibels.max()

    # Vowels take their loudness from the line; consonants keep more of Flite's.
    kept = np.array([0 if p.breathed else 0.3 if p.name in tract.VOWELS else 0.75 for p in phones])
    return shapes, decibels * kept[which]


def _through(shapes, source):
    """Filters each grain of the source by its own shape, at minimum phase as a real mouth does."""
    cepstra = np.fft.irfft(np.log(gain(shapes)))[:, :SIZE // 2]
    cepstra[:, 1:] *= 2
    responses = np.exp(np.fft.rfft(cepstra, SIZE))
    responses /= np.sqrt(np.mean(np.abs(responses) ** 2, axis=1, keepdims=True))
    window = signal.get_window("hann", 2 * HOP)
    padded = np.pad(source, (HOP, 2 * HOP))
    sound = np.zeros(len(padded) + SIZE)
    for start, response in zip(range(0, len(source), HOP), responses):
        grain = np.fft.rfft(padded[start:start + 2 * HOP] * window, SIZE)
        sound[start:start + SIZE] += np.fft.irfft(grain * response)
    return sound[HOP:HOP + len(source)]


def _even(sound):
    """A high voice jumps in loudness whenever a harmonic crosses a formant."""
    return sound / np.sqrt(_smooth(sound ** 2, 0.008) + 1e-3)


def _phrase(voice, phones):
    voicing = np.concatenate([np.full(samples(p.seconds), float(p.voiced)) for p in phones])
    acted = np.concatenate([curve(p.seconds, *p.decibels) + BREATH_DECIBELS * p.breathed
                            for p in phones])
    t = clock(len(voicing) / RATE)
    pitch = _pitch(voice, phones, t)
    shapes, natural = _mouth(voice, phones, t[::HOP], pitch[::HOP])
    sound = _through(shapes, _larynx(voice, pitch, _smooth(voicing, 0.008)))
    loudness = _smooth(gain(acted + np.interp(t, t[::HOP], natural)), 0.006)
    return fade(_even(sound) * loudness, rise=0.012, fall=0.05)


def say(voice, line):
    pieces = []
    for resting, group in groupby(map(_parse, line.split()), lambda phone: phone.name == "_"):
        phones = list(group)
        pieces.append(np.zeros(samples(sum(phone.seconds for phone in phones))) if resting
                      else _phrase(voice, phones))
    return np.concatenate(pieces)
