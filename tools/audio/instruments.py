"""Instruments take a note (name or number) and how long it is held. What they return is shared: do not change it."""

from functools import cache

from synth import band_pass, decay, fade, gain, harmonics, hertz, low_pass, mix, noise, series, swell, tone


def struck(pitch, modes):
    """Something hit: each mode is a (multiple of the pitch, level, seconds that it rings)."""
    return mix(*(gain(decay(tone(pitch * multiple, seconds)), level)
                 for multiple, level, seconds in modes if pitch * multiple < 16000))


@cache
def marimba(note, seconds=0.0):
    return struck(hertz(note), ((1, 1, max(0.5, seconds)), (4, 0.3, 0.14), (9.2, 0.06, 0.04)))


@cache
def bell(note, seconds=0.6):
    ring = max(seconds, 0.25)
    return struck(hertz(note), ((1, 1, ring), (2, 0.2, ring * 0.6), (2.76, 0.16, ring * 0.35), (5.4, 0.06, 0.08)))


@cache
def steel_drum(note, seconds=0.0):
    ring = max(0.55, seconds)
    return fade(struck(hertz(note), ((1, 0.8, ring), (2.005, 0.5, ring), (3.01, 0.2, 0.3), (4.02, 0.1, 0.2))), 0.008)


@cache
def piano(note, seconds=0.4):
    ring = seconds + 0.3
    return struck(hertz(note), ((1, 1, ring), (2, 0.35, ring * 0.7), (3, 0.12, ring * 0.4), (7, 0.04, 0.06)))


@cache
def guitar(note, seconds=0.3):
    return struck(hertz(note), tuple((n, 0.7 * n ** -1.2, (seconds + 0.25) / n ** 0.5) for n in range(1, 8)))


@cache
def bass(note, seconds=0.3):
    return fade(decay(tone(hertz(note), seconds, harmonics(5, 1.6)), 1.8, 0.006), release=0.04)


@cache
def flute(note, seconds=0.3):
    return gain(fade(tone(hertz(note), seconds, harmonics(3, 2.4), vibrato=0.005), 0.03, 0.07), 0.55)


@cache
def clarinet(note, seconds=0.3):
    return gain(fade(decay(tone(hertz(note), seconds, harmonics(7, 1.5, step=2), vibrato=0.003), 0.5), 0.02, 0.05), 0.6)


@cache
def brass(note, seconds=0.3):
    pitch = hertz(note)
    detuned = gain(tone(pitch * 1.004, seconds, harmonics(6, 1)), 0.4)
    buzz = mix(tone(pitch, seconds, harmonics(10, 1), vibrato=0.004), detuned)
    return gain(fade(low_pass(buzz, [pitch * 2, pitch * 5, pitch * 4, pitch * 3, pitch * 2.5]), 0.02, 0.06), 0.4)


@cache
def kick():
    return decay(tone([150, 62, 50, 46, 44], 0.2), 4)


@cache
def snare():
    return mix(decay(band_pass(noise(0.14, 2), 3200, 0.6), 5), gain(decay(tone([230, 170], 0.08)), 0.5))


@cache
def shaker():
    return gain(swell(band_pass(noise(0.06, 3), 7500, 1.2), [0, 1, 0.4, 0.15, 0]), 0.5)


@cache
def clap():
    burst = band_pass(noise(0.12, 4), 1500, 1.2)
    return gain(series([decay(burst[:600]), decay(burst[:600]), decay(burst, 6)], 0.011), 1.6)


@cache
def cymbal():
    return decay(band_pass(noise(1.2, 5), 7000, 0.7), 5)


@cache
def wood(pitch=900):
    return struck(pitch, ((1, 0.7, 0.07), (2.4, 0.3, 0.03), (4.1, 0.1, 0.015)))
