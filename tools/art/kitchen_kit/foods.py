"""Pieces of food that many menus share, toppings made from them, and the looks of raw and burned food.

A piece is about 48 across and centred, so that it can fill a holder as it is and be scaled onto a dish.
"""

from dataclasses import replace

from draw import (
    Paint,
    around,
    circle,
    dots,
    ellipse,
    flat,
    gleam,
    group,
    line,
    merge,
    path,
    rect,
    scallop,
    shine,
    star,
    tube,
)
from palette import CHOCOLATE, CREAM, GOLD, GREEN, INK, LEAF, RED, WHITE, darker, lighter, mix

from .design import Food, from_level
from .tableware import bowl_of

PIECE_ON_DISH = 0.72
LEMON = "#f7cf1e"


def tinted(picture, colour, amount):
    """Every colour but the ink moved towards `colour`."""

    def tint(shape):
        fill = shape.fill and Paint(
            tuple((mix(c, colour, amount), o) for c, o in shape.fill.stops), shape.fill.direction
        )
        return replace(shape, fill=fill, ink=shape.ink if shape.ink == INK else mix(shape.ink, colour, amount))

    return picture.restyle(tint)


def uncooked(picture):
    return tinted(picture, "#fff0e2", 0.5)


def burned(picture):
    """Black and cracked, so that it differs from done food in more than colour."""
    cracks = line("M-26-6l12 8l-6 12M-14 2l16-4l10 12l14-4M2-2l4-12", "#ff7a33", 3.5)
    return (
        picture.silhouette("#b9aeb0", 3)
        + tinted(picture, "#2b2023", 0.8)
        + cracks
        + dots([(-30, 16), (28, -8), (10, 24)], 3, "#9a9096")
    )


def scattered(piece, spots, size=PIECE_ON_DISH, holder=None):
    """A topping of pieces at `spots` on the dish. The last two spots, if there are three or more, come with upgrades."""

    def layer(level):
        shown = spots[: len(spots) - 3 + level] if len(spots) >= 3 else spots
        return group(
            piece.scale(size * (0.94 + 0.06 * level)).rotate(x / 2).at(x, y)
            for x, y in sorted(shown, key=lambda s: s[1])
        )

    return Food(layer, holder=holder or bowl_of(piece))


def drizzled(course, colour, holder, width=6):
    """A topping of sauce along path data; upgrades make it thicker and glossier."""

    def layer(level):
        return group(
            tube(course, colour, width + level - 1, 2), from_level(level, 2, gleam(course, 2, 0.25 * level).at(-1, -1))
        )

    return Food(layer, holder=holder)


def twinkle(x, y, size=9):
    return star(x, y, size, flat(WHITE), 4, 0.3, outline=1.5, ink=GOLD)


def grill_marks(x, y, length=40, count=3, gap=18, colour=CHOCOLATE):
    offsets = ((index - (count - 1) / 2) * gap for index in range(count))
    return group(
        line([(x + o - length * 0.3, y + length * 0.4), (x + o + length * 0.3, y - length * 0.4)], colour, 4.5, 0.55)
        for o in offsets
    )


def bowl(level, china, contents, heap=None):
    """A bowl as a dish's base. Its surface is 100 x 40 around (0, -2); `heap` rises out of it."""
    return group(
        rect(0, 52, 52, 14, darker(china), 6, outline=4),
        ellipse(0, -4, 62, 27, lighter(china, 0.45)),
        ellipse(0, -1, 54, 21, contents, outline=2),
        heap,
        path("M-62-4Q-58 52 0 52T62-4Q54 22 0 22T-62-4z", china),
        gleam("M-48 22q6 12 16 17", 4),
        from_level(level, 2, line("M-44 29Q0 47 44 29", GOLD if level == 3 else WHITE, 4.5)),
    )


def citrus_slice(colour):
    segment = path("M0-3L-6-15Q0-18 6-15z", flat(colour), outline=2, ink=colour)
    return group(circle(0, 0, 23, colour, outline=4), circle(0, 0, 19, flat(WHITE), outline=0), around(segment, 6))


def round_slice(skin, flesh, seeds):
    """Banana, cucumber, kiwi, tomato, salami."""
    return group(
        ellipse(0, 4, 23, 18, darker(skin, 0.12), outline=4),
        ellipse(0, -1, 23, 18, skin, outline=4),
        ellipse(0, -1, 17, 12.5, flat(flesh), outline=0),
        around(ellipse(0, -8, 2.2, 3.4, flat(seeds), outline=0), 6).scale(1.15, 0.8).at(0, -1),
    )


def ring(colour, width=8):
    """Onion, pepper, olive."""
    return (
        ellipse(0, 0, 18, 14, None, outline=width + 7)
        + ellipse(0, 0, 18, 14, None, outline=width, ink=colour)
        + gleam("M-15-7q4-6 11-7", 2.5)
    )


def berry(colour, radius=17):
    return circle(0, 0, radius, colour, outline=4) + shine(-radius * 0.35, -radius * 0.4, radius * 0.3, radius * 0.18)


def cluster(piece):
    """Three small pieces as one: roe, peas, cranberries."""
    return group(piece.scale(0.7).at(x, y) for x, y in ((0, -10), (-12, 7), (12, 7)))


def cherry(colour=RED):
    return line("M2-8q2-14 12-19", INK, 6) + line("M2-8q2-14 12-19", LEAF, 2.5) + berry(colour, 16).at(0, 6)


def strawberry():
    return group(
        path("M0 24C-26 8-24-18 0-15C24-18 26 8 0 24z", RED, outline=4),
        dots([(-8, -2), (7, 0), (0, 10), (-1, -6)], 1.8, CREAM),
        star(0, -16, 13, GREEN, 5, 0.45, outline=3).scale(1, 0.7).at(0, -5),
    )


def cube(colour):
    """Butter, mango, tofu, a crouton."""
    return group(
        path("M-20-8L0-18L20-8V10L0 21L-20 10z", darker(colour, 0.08), outline=4),
        path("M-20-8L0-18L20-8L0 2z", flat(lighter(colour, 0.35)), outline=2.5),
    )


def leaf(colour=GREEN):
    return path("M-24 10C-20-18 10-22 25-12C20 14-4 24-24 10z", colour, outline=4) + line(
        "M-18 7Q0-2 16-8", lighter(colour, 0.5), 2.5
    )


def sprig(colour=LEAF):
    return group(leaf(colour).scale(0.62).at(12, -4).rotate(angle) for angle in (-130, -10, -70)).at(0, 10)


def leafy(colour=GREEN):
    """Lettuce or parsley."""
    return scallop(0, 0, 22, 17, colour, 8, outline=4) + line("M0 13V-8M0 5l-10-8M0 5l10-8", lighter(colour, 0.55), 2.5)


def dollop(colour=WHITE):
    """Cream, wasabi, frosting."""
    swirl = merge(
        ellipse(0, 12, 23, 10, colour),
        ellipse(0, 1, 17, 9, colour),
        path("M-10-4Q-8-14 3-22Q2-12 10-4z", colour),
        outline=4,
    )
    return swirl + line("M-15 6q14 7 29 0M-8-4q8 4 16 0", darker(mix(colour, "#d9b48c", 0.3), 0.2), 2.5)


def chilli(colour=RED):
    return (
        path("M16-14C26 6-2 22-25 14C-8 8 0-2 4-16z", colour, outline=4)
        + tube("M10-15q2-7 9-8", LEAF, 4, 2.5)
        + gleam("M13-6q-2 8-9 13", 2.5)
    )


def mushroom(cap="#b9835a"):
    return (
        rect(0, 9, 16, 24, CREAM, 6, outline=4)
        + path("M-23 3C-23-26 23-26 23 3Q0 9-23 3z", cap, outline=4)
        + shine(-9, -9, 6, 3)
    )


def egg():
    return path("M0-24C16-24 22 6 18 13S6 24 0 24S-14 20-18 13S-16-24 0-24z", "#fbe9d0", outline=4) + shine(
        -7, -8, 7, 3.5, -65
    )
