"""The dog: a sampled bark made small, with whines and panting of his own."""

from scipy import signal

import sampler
from signals import band, curve, fade, mix, noise, resonate, tone, wobble


def woof(speed):
    """The faster it is played, the smaller the dog."""
    big = sampler.play(sampler.DOG, [60])
    return signal.resample(big, round(len(big) / speed))


def whine(seconds, *hertz):
    pitch = curve(seconds, *hertz) * (1 + 0.012 * wobble(seconds, 40))
    voice = tone(pitch, (1, 0.45, 0.2, 0.08, 0.04)) + 0.06 * band(noise(seconds), 1500, 5000)
    return fade(voice * (1 + 0.15 * wobble(seconds, 30)), rise=0.03, fall=seconds / 2)


def pant(seconds, hertz):
    air = band(noise(seconds), 500, 4500)
    muzzle = resonate(air, (hertz, 5, 1), (hertz * 1.7, 7, 0.8), (hertz * 3, 8, 0.4))
    return fade(muzzle, rise=0.025, fall=seconds * 0.7)


def bark():
    return mix((0, woof(1.25), 1), (0.22, woof(1.17), 0.9))


def beg():
    return mix((0, whine(0.22, 760, 1080, 1010), 0.45),
               (0.27, whine(0.36, 850, 1200, 1100, 720), 0.5),
               (0.70, woof(1.45), 1))


def delight():
    panting = [(0.36 + 0.115 * n, pant(0.1, (950, 1200)[n % 2]), (0.55, 0.35)[n % 2])
               for n in range(6)]
    return mix((0, woof(1.75), 1), (0.15, whine(0.17, 800, 1250, 1400), 0.4), *panting)


RECIPES = {"DogBark": bark, "DogSound": beg, "DogHappy": delight}
