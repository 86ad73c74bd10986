"""Restaurant 3: pizza, cheesecake and lemonade in a brick-lined car that winds through the vineyards."""

from draw import circle, dots, ellipse, flat, gleam, group, line, path, polygon, rect, ring_points, scallop, shine, tube
from kitchen_kit import appliances, buildings, drinks, foods, props, scenery, tableware
from kitchen_kit.design import Design, Food, Theme, from_level
from kitchen_kit.publish import publish
from palette import CREAM, GOLD, GREEN, LEAF, RED, RUBY, WHITE, WOOD, darker

BASIL = "#3f9b5a"
LEMONADE = "#fbe96a"
BISCUIT = "#b9763c"

PEPPERONI = group(
    ellipse(0, 0, 23, 18, "#d23a32", outline=4), dots([(-9, -4), (7, -7), (10, 5), (-3, 8)], 2.6, "#ffb59a")
)
PEPPER = scallop(0, 0, 16, 13, None, 4, 0.7, outline=13) + scallop(0, 0, 16, 13, None, 4, 0.7, outline=7, ink="#4cb944")
LEMON_SLICE = foods.citrus_slice(foods.LEMON)
DOUGH = path("M-24 10C-26-22 26-22 24 10Q0 22-24 10z", "#fdf0d5", outline=4) + line("M-8-6l6 6M4-8l6 6", "#dcbf8e", 2.5)


def pizza(level, crust="#e9a348", cheese="#ffd95e"):
    blisters = [
        ellipse(x, y, 6, 3.5, flat("#e8982e"), outline=0, opacity=0.7)
        for x, y in ((-28, 4), (6, -14), (30, 14), (-6, 28), (2, 8))
    ]
    return group(
        ellipse(0, 14, 65, 45, darker(crust, 0.2)),
        ellipse(0, 7, 65, 45, crust),
        ellipse(0, 7, 55, 36, flat("#dc4630"), outline=2),
        scallop(0, 7, 48, 30, cheese, 11, 0.4, outline=0),
        from_level(level, 2, blisters),
        gleam("M-52-12q10-15 28-20", 4),
        from_level(level, 3, dots(ring_points(20, 60, 40.5, 0, 7), 1.8, CREAM)),
    )


def cheesecake(level):
    """A wedge that points left."""
    top = [(-60, 4), (28, -36), (58, 0)]
    return group(
        polygon([(-60, 4), (58, 0), (58, 46), (-60, 50)], "#fff0c2", 6),
        polygon([(-60, 36), (58, 32), (58, 46), (-60, 50)], BISCUIT, 5, outline=4),
        polygon(top, RUBY, 6),
        path("M-50 5l104-4v10q-8 12-14 0q-10 18-20 1q-14 8-24 1q-10 14-18 1q-14 4-28-9z", RUBY, outline=0),
        gleam("M-26-4l36-16", 4),
        from_level(level, 2, foods.dollop().scale(0.75).at(30, -26)),
        from_level(level, 3, foods.strawberry().scale(0.7).at(6, -20)),
    )


def lemonade(level):
    return group(
        drinks.stemmed_glass(LEMONADE, level, "tulip", drinks.straw(BASIL)), LEMON_SLICE.scale(0.8).at(-30, -44)
    )


def cheese_tub():
    return group(
        polygon([(-22, -8), (22, -8), (17, 20), (-17, 20)], WHITE, 5, outline=4),
        rect(0, 8, 34, 9, flat(RUBY), 1, outline=0),
        foods.dollop("#fff0c2").scale(0.85).at(0, -16),
    )


FOODS = {
    "pizza": Food(
        pizza,
        appliances.dome_oven(),
        tableware.tray(DOUGH),
        tableware.wooden_plate(),
        raw=pizza(1, "#fbebcb", "#fff6dc"),
    ),
    "pepperoni": foods.scattered(PEPPERONI, [(-32, -4), (32, -6), (0, 28), (0, -19)], 0.56),
    "mushrooms": foods.scattered(
        foods.mushroom("#a8754f"), [(-28, 22), (10, 2)], 0.56, tableware.basket(foods.mushroom())
    ),
    "green_pepper": foods.scattered(PEPPER, [(30, 20), (-8, -8)], 0.56),
    "cheesecake": Food(cheesecake, appliances.chiller(), tableware.tray(cheese_tub())),
    "lemonade": Food(lemonade, drinks.tank(LEMONADE, LEMON_SLICE)),
}
SIGNATURE = group(FOODS[name].layer(3) for name in ("pizza", "pepperoni", "mushrooms", "green_pepper"))


def cypress(x, y):
    return path("M0-120Q26-50 16 0H-16Q-26-50 0-120z", "#3d7f52", outline=0).at(x, y)


def garlic_string(x):
    bulb = path("M0-20C4-8 20-6 18 8Q14 20 0 20T-18 8C-20-6-4-8 0-20z", CREAM, outline=3) + line(
        "M-6 0q-3 10 0 18M6 0q3 10 0 18", WOOD, 2
    )
    tomato = circle(0, 0, 18, RED, outline=3) + shine(-6, -7, 5, 3)
    return group(
        line([(x, -430), (x, -230)], WOOD, 6),
        [(bulb, tomato)[i % 2].at(x + 9 * (-1) ** i, -350 + 33 * i) for i in range(5)],
    )


def backdrop():
    vines = [line(f"M{x} -150l{x * 0.12 - 60} 70", "#5c9e4a", 12) for x in scenery.across(46)]
    farm = group(
        rect(0, 0, 80, 44, "#fbe3b8", 2, outline=0),
        polygon([(-48, -20), (0, -44), (48, -20)], "#d9683f", outline=0),
        dots([(-20, 0), (20, 0)], 6, "#94542e"),
    )
    view = group(
        scenery.sky("#78c8ef", "#cdeef6", "#fff3cf"),
        [scenery.cloud(x, -330, 0.6) for x in (-780, -230, 320, 800)],
        scenery.hills(-190, 56, "#cfdc8c", 600, 200),
        farm.at(-250, -236),
        farm.at(810, -240),
        [cypress(x, -160) for x in (-860, -820, -340, 210, 250, 700)],
        scenery.band(-160, 40, "#b6d274"),
        vines,
    )
    arches = scenery.across(520, 260)
    bricks = group(
        rect(x + dx, y, 54, 24, flat("#d98462"), 5, outline=0)
        for x in scenery.across(520)
        for dx, y in ((-28, -170), (32, -170), (2, -140), (-40, -395))
    )
    return group(
        view,
        scenery.windowed_wall("#f8dfb6", "#c96a48", arches, 350, -410, -100, 175),
        bricks,
        scenery.wall("#cf7552", "bricks", -76),
        [garlic_string(x) for x in scenery.across(520)],
        scenery.band(-540, -440, "#8b5533", 4),
        scenery.bunting([BASIL, WHITE, RED], -442, 16),
    )


def building():
    chimney = rect(178, -66, 44, 90, "#cf7552", 5) + rect(178, -112, 58, 18, CREAM, 5) + scenery.cloud(192, -150, 0.42)
    stripes = tube("M-236 150H120", WHITE, 8, 0) + line("M-236 182H120", GOLD, 4)
    return buildings.train_car(
        BASIL,
        RED,
        CREAM,
        chimney + buildings.giant(SIGNATURE, -128, 1.75),
        [stripes, [buildings.canopy(x, 34, 96, RED, WHITE, 3).scale(1, 0.8) for x in (-176, -72, 32)]],
    )


DESIGN = Design(
    3,
    Theme(accent=BASIL, cloth="#f08f7d", counter="#b9763c", surface="#f8f1e6", pattern="marble"),
    FOODS,
    backdrop(),
    building(),
    SIGNATURE,
    [
        props.flask("#b5b93c"),
        props.plant(),
        props.canister(RED),
        props.utensils(LEAF),
        props.candle(),
        props.plate_stack(GREEN),
    ],
    sides_after=1,
)


def make():
    publish(DESIGN)
