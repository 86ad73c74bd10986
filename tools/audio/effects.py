"""The sound effects. Each function marked `@effect` becomes the clip of its name."""

from functools import partial

from instruments import bell, brass, clarinet, cymbal, flute, guitar, kick, marimba, snare, struck, wood
from synth import (band_pass, decay, delayed, fade, flutter, gain, harmonics, hertz, low_pass, mix, noise, note_number,
                   room, scatter, series, swell, tone)

QUIET, NORMAL, LOUD = 0.09, 0.16, 0.22

# name -> (function, loudness)
EFFECTS = {}


def effect(level=NORMAL):
    def register(make):
        EFFECTS[make.__name__] = (make, level)
        return make
    return register


def run(instrument, notes, gap, seconds=0.5):
    return series([instrument(note, seconds) for note in notes.split()], gap)


def chord(instrument, notes, seconds):
    return gain(run(instrument, notes, 0, seconds), 0.55)


def air(centres, seconds, levels=(0, 1, 0), resonance=1.5):
    return swell(band_pass(noise(seconds), centres, resonance), levels)


def blip(pitches, seconds=0.08):
    return decay(tone(pitches, seconds, harmonics(2, 2.5)), 3.5)


def gurgle(size):
    pitch = 900 - 600 * size
    return blip([pitch, pitch * 1.2, pitch * 1.9], 0.06)


def clink(variety):
    return struck(2300 + 1200 * variety, ((1, 1, 0.22), (1.51, 0.5, 0.15), (2.32, 0.25, 0.08)))


def crackle(variety):
    return decay(band_pass(noise(0.012, int(variety * 1000)), 2000 + 4000 * variety), 4, 0.0005)


def thud(pitch=170):
    return mix(blip([pitch, pitch * 0.55], 0.12), gain(decay(low_pass(noise(0.05), 1200)), 0.7))


# The interface

@effect()
def click():
    return mix(blip([520, 860], 0.06), gain(wood(1300), 0.4))


@effect()
def popup():
    return room(mix(blip([260, 520, 780], 0.13), delayed(0.07, gain(marimba("G5"), 0.5))), 0.12)


@effect()
def close():
    return mix(blip([700, 440, 260], 0.14), gain(air([1800, 700], 0.12), 0.4))


@effect(QUIET)
def tick():
    return wood(1500)


@effect(QUIET)
def whoosh():
    return air([350, 1100, 2400, 900], 0.38)


@effect(QUIET)
def page():
    return mix(air([1500, 4200], 0.16, (0, 0.5, 1, 0)), delayed(0.14, gain(air(1800, 0.07, (0, 1, 0.3, 0)), 0.7)))


@effect()
def error():
    return series([clarinet("Eb4", 0.11), clarinet("Bb3", 0.2)], 0.13)


@effect(QUIET)
def sparkle():
    return room(run(bell, "E6 B6 G6 D7 B6 E7", 0.05, 0.3), 0.3)


# Money and rewards

@effect()
def coin():
    return mix(series([bell("B5", 0.25), bell("E6", 0.45)], 0.065), gain(clink(0.3), 0.2))


@effect()
def coins():
    return room(mix(scatter(clink, 16, 0.6), gain(run(bell, "B5 E6 G#6 B6", 0.13, 0.3), 0.6)), 0.12)


@effect()
def ruby():
    return room(mix(run(bell, "A5 E6 C#7", 0.05, 0.7), gain(flutter(bell("A6", 0.8), 14), 0.4)), 0.3)


@effect()
def star():
    return room(mix(gain(thud(260), 0.7), chord(bell, "G5 D6 B6", 0.8), gain(air([3000, 8000], 0.3), 0.2)))


@effect()
def key():
    return room(mix(gain(scatter(clink, 4, 0.14, 7), 0.6), delayed(0.12, run(bell, "D6 A6 D7", 0.09, 0.7))))


@effect(LOUD)
def reward():
    return room(mix(run(marimba, "C5 E5 G5 C6", 0.075), delayed(0.3, chord(bell, "E6 G6 C7", 1.0))))


@effect()
def unlock():
    latch = series([wood(700), mix(wood(1100), gain(clink(0), 0.4))], 0.08)
    return room(mix(latch, delayed(0.2, gain(run(bell, "F5 A5 C6 F6", 0.06, 0.7), 0.7))))


@effect(LOUD)
def upgrade():
    rise = gain(fade(tone([300, 500, 1170], 0.32, harmonics(3, 2)), 0.05, 0.1), 0.3)
    return room(mix(rise, run(guitar, "D4 F#4 A4 D5 F#5", 0.06), delayed(0.32, chord(bell, "A5 D6 F#6", 0.9))))


@effect(LOUD)
def chest_open():
    creak = gain(fade(band_pass(tone([55, 70, 110], 0.28, harmonics(30, 0.3)), [600, 1100], 4), 0.04, 0.05), 0.3)
    return room(mix(creak, delayed(0.26, thud()), delayed(0.32, gain(run(bell, "G5 B5 D6 G6 B6 D7", 0.055, 0.8), 0.6))))


@effect(LOUD)
def purchase():
    drawer = series([snare(), wood(600)], 0.07)
    return room(mix(gain(drawer, 0.6), delayed(0.15, chord(bell, "E6 G#6 E7", 1.0)),
                    delayed(0.2, gain(scatter(clink, 6, 0.3), 0.3))))


@effect(LOUD)
def fanfare():
    call = series([brass("G4", 0.11)] * 3 + [brass("C5", 0.34)], 0.12)
    end = mix(chord(brass, "C4 G4 E5 G5", 0.8), gain(cymbal(), 0.35), gain(kick(), 0.6))
    return room(mix(call, delayed(0.72, brass("E5", 0.12)), delayed(0.86, end)))


# The kitchen

@effect(QUIET)
def sizzle():
    hiss = gain(band_pass(noise(1.1), 5500, 0.7), 0.4)
    return swell(mix(hiss, scatter(crackle, 110, 1.05)), [0.3, 1, 0.8, 0.6, 0.4, 0])


@effect(QUIET)
def boil():
    return mix(scatter(lambda size: gurgle(0.5 + size / 2), 20, 0.9), gain(air(300, 1.0), 0.8))


@effect(QUIET)
def bubble():
    return series([gurgle(size) for size in (0.9, 0.5, 0.7, 0.2)], 0.08)


@effect(QUIET)
def pour():
    filling = series([gurgle(1 - i / 12 + i % 3 * 0.06) for i in range(12)], 0.062)
    return mix(gain(filling, 0.5), flutter(air([900, 1400, 2300], 0.85, (0, 1, 1, 1, 0), 3), 17))


@effect(QUIET)
def water():
    drops = scatter(lambda size: gurgle(size / 2), 9, 0.5, 3)
    return mix(air([2600, 1200], 0.5, (0, 1, 0.5, 0.25, 0.1, 0), 0.8), gain(drops, 0.5))


@effect(QUIET)
def blend():
    motor = low_pass(tone([70, 170, 190, 185, 195, 110], 0.9, harmonics(14, 0.9)), 1700)
    return fade(flutter(mix(motor, air(2200, 0.9)), 27, 0.35), 0.06, 0.2)


@effect(QUIET)
def oven():
    hum = fade(tone(110, 0.7, harmonics(4, 1.3)), 0.2, 0.4)
    heat = gain(air([250, 700, 400], 0.7), 1.5)
    return mix(thud(130), gain(wood(520), 0.5), delayed(0.08, mix(gain(hum, 0.15), heat)))


@effect()
def chop():
    crunch = gain(decay(snare()[:2000]), 0.6)
    return series([mix(wood(pitch), crunch, gain(thud(), 0.4)) for pitch in (430, 470, 410)], 0.13)


@effect()
def ding():
    return room(struck(hertz("A6"), ((1, 1, 1.0), (1.003, 0.5, 0.9), (2.7, 0.2, 0.3), (0.5, 0.15, 0.4))), 0.1)


@effect()
def burn():
    sag = decay(tone([330, 300, 170], 0.5, harmonics(7, 1.4, step=2), vibrato=0.03, vibrato_rate=11), 2, 0.02)
    return mix(air([4500, 1500], 0.8, (0, 1, 0.6, 0.3, 0), 0.8), gain(sag, 0.35), scatter(crackle, 25, 0.6))


@effect()
def trash():
    lid = struck(310, ((1, 0.6, 0.22), (1.58, 0.5, 0.18), (2.31, 0.4, 0.14), (3.7, 0.25, 0.1), (5.2, 0.15, 0.06)))
    return mix(air([1800, 600], 0.12), delayed(0.09, mix(thud(140), lid)), delayed(0.21, gain(lid, 0.35)))


@effect()
def pick():
    return blip([340, 480, 720], 0.07)


@effect()
def place():
    return mix(thud(240), gain(wood(760), 0.5))


@effect()
def plate():
    return mix(gain(thud(220), 0.6), struck(1750, ((1, 0.6, 0.14), (1.72, 0.35, 0.1), (2.9, 0.15, 0.05))))


@effect()
def topping():
    return mix(air([700, 2200], 0.09, resonance=4), delayed(0.03, blip([420, 640, 400], 0.11)))


@effect()
def serve():
    return mix(gain(air([900, 2800], 0.12), 0.6), delayed(0.04, run(marimba, "G5 C6", 0.07)))


@effect()
def heart():
    beats = series([blip([500, 760], 0.1), blip([660, 1040], 0.12)], 0.1)
    return room(mix(beats, delayed(0.18, gain(bell("E6"), 0.5))))


def combo(step):
    """Each step of a combo is a note longer and a tone higher."""
    notes = [note_number("C5") + 2 * step + interval for interval in (0, 4, 7, 12, 16, 19)[:step + 2]]
    climb = series([marimba(note) for note in notes], 0.06)
    return room(mix(climb, delayed(0.06 * (step + 1), gain(bell(notes[-1]), 0.7))))


EFFECTS.update({f"combo_{step}": (partial(combo, step), NORMAL + 0.015 * step) for step in range(1, 5)})


@effect(LOUD)
def goal():
    return room(mix(run(bell, "G5 C6 E6", 0.09), delayed(0.27, mix(bell("G6", 0.9), chord(flute, "C5 E5 G5", 0.4)))))


@effect()
def countdown():
    return mix(flute("A5", 0.14), gain(wood(1200), 0.6))


@effect(LOUD)
def win():
    climb = series([mix(brass(note, 0.13), gain(marimba(note), 0.5)) for note in "C4 E4 G4 C5 E5".split()], 0.11)
    cadence = series([chord(brass, "Ab3 Eb4 C5 Eb5", 0.3), chord(brass, "Bb3 F4 D5 F5", 0.3),
                      mix(chord(brass, "C4 G4 E5 G5", 1.0), gain(cymbal(), 0.4), gain(kick(), 0.6))], 0.33)
    return room(mix(climb, delayed(0.66, cadence), delayed(1.4, gain(run(bell, "C6 E6 G6 C7", 0.07, 0.8), 0.35))))


@effect()
def lose():
    sigh = fade(tone([hertz("C4"), hertz("C4"), hertz("B3")], 0.9, harmonics(7, 1.5, step=2), vibrato=0.012), 0.03, 0.5)
    return room(mix(run(clarinet, "G4 F4 Eb4 D4", 0.26, 0.24), delayed(1.04, mix(gain(sigh, 0.6), guitar("G3", 0.8)))))


@effect(LOUD)
def booster():
    charge = fade(tone([220, 440, 1320], 0.4, harmonics(4, 1.8), vibrato=0.06, vibrato_rate=24), 0.05, 0.1)
    return room(mix(gain(charge, 0.5), air([600, 5000], 0.45), delayed(0.36, chord(bell, "E6 B6 E7", 0.6))))


@effect()
def ice_cream():
    return room(run(bell, "E6 D6 C6 D6 G6 E6", 0.1, 0.4), 0.3)


@effect()
def pudding():
    wobble = decay(tone([190, 330, 390], 0.55, harmonics(3, 2), vibrato=0.2, vibrato_rate=13), 3.5)
    return mix(wobble, delayed(0.25, gain(bell("G6"), 0.3)))


# Events and travel

@effect()
def spin():
    ticks = (delayed(0.045 * i + 0.002 * i * i, gain(spin_tick(), 0.6)) for i in range(13))
    return mix(air([400, 1800, 900], 0.9), *ticks)


@effect(QUIET)
def spin_tick():
    return mix(wood(1050), gain(crackle(0.2), 0.8))


@effect()
def dice():
    bounces = ((0, 980), (0.05, 1250), (0.17, 900), (0.29, 1180), (0.38, 1020), (0.45, 1300), (0.5, 1100), (0.53, 1200))
    return mix(*(delayed(at, gain(mix(wood(pitch), crackle(at)), 1 - at)) for at, pitch in bounces))


@effect()
def hop():
    return decay(tone([240, 420, 700], 0.16, harmonics(5, 2, step=2)), 2.5, 0.008)


@effect()
def ladder():
    return room(run(marimba, "C5 D5 E5 F5 G5 A5 B5 C6 E6", 0.08))


@effect()
def snake():
    slide = fade(tone([1300, 900, 560, 300], 0.85, harmonics(2, 3), vibrato=0.025, vibrato_rate=9), 0.04, 0.15)
    return mix(air(6500, 0.45), delayed(0.15, gain(slide, 0.4)))


@effect()
def piggy():
    grunt = tone([190, 290, 210], 0.15, harmonics(14, 0.7))
    oink = fade(flutter(band_pass(grunt, [700, 1500, 1000], 3), 55), 0.015, 0.04)
    return mix(series([oink, oink], 0.19), delayed(0.38, gain(scatter(clink, 4, 0.2), 0.4)))


@effect()
def train():
    puffs = [gain(air(900 - i % 2 * 350, 0.14, (0, 1, 0.4, 0.1, 0), 1), 1.6 - i * 0.1) for i in range(10)]
    chuffs = series(puffs, 0.15)
    return room(mix(chuffs, series([chord(flute, "D5 F5 A5", 0.2), chord(flute, "D5 F5 A5", 0.55)], 0.27)))


@effect()
def horn():
    return room(series([chord(brass, "F3 A3 C4", 0.2), chord(brass, "F3 A3 C4", 0.55)], 0.27))


@effect(QUIET)
def plane():
    engine = flutter(low_pass(tone([105, 128, 132, 104, 92], 2.0, harmonics(14, 0.9)), [500, 1900, 450]), 24)
    return swell(mix(engine, gain(air([500, 1600, 500], 2.0), 1.5)), [0, 0.5, 1, 0.4, 0])


# The customers hum and exclaim without words. A vowel is its first two formants.

AH, EH, EE, OH, OO, MM = (800, 1250), (560, 1900), (320, 2400), (500, 880), (340, 800), (260, 1100)
VOICES = {"": (230, 1.08), "_high": (350, 1.22), "_low": (135, 0.95)}

# Each syllable is (start, seconds, pitches as multiples of the voice's own, vowels).
UTTERANCES = {
    "appear": ((0, 0.11, (1.2, 1.3), (EH, EH)), (0.14, 0.22, (1.05, 1.0, 1.25), (OH, OH, OO))),
    "happy": ((0, 0.13, (1.1, 1.35), (EE, AH)), (0.16, 0.3, (1.5, 1.8, 1.65), (EE, AH, EH, EE))),
    "angry": ((0, 0.12, (0.95, 0.85), (AH, MM)), (0.15, 0.28, (1.05, 0.8, 0.62), (AH, OH, MM))),
    "sad": ((0, 0.6, (1.2, 1.25, 1.0, 0.85, 0.75), (AH, AH, OH, OO)),),
}


def syllable(voice, seconds, pitches, vowels):
    pitch, brightness = voice
    buzz = tone([pitch * each for each in pitches], seconds, harmonics(20, 1.1), vibrato=0.015, vibrato_rate=7)
    first, second = ([formant * brightness for formant in track] for track in zip(*vowels))
    chest = gain(low_pass(buzz, pitch * 1.5), 0.2)
    voiced = mix(band_pass(buzz, first, 4), gain(band_pass(buzz, second, 6), 0.9), chest)
    return fade(voiced, 0.025, seconds * 0.4)


def utterance(voice, syllables):
    return room(mix(*(delayed(start, syllable(voice, *rest)) for start, *rest in syllables)), 0.08)


EFFECTS.update({f"customer_{mood}{ending}": (partial(utterance, voice, syllables), 0.13)
                for mood, syllables in UTTERANCES.items() for ending, voice in VOICES.items()})
