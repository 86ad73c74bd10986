"""The ice-cream truck at each of its seven levels: every upgrade repaints it and adds something."""

from draw import circle, dots, flat, gleam, gradient, group, line, patch, path, rect, save, shadow, star, tube
from effects import twinkle
from icons import crown
from items import ice_cream
from palette import BLUE, CHOCOLATE, CREAM, GLASS, GOLD, GREEN, INK, IRON, ORANGE, PINK, PURPLE, RED, SKY, STEEL, TEAL
from palette import WHITE, YELLOW, darker

PAINTS = (PINK, TEAL, SKY, ORANGE, PURPLE, RED, GOLD)
SKIN = "#f6c9a0"


def wheel(x, hub):
    return circle(x, 140, 40, IRON) + circle(x, 140, 20, hub, outline=4) + dots([(x, 140)], 5, INK)


def vendor():
    return group(
        path("M-34 44q0-26 34-26t34 26z", WHITE, outline=4),
        circle(0, -2, 27, SKIN, outline=4),
        path("M-27-14l5-20q22-8 44 0l5 20q-27-9-54 0z", WHITE, outline=4),
        dots([(-10, 0), (10, 0)], 3.5, INK),
        line("M-8 10q8 8 16 0", width=3.5),
    )


def hatch(paint):
    stripes = [path(f"M{x}-66h38v26a19 16 0 0 1-38 0z", WHITE if i % 2 else paint, outline=4)
               for i, x in enumerate(range(-184, 44, 38))]
    tubs = [circle(x, 42, 17, colour, outline=4) for x, colour in ((-146, PINK), (-116, CHOCOLATE), (6, GREEN))]
    return group(rect(-70, 0, 206, 104, darker(paint, 0.55), 10), vendor().at(-58, 6), tubs,
                 rect(-70, 54, 228, 16, CREAM, 8), stripes)


def body(paint):
    outline = "M-222 112v-170q0-30 30-30h290q22 0 34 22l46 84l30 10q20 8 20 30v54q0 20-20 20h-410q-20 0-20-20z"
    return group(
        path(outline, gradient(WHITE, CREAM)),
        path("M-222 72h450v40q0 20-20 20h-410q-20 0-20-20z", paint),
        path("M72-62h28q10 0 15 10l37 70h-80z", gradient(GLASS, SKY), outline=4),
        gleam("M88 2l20-40", 6, 0.8),
        line("M60-80v150M74 40h20", width=4),
        circle(212, 54, 12, YELLOW, outline=4),
        rect(222, 122, 44, 20, STEEL) + rect(-218, 122, 36, 20, STEEL),
        hatch(paint),
    )


def extras(level):
    """What the levels add, as (from which level, behind the body, picture)."""
    cone = ice_cream()
    balloons = group(line(f"M-206-80L{x} {y}", width=3) + circle(x, y, 21, colour, outline=4)
                     for x, y, colour in ((-230, -132, RED), (-192, -152, BLUE)))
    parts = (
        (0, True, cone.scale(0.72 + 0.035 * level).at(-60, -124 - level)),
        (1, False, group(star(x, 100, 13, flat(WHITE), radius=2, outline=3) for x in (-50, 0, 50))),
        (2, True, tube("M84-88v-18", STEEL, 6, 4) + path("M74-118l38-16v44l-38-14z", YELLOW, outline=4)),
        (3, True, cone.scale(0.58).rotate(-30).at(-132, -114) + cone.scale(0.58).rotate(14).at(12, -114)),
        (4, False, group(circle(x, -80, 7, flat(YELLOW), outline=3) for x in range(-196, 60, 28))),
        (5, True, balloons),
        (6, False, crown().scale(0.42).at(132, 48) + twinkle(20).at(190, -70) + twinkle(13).at(222, -26)),
    )
    return [(behind, picture) for since, behind, picture in parts if level >= since]


def truck(level):
    added = extras(level)
    return group(
        shadow(0, 176, 236, 12),
        [picture for behind, picture in added if behind],
        body(PAINTS[level]),
        patch("M-219 76h444v6h-444z", WHITE, 0.35),
        [wheel(x, GOLD if level >= 4 else STEEL) for x in (-130, 136)],
        [picture for behind, picture in added if not behind],
    )


def make():
    for level in range(len(PAINTS)):
        save(f"economy/truck_{level}", 520, 384, truck(level))
