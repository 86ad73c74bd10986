"""The counter and the worktop, with a bed for each group of stations and a runner under each group of plates."""

import random

from draw import ellipse, flat, gleam, gradient, group, line, path, rect
from palette import INK, STEEL, WHITE, darker, lighter, mix

from .scenery import LEFT, RIGHT, across, band, softened

COUNTER_EDGE, COUNTER_FACE, SURFACE, BOTTOM = 25, 56, 74, 545
# Beyond the narrowest screen, where nothing is tapped.
PROP_PLACES = ((-825, 175), (825, 175), (-850, 420), (850, 420), (-1040, 290), (1040, 290))


def _pattern(theme):
    joint = darker(theme.surface, 0.1)
    courses = range(SURFACE, BOTTOM - 10, 94)
    rng = random.Random(theme.surface)
    if theme.pattern == "checks":
        squares = "".join(
            f"M{x} {y}h94V{min(y + 94, BOTTOM)}h-94z" for i, y in enumerate(courses) for x in across(188, 94 * (i % 2))
        )
        return path(squares, flat(joint), outline=0, opacity=0.45)
    if theme.pattern == "planks":
        ends = "".join(
            f"M{LEFT} {y}H{RIGHT}" + "".join(f"M{x} {y}v94" for x in across(620, 230 * i % 620))
            for i, y in enumerate(courses)
        )
        grain = "".join(f"M{x} {rng.randint(SURFACE + 20, BOTTOM)}h{rng.randint(50, 140)}" for x in across(60))
        return line(ends, darker(theme.surface, 0.18), 3) + line(grain, joint, 2.5, 0.7)
    if theme.pattern == "marble":
        return line(
            "".join(
                f"M{x} {rng.randint(SURFACE + 20, BOTTOM - 80)}q40 10 60 40t80 {rng.randint(10, 60)}"
                for x in across(110)
            ),
            joint,
            3,
            0.7,
        )
    return line(
        "".join(f"M{LEFT} {y}H{RIGHT}" for y in courses) + "".join(f"M{x} {SURFACE}V{BOTTOM}" for x in across(130)),
        joint,
        2.5,
        0.8,
    )


def _counter(colour):
    glints = "".join(f"M{x} {36 + 9 * (i % 2)}h{120 + 50 * (i % 3)}" for i, x in enumerate(across(390)))
    return group(
        band(SURFACE, SURFACE + 26, gradient((INK, 0.22), (INK, 0))),
        band(COUNTER_FACE, SURFACE, flat(darker(colour, 0.3)), 5),
        band(COUNTER_EDGE, COUNTER_FACE, colour, 5),
        gleam(glints, 3, 0.45),
    )


def _bounds(spots):
    """The centre and size of the box round the spots, y down."""
    left, right = (edge(s.x + side * s.size[0] / 2 for s in spots) for edge, side in ((min, -1), (max, 1)))
    top, bottom = (edge(-s.y + side * s.size[1] / 2 for s in spots) for edge, side in ((min, -1), (max, 1)))
    return (left + right) / 2, (top + bottom) / 2, right - left, bottom - top


def _bed(spots, theme):
    x, y, width, height = _bounds(spots)
    colour = mix(STEEL, theme.accent, 0.12)
    places = [
        rect(
            s.x,
            10 - s.y,
            s.size[0] - 34,
            s.size[1] - 44,
            flat(darker(colour, 0.1)),
            16,
            outline=3,
            ink=lighter(colour, 0.35),
        )
        for s in spots
    ]
    return group(rect(x, y + 6, width - 2, height - 2, colour, 18, outline=3, ink=darker(colour, 0.25)), places)


def _runner(spots, theme):
    x, y, width, height = _bounds(spots)
    y, height = y + 10 * spots[0].zoom, height + (6 if height > 200 else -16)
    rings = [
        ellipse(s.x, 23 * s.zoom - s.y, s.size[0] * 0.36, 25 * s.zoom, flat(WHITE), outline=0, opacity=0.25)
        for s in spots
    ]
    return group(
        rect(x, y, width - 4, height, theme.cloth, 14, outline=3, ink=darker(theme.cloth, 0.25)),
        rect(x, y, width - 18, height - 14, None, 9, outline=2.5, ink=lighter(theme.cloth, 0.6)),
        rings,
    )


def _runs(spots):
    """The spots in groups that each fill a rectangle: three corners of a square make a row and a single one."""
    is_corner = len(spots) == 3 and len({spot.x for spot in spots}) == 2
    return [spots[:2], spots[2:]] if is_corner else [spots]


def worktop(design, layout):
    theme = design.theme
    blocks = list({id(block): block for block in layout.blocks.values()}.values())
    places = [(spot.x, -spot.y) for spot in layout.free] + list(PROP_PLACES)
    return group(
        band(SURFACE, BOTTOM, gradient(lighter(theme.surface, 0.3), darker(theme.surface, 0.05))),
        _pattern(theme),
        _counter(theme.counter),
        [_bed(run, theme) for block in blocks if block.is_main for run in _runs(block.stations)],
        [
            _runner(run, theme)
            for block in blocks
            if block.plates and not block.on_dispenser
            for run in _runs(block.plates)
        ],
        # Ornaments lose their dark outlines, so that nobody takes them for something to tap.
        [softened(design.props[index % len(design.props)]).at(*place) for index, place in enumerate(places)],
    )
