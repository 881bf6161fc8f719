"""Everything that is neither a voice nor music."""

import numpy as np

import sampler
from materials import METAL, WOOD, bubble, crunch, grains, rub, snap, strike
from signals import (band, chance, clock, curve, decay, fade, fold, lowpass, mix, noise, resonate,
                     samples, sweep, tone, wobble)


def click():
    note = fade(sampler.play(sampler.MARIMBA, [79], hold=0.08)[:samples(0.14)], fall=0.12)
    return mix((0, sampler.play(sampler.WOODBLOCK, [76]), 1), (0, note, 0.7))


def drop():
    """A toy tumbles down and bounces to rest."""
    bounces = ((0, 330, 1), (0.13, 370, 0.6), (0.22, 390, 0.35), (0.28, 400, 0.18))
    return mix((0, sampler.play(sampler.MARIMBA, [67, 60], step=0.13, hold=0.1), 0.8),
               *((start, strike(WOOD, hertz, 0.16), force) for start, hertz, force in bounces))


def appear():
    run = sampler.play(sampler.HARP, [72, 76, 79, 81, 84, 88], step=0.025, hold=0.1)
    twinkle = sampler.play(sampler.CELESTA, [91, 96], step=0.04, hold=0.1)
    both = mix((0, run, 1), (0.13, twinkle, 0.5))
    return fade(both[:samples(0.36)], fall=0.16)


def jump():
    """A spring: boing."""
    t = clock(0.22)
    pitch = curve(0.22, 170, 330, 430, 480) * (1 + 0.12 * np.sin(2 * np.pi * 27 * t))
    spring = sweep(tone(pitch, 1 / np.arange(1, 10)), (450, 1100, 1500), octaves=0.9)
    return fade(spring, rise=0.004, fall=0.15)


def ring():
    bell = lowpass(sampler.play(sampler.TELEPHONE, [60], hold=2), 4500)
    return fade(bell[:samples(2.3)], fall=0.8)


def drawer():
    runners = rub(0.42, 0.5, (240, 6, 1), (520, 8, 0.9), (1050, 7, 0.5), (2100, 4, 0.15))
    judder = 1 + 0.6 * tone(curve(0.42, 25, 48, 34))
    pencils = [(0.42 + 0.035 * n, strike(WOOD, chance.uniform(900, 1600), 0.05), 0.3 - 0.05 * n)
               for n in range(4)]
    return mix((0, strike(WOOD, 480, 0.07), 0.5), (0.01, runners * judder, 0.8),
               (0.38, strike(WOOD, 210, 0.22), 1), *pencils)


def pen():
    """Scribbling to and fro; the way back is a little higher and lighter."""
    lengths = (0.16, 0.12, 0.15, 0.12, 0.28, 0.11, 0.13, 0.12, 0.22, 0.14)
    starts = np.cumsum((0,) + lengths)
    strokes = []
    for n, (start, seconds) in enumerate(zip(starts, lengths)):
        hertz, force = ((1900, 1), (2500, 0.75))[n % 2]
        stroke = rub(seconds, 0.35, (hertz, 4, 1), (hertz * 1.9, 4, 0.6), (650, 3, 0.4))
        strokes.append((start, stroke, force))
    return fold(mix(*strokes), starts[-1])


def snip():
    blades = sweep(noise(0.12), (2200, 3200, 4800), 0.4) * curve(0.12, 0.3, 0.8, 1, 0.5)
    return mix((0, fade(blades), 0.6), (0.015, crunch(0.12, 1500, 900, 4500), 0.7),
               (0.105, strike(METAL, 2300 * chance.uniform(0.98, 1.02), 0.07), 1),
               (0.18, rub(0.06, 0.2, (3600, 6, 1)), 0.15))


def cutter():
    return fold(mix(*((0.26 * n, snip(), force) for n, force in enumerate((1, 0.8, 0.95, 0.75)))),
                1.04)


def blow():
    """A puff to dry the glue."""
    air = sweep(noise(0.56), (800, 1300, 1150, 800), 0.7)
    air += resonate(noise(0.56), (1500, 18, 0.5))
    return mix((0, snap(0.05, 150, 900), 0.6), (0, fade(air, rise=0.05, fall=0.36), 1))


def cream():
    """A squeeze of the tube, and the blob lands."""
    sputter = tone(curve(0.15, 55, 95, 140), np.ones(12)) ** 2 * noise(0.15)
    return mix((0, fade(sweep(sputter, (700, 1300, 2400), 0.35), rise=0.01), 0.7),
               (0.15, bubble(380, 0.14), 1), (0.15, snap(0.06, 800, 3500), 0.35),
               (0.21, bubble(720, 0.07), 0.3))


def chew(seconds):
    return mix((0, crunch(seconds, 700, 400, 2400), 1), (0, snap(seconds, 140, 450), 0.5))


def cookie():
    chews = [(0.34 + 0.24 * n, chew(0.18), 0.8 - 0.1 * n) for n in range(4)]
    return mix((0, snap(0.04, 900, 7000), 0.9), (0.005, crunch(0.24, 900, 900, 6000), 1), *chews)


def soup():
    """A slurp and a swallow, within the third of a second that a spoonful takes."""
    flutter = noise(0.22) * (1 + 0.8 * tone(curve(0.22, 38, 62)))
    slurp = fade(sweep(flutter, (900, 1500, 2700), 0.25), rise=0.02, fall=0.05)
    drips = [(0.03 * n, bubble(700 + 130 * n, 0.04), 0.35) for n in range(1, 7)]
    return fold(mix((0, slurp, 1), *drips, (0.23, bubble(230, 0.1), 0.9)), 0.55)


def clap():
    def palms():
        hollow = chance.uniform(1000, 1350)
        smack = mix((0, snap(0.012, 600, 8000), 0.7), (0.004, snap(0.11, 400, 7000), 1))
        return resonate(smack, (hollow, 4, 1), (hollow * 2.1, 2, 0.6))

    claps = [(0.22 * n + chance.uniform(0, 0.014) * (n > 0), palms(), chance.uniform(0.75, 1))
             for n in range(8)]
    return fold(mix(*claps), 8 * 0.22)


def dig():
    """The spade bites, the snow squeaks as it packs, and the load is lifted."""
    return mix((0, strike(METAL, 820, 0.08), 0.25), (0, crunch(0.26, 2200, 500, 4500), 1),
               (0.02, snap(0.2, 120, 400), 0.5), (0.1, crunch(0.16, 260, 600, 1400), 0.6),
               (0.29, crunch(0.24, 3000, 800, 5500), 0.7))


def skate():
    def glide(seconds, hertz):
        ice = noise(seconds) * np.exp(0.25 * wobble(seconds, 300))
        blade = sweep(ice, (hertz, hertz * 1.5, hertz * 1.1), 0.55)
        blade += resonate(ice, (hertz * 1.35, 50, 1), (hertz * 0.3, 4, 0.4))
        return mix((0, strike(METAL, hertz * 0.6, 0.05), 0.5),
                   (0, fade(blade, rise=0.04, fall=seconds * 0.7), 1))

    return mix((0, glide(0.34, 2400), 1), (0.27, glide(0.42, 2900), 0.9))


def camera():
    """The shutter opens and shuts, and the film winds on."""
    motor = band(tone(curve(0.22, 130, 190, 195, 170), np.ones(24)) + noise(0.22), 900, 3800)
    return mix((0, strike(METAL, 1900, 0.04), 0.8), (0, snap(0.07, 500, 6000), 0.8),
               (0.085, strike(METAL, 1350, 0.06), 1), (0.085, snap(0.1, 300, 5000), 1),
               (0.19, fade(motor, rise=0.02, fall=0.05), 0.35), (0.40, snap(0.03, 900, 4000), 0.4))


def lighter():
    """The wheel rasps twice, and the flame catches."""
    def wheel():
        return mix((0, strike(METAL, 2600, 0.04), 0.7), (0.004, crunch(0.09, 1300, 1800, 7500), 1))

    flame = fade(sweep(noise(0.38), (350, 800, 500, 400), 0.9), rise=0.04, fall=0.3)
    return mix((0, wheel(), 0.8), (0.18, wheel(), 1), (0.24, flame, 0.6))


def fire():
    seconds, overlap = 5, 0.5
    flames = band(noise(seconds + overlap), 110, 650) * np.exp(0.3 * wobble(seconds + overlap, 6))
    flames *= np.sqrt(fade(np.ones(len(flames)), overlap, overlap))  # equal power across the seam
    embers = np.convolve(np.tanh(grains(seconds, 45) / 3), snap(0.006, 1200, 7000))
    pops = [(start, snap(chance.uniform(0.02, 0.05), chance.uniform(500, 1500), 5000),
             chance.uniform(0.4, 1)) for start in (0, *chance.uniform(0, seconds, 24))]
    return fold(mix((0, flames, 0.35), (0, embers, 0.7), *pops), seconds)


RECIPES = {
    "AppearSound": appear,
    "BlowSound": blow,
    "ClapSound": clap,
    "ClickSound": click,
    "CookieEatSound": cookie,
    "CreamDropSound": cream,
    "CutterSound": cutter,
    "DigSound": dig,
    "DoorOpen": drawer,
    "DropSound": drop,
    "EatSound": soup,
    "FireSound": fire,
    "JumpSound": jump,
    "LighterSound": lighter,
    "PaintSound": pen,
    "PhotoSound": camera,
    "RingSound": ring,
    "SkatingSound": skate,
}
