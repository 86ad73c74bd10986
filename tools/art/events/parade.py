"""The heart collection: balloons on a garland, under an evening sky."""

from draw import circle, flat, gleam, gradient, group, line, path, polygon, save, tube
from events.scenery import glow, save_scenery, wash
from menu.nature import cloud
from palette import CREAM, GOLD, GREEN, PINK, RUBY, WHITE, lighter

HEART = "M0 52C-70 6-62-48-26-48q18 0 26 19q8-19 26-19C62-48 70 6 0 52z"
BALLOONS = {"locked": "#c9b2dc", "reached": RUBY, "claimed": lighter(GREEN, 0.35)}
ROW_PITCH = 291


def little_heart(colour, **style):
    return path(HEART, flat(colour), **style)


def sky():
    hearts = [little_heart(WHITE, outline=0, opacity=0.3).scale(size).rotate(turn).at(x, y) for x, y, size, turn in (
        (-540, -300, 0.7, -15), (-330, -330, 0.4, 12), (330, -320, 0.5, 14), (540, -280, 0.8, -8), (-290, 60, 0.5, 10),
        (290, 40, 0.45, -14), (0, 90, 0.35, 0))]
    bank = [circle(x, 370 + 26 * (i % 2), 130, flat("#fff0f4"), outline=0) for i, x in enumerate(range(-640, 700, 160))]
    clouds = [cloud("#fff0f4").scale(0.8).at(x, y) for x, y in ((-440, -220), (430, -190))]
    return group(wash("#c79bf0", PINK, "#ffd9b8"), glow(0, 160, 520), clouds, hearts, bank)


def balloon(colour):
    string = line("M0 70q-22 40 0 70t0 50", width=4)
    skin = path(HEART, gradient(lighter(colour, 0.35), colour), outline=2.3).scale(2.4).at(0, -52)
    return group(string, polygon([(0, 66), (16, 90), (-16, 90)], colour, 4, outline=4), skin,
                 circle(0, -62, 66, flat(CREAM), outline=0, opacity=0.85), gleam("M-112-96q4-40 36-52", 10))


def garland():
    swag = f"M-{ROW_PITCH} 0q{ROW_PITCH / 2} 44 {ROW_PITCH} 0q{ROW_PITCH / 2} 44 {ROW_PITCH} 0"
    charms = [little_heart(RUBY, outline=14).scale(0.26).at(x, 26) for x in (-96, 96)]
    return group(tube(swag, GOLD, 10, 4), charms)


def make():
    save_scenery("heart", sky())
    for status, colour in BALLOONS.items():
        save(f"events/heart/balloon_{status}", 290, 400, balloon(colour))
    save("events/heart/rail", ROW_PITCH + 1, 100, garland())
