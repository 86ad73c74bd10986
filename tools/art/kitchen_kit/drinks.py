"""Glasses and cups (layers of a dish, 140 x 140), and the stations that fill them."""

from draw import circle, dots, ellipse, flat, gleam, gradient, group, line, path, polygon, rect, shadow, tube
from palette import BLACK, BROWN, CREAM, GLASS, GOLD, INK, IRON, RED, STEEL, WHITE, WOOD, darker, lighter, mix

from .appliances import badge, controls
from .design import Appliance, by_finish, from_level

CUP_PITCH = 110  # between the three cups of a dispenser
CUP_Y = 46


def _liquid(colour):
    return gradient(lighter(colour, 0.3), darker(colour, 0.1)) if isinstance(colour, str) else colour


def straw(colour=RED):
    return tube("M8-10L16-54L34-62", colour, 6, 3.5)


def ice(*places):
    return group(rect(x, y, 17, 17, flat(WHITE), 4, outline=0, opacity=0.5).rotate(x * 3 + y, x, y) for x, y in places)


def bubbles(*places):
    return dots(places, 3.2, WHITE, 0.65)


def tumbler(colour, level, behind=None):
    """A tall glass with its rim at y = -38. `behind` stands in it, like a straw. Upgrades add ice, then gilding."""
    outline = [(-36, -38), (36, -38), (28, 64), (-28, 64)]
    return group(
        behind,
        polygon(outline, GLASS, 8, outline=0),
        polygon([(-33, -24), (33, -24), (26, 57), (-26, 57)], _liquid(colour), 5, outline=0),
        from_level(level, 2, ice((-8, -8), (12, 6), (-4, 20))),
        from_level(level, 3, line("M-33-33H33M-26 59H26", GOLD, 6)),
        polygon(outline, None, 8),
        gleam("M-23-16l4 58", 6),
    )


STEMMED_BOWLS = {
    "goblet": ("M-36-46H36C46 0 24 22 0 22S-46 0-36-46z", "M-36-28H36C38 2 20 19 0 19S-38 2-36-28z"),
    "cone": ("M-50-42H50L0 22z", "M-39-30H39L0 19z"),
    "tulip": (
        "M-32-46H32C22-22 42-8 32 16Q22 36 0 36T-32 16C-42-8-22-22-32-46z",
        "M-28-32H28C28-16 40-6 31 16Q22 34 0 34T-31 16C-40-6-28-16-28-32z",
    ),
}


def stemmed_glass(colour, level, shape="goblet", behind=None):
    """A goblet, cone or tulip with its rim near y = -45."""
    bowl, liquid = STEMMED_BOWLS[shape]
    stem = GOLD if level == 3 else GLASS
    return group(
        behind,
        ellipse(0, 59, 27, 7, stem, outline=4),
        tube("M0 16V55", stem, 5, 4),
        path(bowl, GLASS, outline=0),
        path(liquid, _liquid(colour), outline=0),
        from_level(level, 2, bubbles((6, -16), (14, -4), (-2, 2), (18, -22))),
        path(bowl, None),
        gleam("M-22-26q0 12 8 22"),
    )


def cup(colour, level, china=WHITE, band=RED, handle=True):
    """A wide cup on a saucer; the drink's surface is centred on y = -16."""
    return group(
        ellipse(0, 48, 58, 15, china, ink=INK),
        from_level(level, 3, ellipse(0, 48, 49, 10, None, outline=3, ink=GOLD)),
        handle and tube("M40-4C70-10 66 28 32 28", GOLD if level == 3 else china, 7, 4),
        path("M-46-18C-46 30-28 48 0 48S46 30 46-18z", china),
        from_level(level, 2, line("M-41 10Q0 30 41 10", band, 8)),
        from_level(level, 3, line("M-35 24Q0 42 35 24", GOLD, 4)),
        ellipse(0, -18, 46, 16, china),
        ellipse(0, -16, 38, 11, _liquid(colour), outline=2),
        gleam("M-34 2q2 14 10 24", 4),
    )


def mug(colour, level, china=RED):
    """A tall mug; the drink's surface is centred on y = -32."""
    return group(
        tube("M34-14C68-18 68 38 34 34", GOLD if level == 3 else china, 8, 4),
        path("M-40-34V46Q-38 62 0 62T40 46V-34z", china),
        from_level(
            level, 2, dots([(-16, 6), (14, 14), (-6, 36), (24, 40), (24, -6)], 6, GOLD if level == 3 else WHITE)
        ),
        ellipse(0, -34, 40, 14, lighter(china, 0.4)),
        ellipse(0, -32, 32, 9, _liquid(colour), outline=2),
        gleam("M-29-12v48"),
    )


def _dispenser(finish, head, colour):
    """The stand that every dispenser shares: three taps over a drip tray. `head` fills y = -120..-40."""

    def tap(index):
        x = (index - 1) * CUP_PITCH
        if index >= finish.level:
            return circle(x, -24, 7, darker(finish.body, 0.6), outline=0)
        return rect(x, -20, 12, 16, IRON, 3, outline=3) + rect(x, -34, 32, 22, finish.trim, 7, outline=4)

    grate = [line([(x, 107), (x, 113)], INK, 3, 0.35) for x in range(-150, 151, 15)]
    return Appliance(
        group(
            shadow(0, 112, 174, 10),
            rect(0, 28, 330, 160, finish.body, 22),
            rect(0, 36, 304, 134, gradient(mix(finish.body, IRON, 0.6), mix(finish.body, STEEL, 0.7)), 14, outline=4),
            [tap(index) for index in range(3)],
            head,
            rect(0, 107, 342, 24, finish.trim, 10),
            grate,
        ),
        style="pour",
        stream=colour,
        holds_cups=True,
    )


@by_finish
def tank(finish, colour, floating=None):
    """A glass tank of the drink. `floating` is a piece of fruit, about 44 across."""
    width = finish.pick(220, 270, 310)
    fruit = floating and [
        floating.scale(0.72).rotate(x).at(x, -74 + x % 7) for x in finish.pick((10,), (-50, 46), (-90, -28, 34, 96))
    ]
    return _dispenser(
        finish,
        group(
            rect(0, -78, width, 66, GLASS, 18),
            rect(0, -73, width - 14, 44, _liquid(colour), 12, outline=0),
            fruit,
            gleam(f"M{20 - width / 2}-94v32", 7),
            rect(0, -110, width + 14, 19, finish.pick(finish.body, finish.body, GOLD), 9),
            rect(0, -46, 330, 16, finish.body, 8),
            from_level(finish.level, 3, badge(0, -106)),
        ),
        colour,
    )


@by_finish
def fountain(finish, colour, logo=None):
    """A lit sign over the taps. `logo` is about 60 across."""
    bulbs = dots([(x, y) for x in range(-140, 141, 28) for y in (-110, -49)], 3.5, finish.pick(CREAM, CREAM, GOLD))
    return _dispenser(
        finish,
        group(
            rect(0, -79, 338, 80, finish.body, finish.pick(14, 26, 38)),
            rect(0, -79, 284, 46, CREAM, 22, outline=4),
            line("M-124-76q20-16 40 0t40 0", colour, 8).both_sides(),
            from_level(finish.level, 2, bulbs),
            circle(0, -80, 36, finish.trim, outline=4),
            logo and logo.scale(0.9).at(0, -80),
            from_level(finish.level, 3, badge(150, -79).both_sides()),
        ),
        colour,
    )


@by_finish
def cask(finish, colour, logo=None):
    """A barrel on its side."""
    wood = finish.pick(WOOD, "#c07a42", BROWN)
    hoops = [
        line(f"M{x}-115q8 36 0 72", finish.pick(IRON, finish.trim, GOLD), 10)
        for x in finish.pick((110,), (70, 124), (56, 92, 128))
    ]
    barrel = "M-150-108Q0-130 150-108Q168-79 150-50Q0-28-150-50Q-168-79-150-108z"
    return _dispenser(
        finish,
        group(
            path(barrel, wood),
            line("M-152-92Q0-104 152-92M-152-66Q0-54 152-66", darker(wood, 0.35), 3),
            group(hoops).both_sides(),
            path(barrel, None),
            circle(0, -79, 31, CREAM, outline=4),
            logo and logo.scale(0.8).at(0, -79),
        ),
        colour,
    )


@by_finish
def boiler(finish, colour):
    """A coffee machine or a tea urn: gauges in front, clean cups on top."""
    gauge = circle(0, 0, 16, WHITE, outline=4) + line("M0 2l7-9", RED, 3)
    spare = path("M-16-10q0 20 16 20t16-20z", WHITE, outline=3.5)
    return _dispenser(
        finish,
        group(
            [spare.at(x, -108) for x in finish.pick((-100,), (-110, -70, 100), (-120, -82, 82, 120))],
            from_level(finish.level, 3, path("M-40-98q4-21 40-21t40 21z", GOLD, outline=4)),
            rect(0, -70, 338, 60, finish.body, 18),
            line("M-150-52H150", finish.trim, 5),
            gleam("M-150-88h70"),
            gauge.at(-118, -72),
            from_level(finish.level, 2, gauge.at(118, -72)),
            controls(finish, -74),
        ),
        colour,
    )


@by_finish
def teapot(finish, colour, china=None):
    """Pours to the left, cup by cup."""
    china = china or finish.body
    return Appliance(
        group(
            tube("M40-14C82-26 80 34 40 32", finish.pick(china, finish.trim, GOLD), 8, 4),
            path("M-38 30C-66 26-60-6-78-22l14-6C-50-12-52 0-36 0z", china, outline=4),
            circle(0, -44, 8, finish.trim, outline=4),
            ellipse(0, 10, 52, 44, china),
            path("M-28-27q28-24 56 0q-28 10-56 0z", finish.trim, outline=4),
            from_level(finish.level, 2, line("M-48 18Q0 38 48 18", finish.trim, 6)),
            from_level(finish.level, 3, badge(0, 4)),
            gleam("M-36 2q4-14 14-19"),
        ),
        style="pour",
        stream=colour,
    )


@by_finish
def shaker(finish, colour):
    """Pours to the left, glass by glass."""
    metal = finish.pick("#b9c4cc", finish.accent, GOLD)
    body = group(
        rect(0, -54, 24, 18, finish.trim, 5, outline=4),
        path("M-32-20q2-28 32-28t32 28z", finish.trim),
        polygon([(-34, -22), (34, -22), (25, 58), (-25, 58)], metal, 8),
        gleam("M-20-8l4 52", 6),
        from_level(finish.level, 2, line("M-29 10H29M-27 24H27", finish.pick(None, WHITE, BLACK), 5)),
    )
    return Appliance(tube("M-12-56Q-58-66-76-28", finish.trim, 6, 4) + body.rotate(-12), style="pour", stream=colour)
