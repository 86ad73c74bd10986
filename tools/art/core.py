"""The loading screen, and the badges of the rotating events."""

from draw import circle, dots, ellipse, flat, gleam, gradient, group, line, merge, path, polygon, radial, rect
from draw import ring_points, save, shadow, shine, tube
from effects import twinkle
from palette import BROWN, CREAM, GOLD, GREEN, IRON, LEAF, ORANGE, PINK, PURPLE, RED, RUBY, SKY, TEAL, WHITE, WOOD
from palette import YELLOW, darker, lighter


def backdrop():
    """A tiled kitchen wall over a wooden counter."""
    wall = rect(0, 0, 2340, 1080, gradient("#5fd0c5", "#2b9a9a"), 0, outline=0)
    tiles = [
        rect(column * 180 + row % 2 * 90, row * 110 - 490, 168, 98, flat(WHITE), 16, outline=0, opacity=0.1)
        for row in range(7)
        for column in range(-7, 7)
    ]
    glow = circle(0, -40, 520, radial(("#fff6cf", 0.85), ("#fff6cf", 0)), outline=0)
    counter = rect(0, 400, 2400, 360, gradient("#c9803f", "#8f5129"), 0) + rect(0, 215, 2400, 56, WOOD, 10)
    stars = [twinkle(size).at(x, y) for x, y, size in ((-380, -230, 30), (330, -300, 38), (430, -90, 22))]
    return group(wall, tiles, glow, counter, stars)


def pan():
    handle = tube("M90-14L300-58", BROWN, 36) + circle(290, -56, 7, flat(IRON), outline=0)
    bowl = path("M-320-30q14 105 110 105h220q96 0 110-105z", gradient("#6b7484", "#3a404c"), outline=7)
    inside = ellipse(-100, -30, 220, 52, "#7d8796", outline=7) + ellipse(-100, -26, 192, 37, flat("#3c424e"), outline=0)
    return group(shadow(-100, 118, 210, 16), handle, bowl, inside, gleam("M-280 20q25 32 70 36", 9, 0.35))


def pancake():
    edge = ellipse(0, 12, 150, 46, "#f6d590", outline=6)
    top = ellipse(0, -6, 150, 44, gradient("#f5b85a", "#dc8733"), outline=6)
    freckles = dots([(-90, -4), (-52, 14), (66, 12), (98, -10)], 6, "#b96a27", 0.6)
    butter = polygon([(-34, -20), (4, -34), (38, -18), (0, -2)], YELLOW, 6)
    return group(edge, top, freckles, shine(-80, -24, 26, 7, -10), butter)


def spinner():
    colours = (RED, ORANGE, GOLD, GREEN, TEAL, SKY, PURPLE, PINK)
    points = ring_points(len(colours), 112)
    return [circle(x, y, 11 + 1.5 * i, colours[i], outline=4) for i, (x, y) in enumerate(points)]


def super_chef():
    puffs = merge([circle(x, y, 25, flat(WHITE)) for x, y in ((-29, -16), (0, -31), (29, -16))],
                  rect(0, 12, 66, 56, flat(WHITE), 4))
    return group(puffs, line("M-13 16v-20M13 16v-20", "#d9cdc0", 4), rect(0, 38, 76, 26, GOLD, 8),
                 circle(0, 38, 9, RED, outline=3))


def dice():
    pips = dots([(-22, -24), (22, -24), (0, -2), (-22, 20), (22, 20)], 9, RED)
    return group(rect(0, 4, 92, 94, flat("#d9c7b0"), 20), rect(0, -2, 92, 90, gradient(WHITE, CREAM), 20), pips).rotate(-12)


def orange():
    leaf = path("M2-36q8-30 42-20q-8 30-42 20z", LEAF)
    peel = dots([(20, 30), (30, 14), (8, 40)], 3, darker(ORANGE))
    return group(circle(0, 10, 47, ORANGE), peel, shine(-20, -10, 14, 8), tube("M0-33l-4-16", BROWN, 5, 4), leaf)


def heart():
    body = path("M0 52C-70 6-62-48-26-48q18 0 26 19q8-19 26-19C62-48 70 6 0 52z", gradient(lighter(PINK), RUBY), outline=6)
    return group(body, shine(-30, -26, 12, 7), twinkle(20).at(38, 30))


def puzzle():
    outline = ("M-48-28h24c-14-36 42-36 28 0h26v26c36-14 36 42 0 28v26h-26c12-32-40-32-28 0h-24v-26"
               "c32 12 32-40 0-28z")
    return path(outline, PURPLE) + gleam("M-38-18h14")


def make():
    save("loading/backdrop", 2340, 1080, backdrop())
    save("loading/pan", 680, 280, pan())
    save("loading/pancake", 320, 130, pancake())
    save("loading/spinner", 280, 280, spinner())
    for badge in (super_chef, dice, orange, heart, puzzle):
        save(f"event_icons/{badge.__name__}", 128, 128, badge())
