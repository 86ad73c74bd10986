"""Ornaments for the ends of the worktop and for shelves: 120 x 150, standing on y = 65."""

from draw import around, circle, ellipse, gleam, group, line, path, polygon, rect, shadow, tube
from palette import BROWN, CREAM, GLASS, GOLD, GREEN, LEAF, ORANGE, STEEL, WHITE, WOOD, YELLOW, lighter

from .foods import leaf


def _standing(*pictures, width=46):
    return group(shadow(0, 63, width, 9), *pictures)


def plant(pot="#d9774a"):
    leaves = [
        leaf(colour).rotate(25).at(30, 0).scale(1.15).rotate(angle).at(0, 4)
        for angle, colour in ((-160, LEAF), (-20, LEAF), (-90, LEAF), (-125, GREEN), (-55, GREEN))
    ]
    return _standing(
        leaves,
        polygon([(-32, 14), (32, 14), (24, 64), (-24, 64)], pot, 8, outline=4),
        rect(0, 12, 74, 18, pot, 6, outline=4),
    )


def flowers(petals, vase=GLASS):
    bloom = around(ellipse(0, -13, 8, 11, petals, outline=3), 6) + circle(0, 0, 8, GOLD, outline=3)
    heads = ((-28, -26), (28, -20), (0, -46))
    return _standing(
        [tube([(0, 20), head], LEAF, 3, 2) + bloom.at(*head) for head in heads],
        path("M-13 6C-13 22-30 28-28 46Q-26 64 0 64T28 46C30 28 13 22 13 6z", vase, outline=4),
        gleam("M-18 38v12", 4),
        width=36,
    )


def utensils(colour):
    return _standing(
        (tube("M0 20V-30", WOOD, 6, 3) + ellipse(0, -44, 13, 19, WOOD, outline=4)).rotate(-17, 0, 40),
        (
            tube("M0 20V-30", STEEL, 5, 3)
            + rect(0, -46, 28, 36, STEEL, 5, outline=4)
            + line("M-5-55v18M5-55v18", width=3)
        ).rotate(15, 0, 40),
        rect(0, 33, 64, 62, colour, 12, outline=4),
        line("M-28 22H28", WHITE, 5),
        width=42,
    )


def plate_stack(rim):
    return _standing(
        [ellipse(0, y, 54, 17, WHITE, outline=4) for y in range(48, 5, -10)],
        ellipse(0, 8, 40, 10, None, outline=4, ink=rim),
        width=58,
    )


def shakers():
    def shaker(filling):
        return (
            rect(0, 34, 38, 58, filling, 12, outline=4)
            + path("M-17 8q0-22 17-22t17 22z", STEEL, outline=4)
            + gleam("M-9 20v26", 4)
        )

    return _standing(shaker(WHITE).at(-23, -3), shaker("#7c6a62").at(23, 2), width=52)


def canister(contents, lid=WOOD):
    return _standing(
        rect(0, 18, 72, 92, GLASS, 16, outline=4),
        rect(0, 28, 61, 61, contents, 11, outline=0),
        rect(0, 26, 38, 24, CREAM, 5, outline=3),
        circle(0, -44, 8, lid, outline=4),
        rect(0, -31, 66, 16, lid, 6, outline=4),
        gleam("M-26-10v20", 4),
    )


def flask(colour):
    """A bottle of oil, vinegar or syrup."""
    return _standing(
        rect(0, -60, 14, 16, WOOD, 3, outline=3),
        path("M-9-54V-28Q-25-20-25 0V54q0 10 10 10H15q10 0 10-10V0Q25-20 9-28V-54z", colour, outline=4),
        rect(0, 26, 46, 34, CREAM, 2, outline=3),
        gleam("M-15-4q0-10 8-15", 4),
        width=34,
    )


def napkins(colour):
    return _standing(
        rect(0, -4, 60, 44, WHITE, 4, outline=4).rotate(-6),
        rect(0, 32, 84, 64, STEEL, 14, outline=4),
        rect(0, 34, 56, 36, colour, 8, outline=3),
        gleam("M-34 14v24", 4),
        width=52,
    )


def candle(wax=CREAM):
    return _standing(
        ellipse(0, 56, 36, 10, GOLD, outline=4),
        rect(0, 18, 30, 76, wax, 6, outline=4),
        line("M0-20v-8", BROWN, 3),
        path("M0-60q15 18 10 28t-10 6t-10-6t10-28z", lighter(YELLOW), outline=3, ink=ORANGE),
        width=40,
    )
