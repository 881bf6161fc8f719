"""Turns a score into a stereo loop.

Under each V: line the score says where that voice sits in the band, as in `% mix -6 0.3`: its
loudness in decibels against the tune, and its place from -1 (left) to 1 (right).
"""

import re
import subprocess
import tempfile
from pathlib import Path

import mido
import numpy as np

import loudness
import sampler
from signals import chance, fold, gain, highpass, reverb

SCORES = Path(__file__).parent.parent / "scores"


def _perform(score):
    """The events of each voice, played with a slightly uneven hand, and the length of the piece."""
    with tempfile.NamedTemporaryFile(suffix=".mid") as file:
        said = subprocess.run(["abc2midi", score, "-o", file.name],
                              check=True, capture_output=True, text=True).stdout
        if "Error" in said or "Warning" in said:
            raise ValueError(f"{score.name}: {said}")
        midi = mido.MidiFile(file.name)

    voices, now, tempo, last_release = {}, 0, None, 0
    for message in midi:
        now += message.time
        if message.type == "set_tempo":
            tempo = message.tempo / 1e6
        elif message.type in ("program_change", "note_on", "note_off"):
            late = 0
            if message.type == "note_on":
                message.velocity += chance.randint(-5, 6)
                late = chance.uniform(0, 0.008)
            elif message.type == "note_off":
                last_release = now
            voices.setdefault(message.channel, []).append((now + late, message))
    bar = _quarters_in_a_bar(score) * tempo
    return [voices[channel] for channel in sorted(voices)], round(last_release / bar) * bar


def _quarters_in_a_bar(score):
    beats, unit = re.search(r"^M:(\d+)/(\d+)", score.read_text(), re.M).groups()
    return 4 * int(beats) / int(unit)


def record(score_name):
    score = SCORES / f"{score_name}.abc"
    voices, seconds = _perform(score)
    seats = re.findall(r"^% mix (\S+) (\S+)", score.read_text(), re.M)
    band = 0
    for events, (decibels, place) in zip(voices, seats, strict=True):
        stem = highpass(sampler.render(events), 55)
        stem *= np.sqrt([1 - float(place), 1 + float(place)]) / stem.std(axis=0)
        band += fold(stem, seconds) * gain(float(decibels) - loudness.overall(stem))
    return fold(np.column_stack([reverb(side, 1.7, wet=0.38) for side in band.T]), seconds)
