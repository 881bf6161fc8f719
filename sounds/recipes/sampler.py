"""Plays MIDI on the Fluid sound fonts."""

import subprocess
import tempfile
from pathlib import Path

import mido
import soundfile

from signals import RATE, trim

FONTS = ["/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/FluidR3_GS.sf2"]
RING_OUT = 4  # seconds left for the last note to die away
TICKS_PER_BEAT = 5000
TEMPO = 500_000  # MIDI's default, in microseconds a beat

# Presets, as (bank, program).
CELESTA = (0, 8)
MARIMBA = (0, 12)
HARP = (0, 46)
WOODBLOCK = (0, 115)
TELEPHONE = (0, 124)
DOG = (1, 123)
LAUGHTER = (1, 126)


def _ticks(seconds):
    return round(mido.second2tick(seconds, TICKS_PER_BEAT, TEMPO))


def render(events):
    """Dry stereo samples of events given as (seconds, MIDI message)."""
    track, now = mido.MidiTrack(), 0
    for seconds, message in sorted(events, key=lambda event: event[0]):
        tick = _ticks(seconds)
        track.append(message.copy(time=tick - now))
        now = tick
    track.append(mido.Message("note_off", time=_ticks(RING_OUT)))
    with tempfile.TemporaryDirectory() as folder:
        midi, wave = Path(folder, "in.mid"), Path(folder, "out.wav")
        mido.MidiFile(ticks_per_beat=TICKS_PER_BEAT, tracks=[track]).save(midi)
        subprocess.run(["fluidsynth", "-niq", "--reverb=0", "--chorus=0", "-r", str(RATE),
                        "-o", "synth.dynamic-sample-loading=1", "-O", "float", "-F", wave,
                        *FONTS, midi], check=True, capture_output=True)
        return soundfile.read(wave)[0]


def play(preset, keys, step=0.0, hold=0.3):
    """MIDI keys struck `step` seconds apart, in mono."""
    bank, program = preset
    events = [(0, mido.Message("control_change", control=0, value=bank)),
              (0, mido.Message("program_change", program=program))]
    for index, key in enumerate(keys):
        events += [(index * step, mido.Message("note_on", note=key, velocity=100)),
                   (index * step + hold, mido.Message("note_off", note=key))]
    return trim(render(events).mean(axis=1))
