"""A restaurant as the map shows it, 520 x 460 and standing on y = 230, and its emblem."""

from draw import (
    circle,
    dots,
    ellipse,
    flat,
    gleam,
    gradient,
    group,
    line,
    path,
    polygon,
    rect,
    ring_points,
    scallop,
    star,
    tube,
)
from palette import CREAM, GOLD, GREEN, INK, IRON, WHITE, WOOD, darker, lighter

from .foods import twinkle

LIT_GLASS = gradient("#fff6c9", "#ffc96b")
DAY_GLASS = gradient("#9fdcf5", "#e4f7fd")
EAVES = -10  # where a shop's walls end and its roof begins


def emblem(signature, colour):
    return group(
        scallop(0, 0, 88, 88, colour, 16, 0.4),
        circle(0, 0, 73, gradient(WHITE, CREAM), outline=4),
        dots(ring_points(16, 82, start=11.25), 3, lighter(colour, 0.7)),
        signature.scale(0.9).at(0, -4),
    )


def window(x, y, width, height, frame=WHITE, glass=LIT_GLASS, radius=14):
    return group(
        rect(0, 0, width, height, frame, radius + 4),
        rect(0, 0, width - 16, height - 16, glass, radius, outline=3),
        gleam(f"M{-width * 0.05} {-height * 0.26}l{-width * 0.2} {height * 0.3}", 6),
    ).at(x, y)


def door(x, colour, bottom=218, height=150):
    return group(
        rect(x, bottom - height / 2, 78, height, colour, 14),
        rect(x, bottom - height * 0.66, 50, height * 0.42, LIT_GLASS, 12, outline=4),
        circle(x + 23, bottom - height * 0.32, 6, GOLD, outline=3),
    )


def canopy(x, y, width, first, second=CREAM, stripes=7):
    """A striped awning whose top edge is centred on (x, y)."""
    step, flare = width / stripes, 1.08
    lefts = [i * step - width / 2 for i in range(stripes)]
    return group(
        path(
            f"M{left} 0h{step}L{(left + step) * flare} 36q0 18 {-step * flare / 2} 18t{-step * flare / 2}-18z",
            (first, second)[i % 2],
            outline=4,
        )
        for i, left in enumerate(lefts)
    ).at(x, y)


def sign(signature, colour, y=-125):
    """The house dish on a round board ringed with bulbs."""
    return group(
        circle(0, 0, 92, colour),
        circle(0, 0, 74, gradient(WHITE, CREAM), outline=4),
        dots(ring_points(18, 83), 4.5, "#fff6c9"),
        signature.scale(0.92).at(0, -4),
    ).at(0, y)


def giant(signature, y=-120, size=1.5):
    """The house dish as a rooftop model."""
    return group(signature.scale(size), twinkle(-112, -40, 16), twinkle(116, -66, 12)).at(0, y)


def train_car(body, stripe, roof, rooftop, trimmings=None, glass=LIT_GLASS):
    """A dining car without its wheels. `rooftop` stands behind the roof's edge; `trimmings` go over the side."""
    return group(
        rect(0, 206, 510, 16, IRON, 6),
        tube("M60-20v-50", IRON, 7, 4).both_sides(),
        rect(0, -26, 330, 36, darker(roof, 0.1), 16),
        rooftop,
        rect(0, 108, 484, 212, body, 24),
        rect(0, 166, 484, 44, stripe, 0, outline=4),
        rect(0, 216, 452, 22, IRON, 8),
        path("M-254 22Q-250-24-196-24H196Q250-24 254 22z", roof),
        gleam("M-226-2q10-11 36-11h90", 6),
        [window(x, 88, 92, 92, CREAM, glass) for x in (-176, -72, 32)],
        door(168, stripe, 204, 164),
        dots([(x, 197) for x in range(-220, 120, 28)], 2.5, INK, 0.4),
        trimmings,
    )


def _roof(style, colour):
    shade = darker(colour, 0.25)
    if style == "gable":
        shingles = "".join(
            f"M{-half} {y}" + "q16 18 32 0" * (half // 16) for y, half in ((-92, 160), (-62, 192), (-34, 208))
        )
        return polygon([(-250, 0), (-170, -116), (170, -116), (250, 0)], colour, 14) + line(shingles, shade, 3.5)
    if style == "mansard":
        return group(
            path("M-240 0Q-200-40-196-116H196Q200-40 240 0z", colour),
            rect(0, -118, 412, 16, CREAM),
            window(146, -56, 56, 70, radius=24).both_sides(),
        )
    if style == "pagoda":
        tier = group(
            path("M-254-30Q-190-22-150-84H150Q190-22 254-30Q244 6 200 6H-200Q-244 6-254-30z", colour),
            line("".join(f"M{x * 0.8} -76L{x * 1.12} 0" for x in range(-160, 161, 32)), shade, 3.5),
        )
        return group(rect(0, -100, 250, 60, CREAM), tier.scale(0.72).at(0, -118), tier)
    if style == "dome":
        dome = path("M-52 0C-76-50-14-66 0-98C14-66 76-50 52 0z", colour) + circle(0, -102, 8, GOLD, outline=4)
        return group(
            dome.at(168, -26).both_sides(),
            dome.scale(1.75).at(0, -24),
            rect(0, -12, 470, 34, CREAM),
            [star(x, -12, 10, flat(colour), 4, outline=0) for x in range(-200, 201, 40)],
        )
    if style == "thatch":
        fringe = [(x, 14 - 18 * (i % 2)) for i, x in enumerate(range(252, -253, -21))]
        return polygon([(-130, -132), (130, -132), *fringe], colour, 5) + line(
            "".join(f"M{x * 0.6} {-112 + x % 30}L{x} {-24 - x % 25}" for x in range(-190, 191, 38)), shade, 3.5
        )
    return group(
        rect(0, -34, 440, 64, colour, 8),
        rect(0, -68, 470, 20, lighter(colour, 0.5)),
        rect(0, -2, 464, 18, lighter(colour, 0.5)),
    )


def shop(wall, trim, roof, roof_style, rooftop, awning=None, siding=None, trimmings=None):
    """A shop front under a flat, gable, mansard, pagoda, dome or thatch roof. `siding` is "planks" or "bricks"."""
    joints = {
        None: "",
        "planks": "".join(f"M{x} 0V212" for x in range(-180, 181, 36)),
        "bricks": "".join(
            f"M-212 {y}H212" + "".join(f"M{x + y % 56} {y}v28" for x in range(-200, 180, 56)) for y in range(0, 190, 28)
        ),
    }[siding]
    planter = (
        scallop(0, -14, 50, 14, GREEN, 10, outline=4)
        + rect(0, 2, 108, 22, WOOD, 5, outline=4)
        + dots([(-30, -20), (0, -24), (28, -19)], 5, WHITE)
    )
    return group(
        ellipse(0, 218, 256, 11, flat(INK), outline=0, opacity=0.18),
        rect(0, 104, 432, 228, wall, 8),
        joints and line(joints, darker(wall, 0.2), 3),
        (window(132, 116, 124, 112, trim) + planter.at(132, 188)).both_sides(),
        door(0, trim),
        rect(0, 219, 470, 16, "#d8cfc4", 6),
        awning and canopy(0, 18, 420, awning, stripes=9),
        _roof(roof_style, roof).at(0, EAVES),
        rooftop,
        trimmings,
    )
