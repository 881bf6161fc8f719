"""The building blocks of every recipe. A sound is an array of samples; times are in seconds."""

import zlib

import numpy as np
from scipy import signal

RATE = 44100

chance = np.random.RandomState()


def reseed(name):
    """Gives each recording its own luck, so that editing one leaves the others as they are."""
    chance.seed(zlib.crc32(name.encode()))


def samples(seconds):
    return int(round(seconds * RATE))


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def unit(sound):
    return sound / np.abs(sound).max()


def curve(seconds, *values):
    """Straight lines through evenly spaced values."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(values)), values)


def decay(seconds, attack=0.001):
    """Rises at once and has died away, by 60 dB, at the end."""
    t = clock(seconds)
    return np.minimum(t / attack, 1) * gain(-60 * t / seconds)


def wobble(seconds, hertz):
    """A smooth random wander about zero, of about one either way."""
    steps = chance.randn(int(seconds * hertz) + 4)
    return signal.resample(steps, samples(seconds))


def noise(seconds):
    return chance.randn(samples(seconds))


def tone(hertz, partials=(1,)):
    """Follows a pitch curve, with harmonics of the given strengths."""
    phase = 2 * np.pi * np.cumsum(hertz) / RATE
    return sum(strength * np.sin(k * phase) for k, strength in enumerate(partials, 1))


def _filtered(sound, kind, hertz):
    return signal.sosfilt(signal.butter(2, hertz, kind, fs=RATE, output="sos"), sound, axis=0)


def lowpass(sound, hertz):
    return _filtered(sound, "lowpass", hertz)


def highpass(sound, hertz):
    return _filtered(sound, "highpass", hertz)


def band(sound, low, high):
    return _filtered(sound, "bandpass", (low, high))


def resonate(sound, *resonances):
    """The sound as heard through a body that rings at each (hertz, sharpness, strength)."""
    return sum(strength * signal.lfilter(*signal.iirpeak(hertz, sharpness, RATE), sound)
               for hertz, sharpness, strength in resonances)


def sweep(sound, centres, octaves=0.5):
    """A band filter whose centre glides through `centres`."""
    hertz, times, spectra = signal.stft(sound, RATE, nperseg=512)
    centre = np.interp(times, np.linspace(0, times[-1], len(centres)), centres)
    spectra *= np.exp(-0.5 * (np.log2((hertz[:, None] + 1) / centre) / octaves) ** 2)
    return signal.istft(spectra, RATE)[1][:len(sound)]


def fade(sound, rise=0.002, fall=0.02):
    t = np.arange(len(sound)) / RATE
    ramp = np.minimum(t / rise, 1) * np.minimum(t[::-1] / fall, 1)
    return sound * np.sin(ramp * np.pi / 2) ** 2


def mix(*parts):
    """Lays out parts given as (start, sound, height of its peak)."""
    whole = np.zeros(max(samples(start) + len(sound) for start, sound, _ in parts))
    for start, sound, height in parts:
        whole[samples(start):][:len(sound)] += height * unit(sound)
    return whole


def fold(sound, seconds):
    """Makes a loop: whatever rings on past its end is laid over its beginning."""
    loop = np.zeros((samples(seconds),) + sound.shape[1:])
    for start in range(0, len(sound), len(loop)):
        turn = sound[start:start + len(loop)]
        loop[:len(turn)] += turn
    return loop


def reverb(sound, seconds, wet):
    """Adds a room's echo, which grows duller as it dies. The result is longer."""
    bright = band(noise(seconds / 2), 2500, 7000) * decay(seconds / 2, attack=0.012)
    warm = band(noise(seconds), 220, 2500) * decay(seconds, attack=0.025)
    room = mix((0.011, bright, 0.5), (0.017, warm, 1))
    middle = np.abs(np.fft.rfft(room, RATE))[300:2000]  # one value a hertz
    room *= wet / np.sqrt(np.mean(middle ** 2))
    room[0] = 1
    return signal.fftconvolve(sound, room)


def trim(sound):
    """Drops the silence at both ends."""
    height = np.abs(unit(sound))
    first, last = np.flatnonzero(height > gain(-40))[0], np.flatnonzero(height > gain(-52))[-1]
    return fade(sound[max(first - samples(0.001), 0):last], rise=0.001)
