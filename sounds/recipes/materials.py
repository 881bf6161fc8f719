"""The small noises that the effects are put together from."""

import numpy as np

from signals import (band, chance, clock, curve, decay, fade, mix, noise, resonate, tone, wobble)

# How a thing rings when struck: (ratio to its lowest note, strength).
WOOD = ((1, 1), (1.6, 0.6), (2.7, 0.5), (4.1, 0.3), (6.3, 0.15))
METAL = ((1, 1), (1.47, 0.7), (2.09, 0.6), (2.76, 0.4))


def snap(seconds, low, high):
    return band(noise(seconds), low, high) * decay(seconds, attack=0.0004)


def strike(material, hertz, seconds):
    ring = [(0, np.sin(2 * np.pi * hertz * ratio * clock(seconds / ratio ** 0.6))
             * decay(seconds / ratio ** 0.6), strength) for ratio, strength in material]
    return mix((0, snap(0.02, hertz, 9000), 0.8), *ring)


def grains(seconds, per_second):
    """Tiny breakages of very unequal size: snow, crumbs, paper fibres, embers."""
    sizes = noise(seconds) * np.exp(0.6 * noise(seconds))
    return sizes * (chance.rand(len(sizes)) < per_second * seconds / len(sizes))


def crunch(seconds, per_second, low, high):
    cracks = np.convolve(np.tanh(grains(seconds, per_second) / 2), snap(0.006, low, high), "same")
    return fade(cracks * np.exp(0.4 * wobble(seconds, 60)), rise=0.006, fall=seconds * 0.75)


def rub(seconds, roughness, *resonances):
    """One stroke of a thing dragged over another."""
    friction = noise(seconds) * np.exp(roughness * wobble(seconds, 160))
    stroke = resonate(band(friction, 150, 8000), *resonances)
    return fade(stroke, rise=seconds * 0.2, fall=seconds * 0.45)


def bubble(hertz, seconds):
    return tone(curve(seconds, hertz, hertz * 2.4)) * decay(seconds, attack=0.003)
