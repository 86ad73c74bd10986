"""Restaurant 7: foie gras and lobster on a boulevard terrace at dusk."""

from draw import blob, dots, ellipse, flat, gleam, group, line, path, polygon, rect, scallop, shine, tube
from kitchen_kit import appliances, buildings, drinks, foods, props, scenery, tableware
from kitchen_kit.design import COPPER, Design, Food, Theme, from_level
from kitchen_kit.publish import publish
from palette import CREAM, GOLD, GREEN, INK, IRON, LEAF, ORANGE, PINK, RED, WHITE, YELLOW, darker

CLARET = "#b23a5c"
GRAPE = "#7d2f86"
LOBE = [(-44, 0), (-28, -26), (10, -30), (44, -12), (40, 14), (0, 20), (-30, 18)]

FIG = group(
    path("M0-24C6-10 24-6 21 8Q16 22 0 22T-21 8C-24-6-6-10 0-24z", "#6b3a78", outline=4),
    ellipse(0, 7, 13, 10, flat("#f2607a"), outline=3, ink=CREAM),
    dots([(-5, 6), (3, 3), (4, 10)], 1.5, CREAM),
)
ROSEMARY = group(
    tube("M-24 12L24-12", LEAF, 2, 2),
    [tube(f"M{x} {-x / 2}l{dx} {dy}", "#5aa864", 3.5, 2) for x in (-16, -4, 8, 18) for dx, dy in ((2, -13), (12, 6))],
)
GRAPES = group(
    foods.leaf().scale(0.6).at(10, -20),
    [foods.berry(GRAPE, 9).at(*p) for p in ((-14, -8), (0, -10), (14, -8), (-7, 5), (7, 5), (0, 18))],
)
ORANGE_SLICE = foods.citrus_slice(ORANGE)


def lobe(colour):
    return blob(LOBE, darker(colour, 0.2)).at(0, 12) + blob(LOBE, colour) + gleam("M-30-8q6-12 20-13", 4)


def foie_gras(level):
    brioche = ellipse(0, 30, 56, 22, "#d98c43") + ellipse(0, 23, 56, 22, "#ffe1a0")
    return group(
        brioche,
        lobe("#c98a4b").at(0, -4),
        foods.grill_marks(0, -9, 30, 3),
        from_level(level, 2, dots([(-20, -18), (14, -22), (26, -4), (-6, 4)], 2.2, WHITE)),
    )


def lobster(level, shell="#ee4a34"):
    """Seen from above, head to the right."""
    claw = tube("M14-8L26-28", shell, 7, 3.5) + path(
        "M22-28C22-52 52-52 63-38L46-35L60-24C50-14 26-14 22-28z", shell, outline=4
    )
    half = group(tube("M2-10L-2-26M-8-10L-16-24", shell, 3, 3), claw, line("M38-3Q54-4 64-12", INK, 2.5))
    tail = [ellipse(x, 0, 11, 16 + x / 12, shell, outline=4) for x in (-42, -30, -18)]
    return (
        group(
            half,
            half.scale(1, -1),
            polygon([(-44, 0), (-66, -18), (-60, 0), (-66, 18)], shell, 4, outline=4),
            tail,
            ellipse(12, 0, 28, 16, shell, outline=4),
            dots([(31, -6), (31, 6)], 2.8, INK),
            shine(4, -7, 11, 3, 0),
            from_level(level, 2, dots([(2, 5), (12, 7), (18, 0)], 2.2, CREAM)),
        )
        .rotate(-14)
        .scale(0.95)
        .at(0, 4)
    )


def orange_fizz(level):
    return group(
        drinks.stemmed_glass(ORANGE, level, "tulip", drinks.straw(WHITE)),
        drinks.bubbles((-6, 14), (8, 22), (12, 6)),
        ORANGE_SLICE.scale(0.8).at(-30, -44),
    )


def grape_juice(level):
    return drinks.stemmed_glass(GRAPE, level) + GRAPES.scale(0.7).at(32, -42)


FOODS = {
    "foie_gras": Food(
        foie_gras,
        appliances.pan(COPPER),
        raw=lobe("#f7d2bd").at(0, 6),
        cooked=(lobe("#c98a4b") + foods.grill_marks(0, -5, 30)).at(0, 6),
    ),
    "figs": foods.scattered(FIG, [(-44, 26), (-24, 36)], 0.8, tableware.basket(FIG)),
    "rosemary": foods.scattered(ROSEMARY, [(18, -28)], 1.2),
    "lobster": Food(lobster, appliances.pot(), raw=lobster(1, "#5f7fa8")),
    "butter": foods.scattered(foods.cube(YELLOW), [(-26, -26)], 0.85, tableware.tray(foods.cube(YELLOW))),
    "lime": foods.scattered(foods.citrus_slice(GREEN), [(-16, 38)], 0.85),
    "orange_fizz": Food(
        orange_fizz,
        appliances.tower(ORANGE_SLICE.at(-16, 4) + foods.berry(ORANGE, 19).at(18, 2)),
        plate=tableware.coaster(),
    ),
    "grape_juice": Food(grape_juice, drinks.cask(GRAPE, GRAPES)),
}
SIGNATURE = lobster(2)


def iron_tower(x):
    return group(
        path("M-96 40Q-30-110-5-400H5Q30-110 96 40H56Q0-70-56 40z", flat("#7a5f9e"), outline=0),
        line("M-62-66H62M-36-176H36M-14-330H14", "#6a5190", 10),
        dots([(0, -260), (-12, -130), (12, -130), (0, -404), (-40, -50), (40, -50)], 4, YELLOW),
    ).at(x, 0)


def town_house(x, colour):
    panes = [
        rect(dx, y, 34, 56, flat("#ffe6a0"), 14, outline=2) + line(f"M{dx - 22} {y + 22}h44", IRON, 4)
        for dx in (-76, 0, 76)
        for y in (-196, -108)
    ]
    return group(
        rect(0, -100, 256, 300, colour, 2, outline=0),
        polygon([(-134, -246), (-108, -320), (108, -320), (134, -246)], "#6f7099", 6, outline=0),
        dots([(-56, -282), (56, -282)], 14, "#ffe6a0"),
        panes,
    ).at(x, 0)


def lamp_post(x):
    return group(
        line("M0 30V-256", IRON, 10),
        polygon([(-24, -312), (24, -312), (15, -258), (-15, -258)], "#fff3b8", 3),
        polygon([(-32, -312), (0, -340), (32, -312)], IRON, 3),
    ).at(x, 0)


def backdrop():
    houses = [
        town_house(side * x, colour)
        for side in (-1, 1)
        for x, colour in ((1060, "#e8c9c0"), (800, "#f0dac4"), (540, "#e2c2c8"))
    ]
    boxes = scenery.row(
        scallop(0, -22, 84, 24, LEAF, 14, outline=0)
        + dots([(-52, -26), (-18, -36), (20, -28), (54, -32)], 8, PINK)
        + rect(0, 16, 190, 54, CREAM, 6),
        230,
        -6,
    )
    return group(
        scenery.sky("#5a56a8", "#d98cb5", "#ffd0a0"),
        scenery.stars(30, -330),
        scenery.skyline(["#c08cb4"], 110, 180, (YELLOW, 0.6), 5, 110),
        iron_tower(-70),
        houses,
        [scenery.glow(x, -286, 110) + lamp_post(x) for x in (-420, 290, 930, -930)],
        boxes,
        scenery.string_lights(y=-425, sag=30),
        scenery.awning(CLARET, CLARET, -424, 90),
        line("M-1170-470H1170", GOLD, 5),
    )


def building():
    return buildings.shop(
        "#f7e6cf",
        CLARET,
        "#6f7099",
        "mansard",
        buildings.sign(SIGNATURE, GOLD, -112),
        awning=CLARET,
        trimmings=lamp_post(0).scale(0.56).at(236, 208).both_sides(),
    )


DESIGN = Design(
    7,
    Theme(accent=CLARET, cloth="#f4dfe4", counter="#7f4a3a", surface="#ece6ea", pattern="marble"),
    FOODS,
    backdrop(),
    building(),
    SIGNATURE,
    [props.candle(), props.flowers(RED), props.flask(GRAPE), props.plate_stack(GOLD), props.shakers()],
    sides_after=2,
)


def make():
    publish(DESIGN)
