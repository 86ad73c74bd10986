"""Holders (125 x 112) and plates (155 x 130). A `piece` is one item of food, about 48 across."""

from draw import circle, dots, ellipse, flat, gleam, group, line, path, polygon, rect, ring_points, shadow
from palette import BLACK, BROWN, CREAM, GLASS, GOLD, IRON, STEEL, WHITE, WOOD, darker, lighter, mix

from .appliances import badge
from .design import by_finish, from_level

# Where the pieces lie, back to front, at each upgrade level.
PILES = (
    ((-22, -8), (22, -8), (0, 6)),
    ((0, -22), (-25, -8), (25, -8), (0, 6)),
    ((-17, -24), (17, -24), (-28, -6), (28, -6), (0, -10), (0, 8)),
)


def pile(piece, level):
    return group(piece.rotate(x / 3).at(x, y) for x, y in PILES[level - 1])


@by_finish
def tray(finish, piece):
    """A steel pan, for meat, fish and dough."""
    rim = finish.pick(STEEL, lighter(finish.accent, 0.45), GOLD)
    return group(
        shadow(0, 46, 61, 9),
        polygon([(-51, -32), (51, -32), (59, 28), (-59, 28)], rim, 8, outline=4),
        polygon([(-44, -25), (44, -25), (50, 22), (-50, 22)], flat("#84929d"), 5, outline=3),
        pile(piece, finish.level),
        rect(0, 37, 118, 21, finish.pick("#aab6bf", finish.accent, finish.body), 7, outline=4),
        gleam("M-48 33h20", 3),
        from_level(finish.level, 3, badge(0, 37, 10)),
    )


@by_finish
def basket(finish, piece):
    """Wicker, for bread, eggs and vegetables; upgrades line it with a cloth."""
    wicker = finish.pick("#e9bd78", WOOD, "#c07a42")
    weave = line(
        "M-50 26H50M-46 38H46" + "".join(f"M{x} 16l{-x // 9} 30" for x in range(-36, 37, 18)), darker(wicker, 0.35), 2.5
    )
    return group(
        shadow(0, 47, 56, 8),
        ellipse(0, 2, 57, 24, darker(wicker, 0.3), outline=4),
        pile(piece, finish.level).at(0, -4),
        path("M-57 4L-48 42Q-46 50-36 50H36Q46 50 48 42L57 4Q40 18 0 18T-57 4z", wicker, outline=4),
        weave,
        from_level(
            finish.level, 2, path("M-30 15Q0 21 30 15L0 44z", finish.pick(None, WHITE, finish.accent), outline=3)
        ),
        from_level(finish.level, 3, badge(0, 27, 9)),
    )


@by_finish
def bowl_of(finish, piece):
    """China, for fruit and garnishes."""
    return group(
        shadow(0, 47, 50, 8),
        ellipse(0, 2, 56, 22, "#e3d9cc", outline=4),
        pile(piece, finish.level).at(0, -4),
        path(
            "M-56 2Q-52 50 0 50T56 2Q44 20 0 20T-56 2z",
            finish.pick(WHITE, lighter(finish.accent, 0.25), finish.body),
            outline=4,
        ),
        from_level(finish.level, 2, line("M-42 26Q0 44 42 26", finish.pick(None, WHITE, GOLD), 4)),
        from_level(finish.level, 3, badge(0, 34, 10)),
    )


@by_finish
def jar(finish, colour, label=None):
    """For jams and creams. `label` is a piece that shows what is in it."""
    return group(
        shadow(0, 47, 50, 8),
        rect(0, 10, 88, 80, GLASS, 20, outline=4),
        rect(0, 14, 78, 63, colour, 16, outline=0),
        circle(0, 15, 25, CREAM, outline=3),
        label and label.scale(0.75).at(0, 15),
        gleam("M-33-6v32"),
        finish.pick(
            rect(0, -34, 76, 18, STEEL, 6, outline=4),
            path("M-36-44H36L48-20l-16-4l-14 6L0-24l-18 6l-14-6l-16 4z", finish.accent, outline=4)
            + dots([(-24, -35), (0, -35), (24, -35)], 3.5, WHITE),
            rect(0, -35, 82, 22, GOLD, 8, outline=4) + badge(0, -42),
        ),
    )


@by_finish
def bottle(finish, colour, label=None):
    """Squeeze bottles on a stand, for sauces; each upgrade adds one."""
    one = group(
        polygon([(-7, -32), (-2, -52), (2, -52), (7, -32)], colour, 2, outline=3.5),
        rect(0, 8, 46, 70, colour, 14, outline=4),
        rect(0, -29, 32, 12, finish.trim, 4, outline=3.5),
        circle(0, 10, 16, CREAM, outline=3),
        label and label.scale(0.5).at(0, 10),
        gleam("M-16-14v8", 4),
    )
    spares = [one.scale(0.78).at(x, 4) for x in finish.pick((), (32,), (-34, 34))]
    return group(
        shadow(0, 47, 58, 8),
        ellipse(0, 38, 56, 13, finish.pick(WHITE, finish.accent, GOLD), outline=4),
        spares,
        one.at(finish.pick(0, -10, 0), 0),
    )


@by_finish
def plate(finish, colour=WHITE):
    return group(
        shadow(0, 36, 76, 28),
        ellipse(0, 27, 73, 35, darker(colour, 0.14), outline=4),
        ellipse(0, 21, 73, 35, flat(colour), outline=4),
        from_level(
            finish.level, 2, ellipse(0, 21, 64, 28, None, outline=7, ink=finish.pick(None, finish.accent, GOLD))
        ),
        from_level(finish.level, 3, dots(ring_points(18, 64, 28, 0, 21), 2.4, finish.body)),
        ellipse(0, 22, 50, 20, flat(mix(colour, "#8fb0c8", 0.2)), outline=0),
    )


@by_finish
def platter(finish, colour=IRON, width=148):
    """An oblong of slate, lacquer or paper."""
    half = width / 2
    corners = [(10 - half, -10), (half - 10, -10), (half, 52), (-half, 52)]
    return group(
        shadow(0, 52, half + 2, 11),
        polygon(corners, darker(colour, 0.25), 12, outline=4).at(0, 7),
        polygon(corners, colour, 12, outline=4),
        from_level(
            finish.level,
            2,
            polygon(
                [(17 - half, -3), (half - 17, -3), (half - 9, 45), (9 - half, 45)],
                None,
                8,
                outline=4,
                ink=finish.pick(None, finish.accent, GOLD),
            ),
        ),
        from_level(finish.level, 3, badge(0, 52, 9)),
    )


@by_finish
def skewer_platter(finish):
    """Three plates wide."""
    return platter(WOOD, width=430)(finish)


@by_finish
def serving_board(finish):
    """Under a whole column of plates: 155 x 450."""
    wood = finish.pick("#f0cb90", WOOD, "#b06c3a")
    return group(
        rect(0, 6, 148, 436, wood, 18, outline=4),
        line("M-40-180v120M10-90v170M44 60v130M-30 90v90", BROWN, 2.5, 0.3),
        from_level(finish.level, 2, rect(0, 6, 132, 420, None, 12, outline=3, ink=finish.pick(None, BROWN, GOLD))),
    )


@by_finish
def wooden_plate(finish):
    wood = finish.pick("#f0cb90", WOOD, "#b06c3a")
    return group(
        shadow(0, 38, 76, 26),
        ellipse(0, 28, 73, 34, darker(wood, 0.25), outline=4),
        ellipse(0, 20, 73, 34, wood, outline=4),
        line("M-40 8h44M-10 22h54M-44 34h36", BROWN, 2.5, 0.35),
        from_level(finish.level, 2, ellipse(0, 20, 64, 27, None, outline=4, ink=finish.pick(None, BROWN, GOLD))),
    )


@by_finish
def coaster(finish):
    """Under a glass, a cup or a bowl."""
    return group(
        ellipse(0, 48, 62, 15, finish.pick(CREAM, lighter(finish.accent, 0.3), BLACK), outline=4),
        from_level(finish.level, 2, ellipse(0, 48, 52, 9, None, outline=3, ink=finish.trim)),
    )
