"""Pieces of a backdrop. The view runs from y = -540 to the counter at y = 25, and from x = -1170 to 1170.

The interface covers the top 120 units and the customers stand before the rest, so scenery is best kept broad and calm.
The kit thins and tints its outlines, which sets it back behind everything that can be tapped.
"""

import math
import random
from dataclasses import replace

from draw import (
    circle,
    dots,
    ellipse,
    flat,
    gleam,
    gradient,
    group,
    line,
    merge,
    path,
    polygon,
    radial,
    rect,
    scallop,
    star,
)
from palette import BROWN, CREAM, GOLD, GREEN, INK, LEAF, WHITE, WOOD, YELLOW, darker, lighter, mix

LEFT, RIGHT, TOP, FLOOR = -1170, 1170, -540, 40


def softened(picture):
    def soften(shape):
        if shape.ink != INK or not shape.outline:
            return shape
        ink = mix(darker(shape.fill.stops[-1][0], 0.25), INK, 0.22) if shape.fill else mix(INK, BROWN, 0.6)
        return replace(shape, ink=ink, outline=min(shape.outline, 4) if shape.fill else shape.outline)

    return picture.restyle(soften)


def across(step, offset=0):
    """Evenly spaced x positions that cover the whole width, with one at `offset`."""
    reach = math.ceil(RIGHT / step) + 1
    return [x for x in (offset + step * i for i in range(-reach, reach + 1)) if abs(x) < RIGHT + step / 2]


def row(picture, step, y, offset=0):
    return group(picture.at(x, y) for x in across(step, offset))


def band(top, bottom, fill, outline=0):
    """A strip across the whole width."""
    return rect(0, (top + bottom) / 2, RIGHT - LEFT + 20, bottom - top, fill, 0, outline=outline)


# Outdoors


def sky(*colours):
    return band(TOP, FLOOR, gradient(*colours))


def glow(x, y, radius, colour=YELLOW, strength=0.6):
    return circle(x, y, radius, radial((colour, strength), (colour, 0)), outline=0)


def sun(x, y, radius=70, colour=YELLOW):
    return glow(x, y, radius * 3, lighter(colour, 0.5), 0.9) + circle(
        x, y, radius, gradient(lighter(colour, 0.6), colour), outline=0
    )


def moon(x, y):
    return glow(x, y, 120, CREAM, 0.4) + path("M10-44A45 45 0 1 0 44 14A36 36 0 0 1 10-44z", flat(CREAM), outline=0).at(
        x, y
    )


def stars(count=60, bottom=-180):
    rng = random.Random(count)
    return group(
        star(rng.uniform(LEFT, RIGHT), rng.uniform(TOP, bottom), rng.uniform(4, 9), flat(CREAM), 4, 0.4, outline=0)
        for _ in range(count)
    )


def cloud(x, y, size=1, colour=WHITE):
    puffs = ((0, 0, 90, 26), (-30, -22, 44, 34), (30, -16, 36, 28))
    return group(ellipse(*puff, flat(colour), outline=0) for puff in puffs).scale(size).at(x, y)


def hills(y, height, colour, step=520, offset=0):
    """Rolling hills whose valleys lie at `y`."""
    crests = "".join(
        f"M{x - step * 0.7} {FLOOR}V{y}Q{x} {y - height * (2 - 0.6 * (i % 2))} {x + step * 0.7} {y}V{FLOOR}z"
        for i, x in enumerate(across(step, offset))
    )
    return path(crests, gradient(lighter(colour, 0.15), colour), outline=0)


def mountain(x, y, width, height, colour, snow=False):
    """Stands on `y`."""
    peak = polygon(
        [(-width / 2, 0), (0, -height), (width / 2, 0)], gradient(colour, lighter(colour, 0.4)), 30, outline=0
    )
    w, h = width * 0.15, -height * 0.7
    cap = polygon(
        [(-w, h), (0, -height), (w, h), (w / 2, h - 14), (0, h + 12), (-w / 2, h - 14)], flat(WHITE), 12, outline=0
    )
    return group(peak, snow and cap).at(x, y)


def sea(y, colour="#4cc3e0"):
    rng = random.Random(y)
    ripples = [
        gleam(f"M{x + rng.randint(-40, 40)} {rng.randint(y + 14, FLOOR)}q15-9 30 0t30 0", 4, 0.5) for x in across(90)
    ]
    return group(band(y, FLOOR, gradient(darker(colour, 0.08), lighter(colour, 0.35))), ripples)


def skyline(colours, low, high, windows=(WHITE, 0.55), seed=1, step=170):
    """House fronts between `low` and `high` tall; `windows` is their colour and opacity."""
    rng = random.Random(seed)

    def house(index, x):
        height, colour = rng.randint(low, high), colours[index % len(colours)]
        panes = "".join(
            f"M{x + column - 11} {y}h22v32h-22z"
            for y in range(FLOOR - height + 30, FLOOR - 30, 58)
            for column in (-step // 4, 0, step // 4)
            if rng.random() < 0.8
        )
        return group(
            rect(x, FLOOR - height / 2, step - 8, height, flat(colour), 6, outline=0),
            rect(x, FLOOR - height, step, 14, flat(lighter(colour, 0.25)), 5, outline=0),
            panes and path(panes, flat(windows[0]), outline=0, opacity=windows[1]),
        )

    return group(house(index, x) for index, x in enumerate(across(step, 37 * seed % step)))


def tree(x, y, size=1, colour=GREEN):
    """Stands on `y`, 200 tall; pink makes it a cherry in bloom."""
    return (
        group(
            rect(0, -45, 20, 90, BROWN, 6, outline=0),
            scallop(0, -135, 72, 60, colour, 9, outline=0),
            dots([(-28, -152), (6, -168), (30, -128), (-12, -118)], 9, lighter(colour, 0.35)),
        )
        .scale(size)
        .at(x, y)
    )


def palm(x, y, size=1):
    frond = path("M0 0Q70-62 150 6Q78-16 0 0z", LEAF)
    crown = group(frond.rotate(angle) for angle in (-58, -18, 24)).both_sides() + dots([(-12, 12), (13, 14)], 14, BROWN)
    return group(path("M-18 0Q-6-170 26-320h18Q20-160 20 0z", WOOD), crown.at(35, -320)).scale(size).at(x, y)


def bush(x, y, size=1, colour=GREEN):
    return (
        merge(circle(-45, 0, 40, colour), circle(45, 2, 36, colour), circle(0, -16, 52, colour), outline=0)
        .scale(size)
        .at(x, y)
    )


def fence(top, colour=WHITE):
    picket = polygon([(-20, FLOOR - top), (-20, 22), (0, 0), (20, 22), (20, FLOOR - top)], colour, 4)
    return band(top + 46, top + 66, darker(colour, 0.1), 4) + row(picket, 62, top)


# Indoors


def wall(colour, pattern=None, top=TOP, bottom=FLOOR):
    """Plain, or in stripes, planks, tiles or bricks."""
    joint = darker(colour, 0.16)
    courses = list(range(top, bottom, 50))
    marks = {
        None: lambda: None,
        "stripes": lambda: path(
            "".join(f"M{x} {top}h45V{bottom}h-45z" for x in across(90)), flat(WHITE), outline=0, opacity=0.25
        ),
        "planks": lambda: line("".join(f"M{x} {top}V{bottom}" for x in across(78)), joint, 4),
        "tiles": lambda: line(
            "".join(f"M{x} {top}V{bottom}" for x in across(50)) + "".join(f"M{LEFT} {y}H{RIGHT}" for y in courses),
            joint,
            2,
        ),
        "bricks": lambda: line(
            "".join(
                f"M{LEFT} {y}H{RIGHT}" + "".join(f"M{x} {y}V{min(y + 50, bottom)}" for x in across(120, 60 * (i % 2)))
                for i, y in enumerate(courses)
            ),
            lighter(colour, 0.3),
            4,
        ),
    }[pattern]()
    return group(band(top, bottom, colour), marks)


def windowed_wall(colour, frame, centres, width=380, top=-400, bottom=-90, radius=46):
    """A wall with an opening at each x in `centres`; draw the view first. A radius of half the width makes arches."""
    low = min(radius, 30)

    def opening(x):  # counter-clockwise, so that it cuts a hole
        return (
            f"M{x - width / 2} {top + radius}V{bottom - low}a{low} {low} 0 0 0 {low} {low}H{x + width / 2 - low}"
            f"a{low} {low} 0 0 0 {low} {-low}V{top + radius}a{radius} {radius} 0 0 0 {-radius} {-radius}"
            f"H{x - width / 2 + radius}a{radius} {radius} 0 0 0 {-radius} {radius}z"
        )

    openings = "".join(map(opening, centres))
    return group(
        [
            gleam(f"M{x + width * 0.2} {top + 70}l-50 80M{x + width * 0.28} {top + 80}l-28 46", 10, 0.22)
            for x in centres
        ],
        path(f"M{LEFT} {TOP}H{RIGHT}V{FLOOR}H{LEFT}z" + openings, colour, outline=0),
        line(openings, darker(frame, 0.35), 24),
        line(openings, frame, 16),
    )


def curtains(x, width, top, bottom, colour):
    """Tied back on both sides of a window."""
    height = bottom - top
    drape = group(
        path(f"M0 0H-92Q-80 {height * 0.45} -20 {height * 0.62}Q-40 {height * 0.8} -42 {height}H0z", colour),
        line(
            f"M-58 8Q-50 {height * 0.4} -14 {height * 0.58}M-28 8Q-26 {height * 0.3} -8 {height * 0.55}",
            darker(colour, 0.18),
            4,
        ),
        rect(-11, height * 0.62, 30, 13, GOLD, 6, outline=3),
    )
    return drape.at(width / 2 + 14, top).both_sides().at(x, 0)


def checker_band(y, size=26, colours=(WHITE, "#3b3644")):
    squares = "".join(
        f"M{x} {y - size}h{size}v{size}h{-size}zM{x + size} {y}h{size}v{size}h{-size}z" for x in across(size * 2)
    )
    return band(y - size, y + size, flat(colours[0])) + path(squares, flat(colours[1]), outline=0)


def shelf(x, y, width, things, colour=WOOD):
    """A board with props standing along it."""
    pitch = width / len(things)
    return group(
        [thing.scale(0.62).at(x + (i + 0.5) * pitch - width / 2, y - 48) for i, thing in enumerate(things)],
        rect(x, y, width + 20, 16, colour, 5),
    )


def framed(x, y, picture, frame=WOOD, mount=CREAM, size=130):
    """A dish or another 140-unit picture on the wall."""
    return group(
        rect(0, 0, size, size, frame, 10),
        rect(0, 0, size - 22, size - 22, flat(mount), 5, outline=2),
        picture.scale((size - 34) / 140),
    ).at(x, y)


def neon(course, colour, width=6):
    return (
        line(course, colour, width * 4, 0.22)
        + line(course, colour, width + 3)
        + line(course, lighter(colour, 0.8), width - 2)
    )


# Overhead


def awning(first, second=CREAM, bottom=-410, step=120):
    stripe = f"M{-step / 2} {TOP - 5}V{bottom - 40}q0 40 {step / 2} 40t{step / 2}-40V{TOP - 5}z"
    return group(
        row(path(stripe, flat(INK), outline=0, opacity=0.12), step, 12),
        [path(stripe, (first, second)[i % 2]).at(x, 0) for i, x in enumerate(across(step))],
    )


def _swags(y, sag, span, per_swag):
    """A cord hung in loops, and the points along it."""
    starts = across(span, -span / 2)
    cord = line("".join(f"M{x} {y}q{span / 2} {2 * sag} {span} 0" for x in [starts[0] - span, *starts]), INK, 3)
    shares = [(i + 0.5) / per_swag for i in range(per_swag)]
    return cord, [
        (x + span * t, y + 4 * sag * t * (1 - t))
        for x in [starts[0] - span, *starts]
        for t in shares
        if abs(x + span * t) < RIGHT + 30
    ]


def bunting(colours, y=-440, sag=50):
    cord, points = _swags(y, sag, 585, 8)
    return group(
        cord,
        [
            polygon([(-25, -3), (25, -3), (0, 52)], colours[i % len(colours)], 4, outline=3).at(*point)
            for i, point in enumerate(points)
        ],
    )


def string_lights(colours=(YELLOW,), y=-440, sag=50):
    cord, points = _swags(y, sag, 468, 6)
    return group(
        cord,
        [
            glow(x, y + 12, 38, colours[i % len(colours)])
            + circle(x, y + 12, 11, lighter(colours[i % len(colours)], 0.4), outline=2)
            for i, (x, y) in enumerate(points)
        ],
    )


def pendant(x, y, colour):
    """A lamp that hangs from the ceiling down to `y`."""
    return group(
        line([(x, TOP), (x, y - 40)], INK, 4),
        glow(x, y + 14, 110),
        circle(x, y + 2, 16, flat("#fff8cf"), outline=0),
        path("M-48 0Q-44-44 0-44T48 0z", colour).at(x, y),
        gleam(f"M{x - 32} {y - 12}q4-16 18-21", 4),
    )


def lantern(x, y, colour, size=1):
    body = group(
        glow(0, 0, 100, lighter(colour, 0.4), 0.5),
        line("M0 44v34", GOLD, 6),
        ellipse(0, 0, 46, 42, radial(lighter(colour, 0.5), colour)),
        ellipse(0, 0, 24, 42, None, outline=2, ink=darker(colour)),
        [rect(0, side * 42, 36, 11, GOLD, 3, outline=3) for side in (-1, 1)],
    )
    return line([(x, TOP), (x, y)], INK, 3) + body.scale(size).at(x, y)
