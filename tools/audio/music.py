"""The music. Every tune is a verse, a bridge and the verse again, and its end runs into its start.

Lines are written in eighth notes, eight to a bar: a name or a sign strikes, "-" holds and "." rests. In a bass line,
1, 3, 5 and 8 are those steps of the bar's chord.
"""

from dataclasses import dataclass
from typing import Callable

from instruments import (bass, bell, brass, clap, clarinet, flute, guitar, kick, marimba, piano, shaker, snare,
                         steel_drum, wood)
from synth import add_into, count, gain, mix, note_number, room, series

STEPS_IN_BAR = 8
CHORD_KINDS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "M7": (0, 4, 7, 11)}
LOWEST_BASS, LOWEST_CHORD = note_number("E2"), note_number("G3")


@dataclass
class Tune:
    tempo: int
    swing: float  # how late the off-beats fall, as a share of a step
    leads: tuple  # the instrument of each of the three sections
    backing: Callable
    strum: str
    bass: str
    drums: dict
    verse: tuple  # chords, one to a bar, and the melody
    bridge: tuple


TUNES = {
    "menu": Tune(
        tempo=104, swing=0.25, leads=(marimba, flute, piano), backing=guitar,
        strum="x - x x . x x .", bass="1 - - . 5 - - .",
        drums={kick: "x . . . x . . .", wood: ". . x . . . x .", shaker: "x x x x x x x x"},
        verse=("C Am F G C Am G7 C",
               """E5 - G5 - C6 - G5 E5 | A5 - - G5 E5 - C5 . | F5 - A5 - C6 - A5 F5 | G5 - - E5 D5 - - . |
                  E5 - G5 - C6 - D6 E6 | C6 - - B5 A5 - E5 . | G5 F5 D5 - B4 - D5 - | C5 - - - . . . ."""),
        bridge=("F G Em Am Dm7 D7 G G7",
                """A5 - - - G5 - F5 - | D5 - G5 - B5 - - . | G5 - - - F5 - E5 - | C5 - E5 - A5 - - . |
                   F5 - E5 F5 A5 - F5 - | F#5 - E5 F#5 A5 - C6 - | B5 - - A5 G5 - - - | . . G5 - F5 - D5 -""")),
    "kitchen": Tune(
        tempo=132, swing=0.3, leads=(clarinet, marimba, piano), backing=piano,
        strum=". . x . . . x .", bass="1 - 3 - 5 - 3 -",
        drums={kick: "x . . . x . . .", snare: ". . x . . . x .", shaker: "x . x x x . x x"},
        verse=("F D7 Gm7 C7 F D7 C7 F",
               """A4 C5 F5 . A5 - F5 . | F#5 A5 . F#5 D5 - - . | G4 Bb4 D5 . G5 - F5 . | E5 G5 . E5 C5 - - . |
                  A4 C5 F5 . A5 - C6 . | A5 F#5 . D5 A5 - - . | G5 . E5 . C5 D5 E5 G5 | F5 - C5 . F5 . . ."""),
        bridge=("Bb Bbm F D7 G7 G7 C7 C7",
                """D5 F5 Bb5 - Bb5 A5 Bb5 . | Db5 F5 Bb5 - Bb5 - G5 . | A5 - F5 - C5 - F5 A5 | F#5 - A5 - D6 - - . |
                   B5 . B5 A5 G5 . D5 . | F5 G5 . B5 G5 - - . | C6 . Bb5 . G5 . E5 . | C5 - . . C5 . Bb4 .""")),
    "kitchen_2": Tune(
        tempo=124, swing=0, leads=(steel_drum, flute, steel_drum), backing=guitar,
        strum=". x . x . x x .", bass="1 - - 3 - - 5 -",
        drums={kick: "x . . . x . . .", wood: "x . . x . . x .", shaker: "x x x x x x x x"},
        verse=("G C D7 G G C D7 G",
               """D5 - - G5 - - B5 - | C6 - G5 E5 - G5 - . | F#5 - - A5 - - C6 - | B5 - G5 D5 - - . . |
                  D5 D5 . G5 - B5 D6 - | E6 - C6 G5 - E5 - . | D5 F#5 . A5 - C6 B5 A5 | G5 - - G5 - - . ."""),
        bridge=("C D Bm Em Am D7 G D7",
                """E5 - - G5 - - E5 - | F#5 - - A5 - - . . | D5 - - F#5 - - B5 - | G5 - - E5 - - . . |
                   C5 - E5 A5 - - G5 - | F#5 - A5 C6 - - A5 - | B5 - - G5 - - D5 - | A5 - - F#5 - D5 . .""")),
    "kitchen_3": Tune(
        tempo=126, swing=0.08, leads=(guitar, flute, marimba), backing=marimba,
        strum="x . . x . . x .", bass="1 - . 1 5 - 8 5",
        drums={kick: "x . . x x . . .", clap: ". . x . . . x .", shaker: ". x . x . x x x"},
        verse=("D Bm G A D Bm A D",
               """A5 A5 F#5 A5 B5 A5 F#5 - | D5 E5 F#5 - B4 - - . | B4 D5 G5 - B5 - A5 G5 | E5 - F#5 E5 A4 - - . |
                  A5 A5 F#5 A5 B5 A5 D6 - | B5 A5 F#5 - D5 - F#5 . | E5 F#5 A5 - E5 D5 C#5 E5 | D5 - A4 - D5 - . ."""),
        bridge=("Bm G D A Bm G Em7 A7",
                """F#5 - - - B5 - A5 B5 | D6 - - B5 G5 - - . | A5 - - - F#5 - E5 D5 | E5 - - - - - . . |
                   F#5 - - - B5 - A5 B5 | D6 - E6 D6 B5 - - . | G5 - B5 - E5 - G5 - | A5 - - - E5 - G5 -""")),
    "event": Tune(
        tempo=138, swing=0, leads=(brass, bell, clarinet), backing=piano,
        strum=". x . x . x . x", bass="1 . 5 . 1 . 5 .",
        drums={kick: "x . . . x . . .", snare: ". . x . . . x x", shaker: ". x . x . x . x"},
        verse=("Bb Bb Eb Bb Gm C7 F7 Bb",
               """F4 . Bb4 . D5 - F5 - | D5 Eb5 F5 D5 Bb4 - . . | G4 . Bb4 . Eb5 - G5 - | F5 G5 F5 Eb5 D5 - . . |
                  D5 . D5 Eb5 D5 . Bb4 . | E5 . E5 F5 G5 . E5 . | F5 - Eb5 - C5 - A4 C5 | Bb4 - F4 . Bb4 . . ."""),
        bridge=("Eb F Dm Gm Cm F7 Bb F7",
                """G5 - Bb5 - Eb6 - Bb5 - | A5 - C6 - F6 - - . | F5 - A5 - D6 - A5 - | G5 - Bb5 - D6 - - . |
                   Eb6 D6 C6 - G5 - C6 - | C6 Bb5 A5 - F5 - A5 - | Bb5 - D6 - F6 - D6 - | C6 - A5 - F5 - . .""")),
}


def strikes(line):
    """Each strike of a line as [step, sign, steps held]."""
    found = []
    for step, sign in enumerate(line.replace("|", " ").split()):
        if sign == "-":
            found[-1][2] += 1
        elif sign != ".":
            found.append([step, sign, 1])
    return found


def read_chord(name):
    """Its root's note number and its intervals."""
    split = 2 if name[1:2] in ("b", "#") else 1
    return note_number(name[:split] + "4"), CHORD_KINDS[name[split:]]


def just_above(lowest, note):
    return lowest + (note - lowest) % 12


class Recording:
    """The two channels of a tune, as its parts are played into them."""

    def __init__(self, tune):
        self.tune = tune
        self.step_seconds = 30 / tune.tempo
        self.channels = ([], [])

    def play(self, sound, step, level, pan=0.0):
        is_off_beat = step % 2
        start = count((step + self.tune.swing * is_off_beat) * self.step_seconds)
        accent = 0.8 if is_off_beat else 1
        for channel, side in zip(self.channels, (1 - pan, 1 + pan)):
            add_into(channel, gain(sound, level * accent * side), start)

    def melody(self, line, instrument, first_step, level, octave=0, pan=0.1):
        for step, name, held in strikes(line):
            sound = instrument(note_number(name) + 12 * octave, held * self.step_seconds * 0.95)
            self.play(sound, first_step + step, level, pan)

    def accompany(self, chord, first_step):
        root, intervals = read_chord(chord)
        voicing = sorted(just_above(LOWEST_CHORD, root + interval) for interval in intervals)
        for step, _, held in strikes(self.tune.strum):
            strum = series([self.tune.backing(note, held * self.step_seconds) for note in voicing], 0.009)
            self.play(strum, first_step + step, 0.15, -0.35)
        degrees = {"1": 0, "3": intervals[1], "5": intervals[2], "8": 12}
        for step, sign, held in strikes(self.tune.bass):
            note = just_above(LOWEST_BASS, root) + degrees[sign]
            self.play(bass(note, held * self.step_seconds * 0.95), first_step + step, 0.36)
        for drum, line in self.tune.drums.items():
            for step, _, _ in strikes(line):
                self.play(drum(), first_step + step, *((0.36, 0) if drum is kick else (0.17, 0.3)))

    def looped(self, steps):
        """What rings on past the end is heard at the start."""
        length = count(steps * self.step_seconds)
        rooms = (room(channel, level) for channel, level in zip(self.channels, (0.14, -0.14)))
        return [mix([0.0] * length, channel[:length], channel[length:]) for channel in rooms]


def record(tune):
    recording = Recording(tune)
    step = 0
    for section, ((chords, line), lead) in enumerate(zip((tune.verse, tune.bridge, tune.verse), tune.leads)):
        recording.melody(line, lead, step, 0.5)
        if section == 2:
            recording.melody(line, bell, step, 0.07, octave=1, pan=0.5)
        for chord in chords.split():
            recording.accompany(chord, step)
            step += STEPS_IN_BAR
    return recording.looped(step)
