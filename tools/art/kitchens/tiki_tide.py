"""Restaurant 17: pancakes, poke, snow cones and punch under a thatched roof on the beach."""

from draw import around, circle, dots, ellipse, gleam, gradient, group, line, path, polygon, rect, scallop, tube
from kitchen_kit import appliances, buildings, drinks, foods, props, scenery, tableware
from kitchen_kit.design import Design, Food, Theme, from_level
from kitchen_kit.publish import publish
from palette import BLUE, BROWN, CREAM, GLASS, GOLD, ORANGE, PINK, RUBY, TEAL, WHITE, WOOD, YELLOW, darker

CORAL = "#ff7a66"
THATCH = "#e8c068"
TUNA = "#e84a5f"
HONEY = "#b8560e"

PINEAPPLE = foods.ring(YELLOW, 13) + around(line("M0-11v-9", "#e0a020", 2), 8).scale(1.15, 0.9)
AVOCADO = path(
    "M0-24C12-24 10-8 18 4S12 24 0 24S-26 16-18 4S-12-24 0-24z", "#c5e36e", outline=6, ink="#2f5a2a"
) + circle(0, 8, 9, BROWN, outline=0)
HIBISCUS = around(ellipse(0, -13, 11, 13, RUBY, outline=3), 5) + circle(0, 0, 6, YELLOW, outline=2)


def pancake(colour):
    return ellipse(0, 5, 56, 24, "#ffe6b0", outline=3) + ellipse(0, 0, 55, 23, colour, outline=2)


def pancakes(level):
    flakes = line("M-30-16l7 2M-6-28l7-1M22-20l6 3M4-8l7 1M34-10l5-3", WHITE, 3.5)
    return group([pancake("#f2b866").at(0, -16 + step * 38 / (level + 1)) for step in range(level + 1, -1, -1)], flakes)


def honey(level):
    return group(
        path(f"M2-30Q44-40 50-14V{6 + 6 * level}q-7 12-14 0V4q-8 {14 + 4 * level} -16 0Q-8-4 2-30z", HONEY, outline=3),
        gleam("M16-26q12-3 20 2", 3.5),
    )


def tuna(colour):
    return group(foods.cube(colour).scale(0.68).at(x, y) for x, y in ((0, -24), (-13, -8), (13, -8), (0, 6)))


def poke(level):
    return foods.bowl(
        level,
        "#7a4a30",
        WHITE,
        tuna(TUNA) + from_level(level, 2, dots([(-2, -28), (-14, -12), (14, -12), (2, 2)], 1.8, CREAM)),
    )


def snow_cone(level):
    return group(
        scallop(0, -22, 38, 34, gradient(RUBY, WHITE, BLUE, across=True), 12, 0.25),
        polygon([(-40, -8), (40, -8), (14, 54), (-14, 54)], WHITE, 5),
        line("M-28 10H28M-20 32H20", (TEAL, CORAL, GOLD)[level - 1], 8),
        from_level(level, 2, HIBISCUS.scale(0.6).at(30, -48)),
    )


def punch(level):
    return drinks.stemmed_glass(gradient(YELLOW, ORANGE, RUBY), level, "tulip", drinks.straw(TEAL)) + HIBISCUS.scale(
        0.75
    ).at(-30, -44)


FOODS = {
    "coconut_pancakes": Food(
        pancakes,
        appliances.press(grid=False),
        tableware.basket(circle(0, 0, 22, BROWN, outline=4) + ellipse(0, -6, 17, 11, WHITE, outline=3)),
        raw=pancake("#fff6dc").at(0, 8),
        cooked=pancake("#e8a552").at(0, 8),
    ),
    "pineapple": foods.scattered(PINEAPPLE, [(-26, -26)], 1.15),
    "honey": Food(honey, holder=tableware.jar(HONEY, foods.dollop(GOLD))),
    "tuna_poke": Food(
        poke,
        appliances.board(),
        raw=polygon([(-54, 26), (-40, -18), (56, -10), (46, 30)], TUNA, 12)
        + line("M-26-12q8 18 0 34M0-10q8 18 0 34M26-8q8 16 0 32", PINK, 3),
        cooked=tuna(TUNA).scale(1.5).at(0, 14),
    ),
    "avocado": foods.scattered(AVOCADO, [(-40, -14)], 1, tableware.basket(AVOCADO)),
    "mango": foods.scattered(foods.cube("#ffb52e"), [(42, -18), (34, 2)], 0.68),
    "snow_cone": Food(snow_cone, appliances.tower(foods.cube(GLASS)), plate=tableware.coaster()),
    "sunset_punch": Food(punch, drinks.shaker(ORANGE)),
}
SIGNATURE = punch(2)


def tiki():
    face = group(
        ellipse(14, -18, 10, 8, CREAM, outline=3), dots([(14, -18)], 3.5, BROWN), line("M4-32l22-5", BROWN, 4)
    ).both_sides()
    return group(
        rect(0, 4, 72, 120, "#b87440", 16, outline=4),
        face,
        polygon([(0, -14), (10, 8), (-10, 8)], WOOD, 3, outline=3),
        rect(0, 32, 48, 22, CREAM, 9, outline=3),
        line("M-22 32H22M-8 22v20M8 22v20", BROWN, 2),
    )


def surfboard(colour):
    return path("M0-120Q44-40 26 90H-26Q-44-40 0-120z", colour) + line("M0-108V88", WHITE, 9)


def backdrop():
    island = group(path("M-170 0L-34-110H30L170 0z", "#6fb8a0", outline=0), scenery.cloud(10, -130, 0.5)).at(250, -216)
    shore = path("M-1200 40V-90" + "q100-36 200 0t200 0" * 6 + "V40z", "#fbe6b4", outline=12, ink=WHITE)
    fringe = polygon(
        [
            (-1200, -545),
            *[(x, -404 - 34 * (i % 2) - x % 13) for i, x in enumerate(range(-1200, 1201, 24))],
            (1200, -545),
        ],
        THATCH,
    )
    poles = [
        tube(f"M{x} 30V-440", "#d9b060", 34, 2)
        + line("".join(f"M{x - 18} {y}h36" for y in range(-380, 0, 90)), BROWN, 4)
        + HIBISCUS.at(x, -360)
        for x in (-790, 650)
    ]
    return group(
        scenery.sky("#4fc0f2", "#bdeefb", "#ffffff"),
        scenery.sun(-400, -340, 48),
        scenery.cloud(-80, -330, 0.8),
        island,
        scenery.sea(-220, "#2fc4d4"),
        shore,
        scenery.palm(-1000, -30, 0.95),
        scenery.palm(-620, -50, 0.7),
        scenery.palm(0, -30, 0.95).mirror().at(900, 0),
        surfboard(CORAL).rotate(8).at(-70, -70),
        surfboard(YELLOW).rotate(-6).at(480, -60),
        poles,
        tiki().scale(1.2).at(-890, -40),
        tiki().scale(1.2).at(760, -40),
        fringe,
        line("".join(f"M{x} {-520 + x % 37}v50" for x in scenery.across(41)), darker(THATCH), 3),
    )


def building():
    return buildings.shop(
        "#d9b060",
        TEAL,
        THATCH,
        "thatch",
        buildings.sign(SIGNATURE, CORAL, -120),
        siding="planks",
        trimmings=[
            surfboard(CORAL).scale(0.75).at(-226, 156),
            tiki().scale(0.75).at(226, 176),
            [HIBISCUS.scale(0.7).at(x, 22) for x in (-150, -75, 75, 150)],
        ],
    )


DESIGN = Design(
    17,
    Theme(accent=CORAL, cloth="#8fe0d8", counter="#d9b060", surface="#f7e8c4", pattern="planks"),
    FOODS,
    backdrop(),
    building(),
    SIGNATURE,
    [tiki(), props.flowers(RUBY, TEAL), props.plant(CORAL), props.flask(BLUE), props.plate_stack(TEAL)],
    sides_after=1,
)


def make():
    publish(DESIGN)
