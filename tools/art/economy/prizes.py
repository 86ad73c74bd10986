"""Boxes, the prize wheel and the December decorations."""

import math

from draw import around, circle, dots, ellipse, flat, gleam, gradient, group, line, merge, patch, path, polygon, rect
from draw import ring_points, save, scallop, shadow, shine, star, tube
from effects import twinkle
from icons import energy
from palette import BLUE, BROWN, CREAM, GLASS, GOLD, GREEN, INK, LEAF, ORANGE, PINK, PURPLE, RED, RUBY, TEAL, WHITE
from palette import WOOD, YELLOW, darker, lighter
from treasure import BULLION, chest_open, gift

WHEEL_COLOURS = (BLUE, CREAM, TEAL, PINK, PURPLE, GREEN, ORANGE, GOLD)


def energy_pack():
    bolt = energy()
    return group(
        bolt.scale(0.95).rotate(-18).at(-68, 20),
        bolt.scale(0.95).rotate(18).at(68, 20),
        bolt.scale(1.4),
        twinkle(16).at(-84, -62),
        twinkle(12).at(92, -52),
    )


def mystery_box():
    question = tube("M-15 8c0-24 32-24 32-4c0 13-17 12-17 26", WHITE, 9, 4) + circle(0, 51, 8, flat(WHITE), outline=4)
    return group(
        shadow(0, 76, 76),
        rect(0, 22, 132, 108, WOOD, 10),
        patch("M-63-22h126v14h-126z", INK, 0.18),
        rect(0, -42, 150, 36, lighter(WOOD, 0.2), 10),
        rect(0, -42, 34, 36, RED, 3, outline=4),
        gleam("M-62-48h30"),
        question.at(0, 6),
    )


def claimed():
    return circle(0, 0, 52, GREEN, outline=6) + tube("M-25 2l17 18l33-38", WHITE, 13, 4)


def wedge(radius, half_angle, colour):
    """A slice that points up from the centre."""
    x, y = radius * math.sin(math.radians(half_angle)), -radius * math.cos(math.radians(half_angle))
    return path(f"M0 0L{-x:.1f} {y:.1f}A{radius} {radius} 0 0 1 {x:.1f} {y:.1f}z", colour)


def wheel():
    count = len(WHEEL_COLOURS)
    return group(
        circle(0, 0, 400, flat(darker(RED, 0.1)), outline=7),
        circle(0, 0, 362, flat(GOLD)),
        [wedge(350, 180 / count, colour).rotate(-360 * i / count) for i, colour in enumerate(WHEEL_COLOURS)],
        [circle(x, y, 11, flat(YELLOW if i % 2 else WHITE), outline=4) for i, (x, y) in enumerate(ring_points(24, 381))],
        [circle(x, y, 11, BULLION, outline=4) for x, y in ring_points(count, 346, start=180 / count)],
        circle(0, 0, 78, BULLION, outline=6),
        circle(0, 0, 56, RED),
        star(0, 2, 42, flat(YELLOW), radius=6, outline=4),
    )


def wheel_pointer():
    """It hangs from the origin."""
    return path("M0 84L-36 14A40 40 0 1 1 36 14z", BULLION, outline=6) + circle(0, -2, 17, RUBY) + shine(-6, -8, 6, 4)


def wheel_stand():
    return group(
        shadow(0, 92, 270, 18),
        polygon([(-90, -100), (90, -100), (190, 70), (-190, 70)], WOOD, 16),
        rect(0, 70, 470, 48, BROWN, 20),
        gleam("M-206 60h90", 6, 0.35),
    )


def wheel_icon():
    slices = [wedge(46, 22.5, colour).rotate(45 * i) for i, colour in enumerate(WHEEL_COLOURS)]
    return group(circle(0, 4, 56, RED), group(slices).at(0, 4), circle(0, 4, 12, BULLION, outline=4),
                 polygon([(-13, -59), (13, -59), (0, -32)], BULLION, 4, outline=4))


def bauble(x, y, radius, colour):
    return circle(x, y, radius, colour, outline=3.5) + shine(x - radius / 3, y - radius / 3, radius / 3, radius / 5)


def december_tree():
    tiers = [
        path(f"M0 {top}L{half} {foot}q{-half / 2} 18 {-half} 8q{-half / 2} 10 {-half} -8z", LEAF)
        for top, half, foot in ((-20, 88, 74), (-56, 68, 26), (-88, 46, -22))
    ]
    baubles = ((-44, 60, RED), (12, 58, GOLD), (52, 62, BLUE), (-26, 12, GOLD), (28, 14, RED), (2, -36, PINK))
    return group(
        shadow(0, 106, 70, 9),
        rect(0, 90, 34, 34, BROWN, 5),
        tiers,
        gleam("M-12-58l-14 22M-40 0l-8 12", 5, 0.4),
        [bauble(x, y, 10, colour) for x, y, colour in baubles],
        star(0, -88, 24, BULLION, radius=4, outline=4),
    )


def stocking():
    return group(
        tube("M16-40v-10a9 9 0 0 1 18 0", WHITE, 7, 4),
        path("M-14-30h50v52q0 16-14 24l-28 12q-30 8-34-14q-2-14 12-20l14-8z", RED),
        path("M-28 24q18 10 16 35q-24 4-28-15q-2-14 12-20z", CREAM, outline=4),
        rect(11, -32, 66, 26, WHITE, 12),
        star(12, 8, 14, flat(YELLOW), radius=2, outline=3),
    )


def garland():
    """One swag; copies join at its ends."""
    course = [(x, -34 + 52 * (1 - (x / 200) ** 2)) for x in range(-200, 201, 25)]
    colours = (RED, GOLD, BLUE, GOLD, RED)
    return group(
        merge([scallop(x, y, 22, 17, flat(LEAF), 8) for x, y in course], outline=4),
        [bauble(x, y + 16, 11, colour) for (x, y), colour in zip(course[2::3], colours)],
    )


def snow_cloud():
    puffs = ((-90, 18, 38), (-40, -8, 52), (30, -14, 56), (92, 16, 40))
    return group([circle(x, y, r, flat(WHITE), outline=0) for x, y, r in puffs],
                 rect(0, 34, 210, 44, gradient(WHITE, GLASS), 22, outline=0))


def snowflake():
    return around(line("M0 0v-26M-8-20l8 7l8-7", WHITE, 5), 6) + dots([(0, 0)], 6, WHITE)


def make():
    save("economy/energy_pack", 260, 190, energy_pack())
    save("economy/mystery_box", 180, 190, mystery_box())
    save("economy/claimed", 128, 128, claimed())
    save("economy/chest_empty", 128, 128, chest_open(ellipse(0, -4, 30, 3, flat(INK), outline=0)))
    save("economy/wheel", 820, 820, wheel())
    save("economy/wheel_pointer", 100, 180, wheel_pointer())
    save("economy/wheel_stand", 560, 230, wheel_stand())
    save("economy/wheel_icon", 128, 128, wheel_icon())
    save("economy/december_tree", 230, 236, december_tree())
    save("economy/stocking", 128, 136, stocking())
    save("economy/garland", 400, 120, garland())
    save("economy/snow_cloud", 280, 150, snow_cloud())
    save("economy/snowflake", 64, 64, snowflake())
    for number, colours in enumerate(((RED, GOLD), (GREEN, RED), (PURPLE, CREAM))):
        save(f"economy/wrapping_{number}", 128, 128, gift(*colours))
