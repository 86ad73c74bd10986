"""A small synthesiser. A sound is a list of samples; times are in seconds and pitches in hertz.

Wherever a pitch or a cut-off is taken, a list of them glides through its values over the length of the sound.
"""

import math
import random
from itertools import accumulate
from operator import add, mul

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
SINE = ((1, 1),)


def count(seconds):
    return round(seconds * RATE)


def note_number(name):
    """The MIDI number of a name such as "C4", "F#5" or "Bb3"."""
    return 12 * (int(name[-1]) + 1) + SEMITONES[name[0]] + name.count("#") - name.count("b")


def hertz(note):
    """Of a note's name or number."""
    number = note_number(note) if isinstance(note, str) else note
    return 440 * 2 ** ((number - 69) / 12)


def glide(values, length):
    if not isinstance(values, (list, tuple)):
        return [values] * length
    places = (i * (len(values) - 1) / length for i in range(length))
    return [values[int(at)] + (values[int(at) + 1] - values[int(at)]) * (at % 1) for at in places]


def tone(pitch, seconds, partials=SINE, vibrato=0.0, vibrato_rate=5.5):
    """The sum of `partials`, each a (multiple of the pitch, level)."""
    turn = math.tau / RATE
    pitches = glide(pitch, count(seconds))
    phases = list(accumulate(
        turn * each * (1 + vibrato * math.sin(turn * vibrato_rate * i)) for i, each in enumerate(pitches)))
    audible = [(multiple, level) for multiple, level in partials if multiple * max(pitches) < RATE * 0.45]
    return mix(*([level * math.sin(multiple * phase) for phase in phases] for multiple, level in audible))


def harmonics(number, falloff, step=1):
    """The partials of a buzzy wave; a `step` of 2 keeps the odd ones only, which sounds hollow."""
    return tuple((n, n ** -falloff) for n in range(1, number + 1, step))


def noise(seconds, seed=1):
    source = random.Random(seed)
    return [source.random() * 2 - 1 for _ in range(count(seconds))]


def _filtered(sound, cutoff, resonance):
    """Yields the low and the band output of a state-variable filter."""
    first = second = 0.0
    for sample, frequency in zip(sound, glide(cutoff, len(sound))):
        slope = math.tan(math.pi * frequency / RATE)
        band = (first + slope * (sample - second)) / (1 + slope * (slope + 1 / resonance))
        low = second + slope * band
        first, second = 2 * band - first, 2 * low - second
        yield low, band / resonance


def low_pass(sound, cutoff, resonance=0.7):
    return [low for low, _ in _filtered(sound, cutoff, resonance)]


def band_pass(sound, centre, resonance=1.0):
    return [band for _, band in _filtered(sound, centre, resonance)]


def fade(sound, attack=0.004, release=0.02):
    rise, fall, length = max(count(attack), 1), max(count(release), 1), len(sound)
    return [sample * min(1, i / rise, (length - 1 - i) / fall) for i, sample in enumerate(sound)]


def decay(sound, depth=5.0, attack=0.002):
    """Dies away, by `depth` natural logarithms over its length."""
    rate = depth / len(sound)
    return fade([sample * math.exp(-rate * i) for i, sample in enumerate(sound)], attack, 0.008)


def swell(sound, levels):
    return list(map(mul, sound, glide(levels, len(sound))))


def flutter(sound, rate, depth=0.5):
    return [sample * (1 - depth * (0.5 + 0.5 * math.cos(math.tau * rate * i / RATE))) for i, sample in enumerate(sound)]


def gain(sound, level):
    return [sample * level for sample in sound]


def delayed(seconds, sound):
    return [0.0] * count(seconds) + sound


def add_into(track, sound, start=0):
    end = start + len(sound)
    track.extend([0.0] * (end - len(track)))
    track[start:end] = map(add, track[start:end], sound)


def mix(*sounds):
    track = []
    for sound in sounds:
        add_into(track, sound)
    return track


def series(sounds, gap):
    """One after another, starting `gap` apart."""
    return mix(*(delayed(i * gap, sound) for i, sound in enumerate(sounds)))


def scatter(make, number, seconds, seed=1):
    """`number` sounds at random times; `make` gets a random value from 0 to 1 for each."""
    source = random.Random(seed)
    track = []
    for _ in range(number):
        add_into(track, gain(make(source.random()), 0.4 + 0.6 * source.random()), count(source.random() * seconds))
    return track


def room(sound, level=0.2, echoes=(0.031, 0.047, 0.071, 0.101, 0.139, 0.193, 0.251)):
    """Adds the dull, thinning reflections of a small room."""
    dull = low_pass(sound, 3500)
    return mix(sound, *(delayed(wait, gain(dull, level * (-0.75) ** i)) for i, wait in enumerate(echoes)))


def peak(sound):
    return max(map(abs, sound))


def loudness(sound, window=0.1):
    """The root mean square of its loudest stretch."""
    size = count(window)
    return max(math.sqrt(sum(x * x for x in sound[i:i + size]) / size) for i in range(0, len(sound), size // 2))
