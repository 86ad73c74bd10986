"""Restaurant 1: toast and orange juice in a breakfast car that rolls through the morning hills."""

from draw import blob, circle, dots, flat, gleam, group, line, path, radial, rect, star
from kitchen_kit import appliances, buildings, drinks, foods, props, scenery, tableware
from kitchen_kit.design import Design, Food, Theme, from_level
from kitchen_kit.publish import publish
from palette import CREAM, GOLD, GREEN, LEAF, ORANGE, PINK, RED, TEAL, WHITE, WOOD, YELLOW, darker

JAM = "#e8344e"
JUICE = "#ffa62b"
SLICE = "M-46 34L-43-10C-66-16-60-46-30-46Q0-51 30-46C60-46 66-16 43-10L46 34Q46 40 40 40H-40Q-46 40-46 34z"

BANANA = foods.round_slice("#ffe27a", "#fff6cf", "#c9a25a")
BLUEBERRY = foods.berry("#5a62c9", 18) + star(3, -2, 6, flat("#2f3480"), outline=0)
ORANGE_SLICE = foods.citrus_slice(ORANGE)


def bread(crust, crumb, middle):
    return (
        group(
            path(SLICE, darker(crust, 0.12)).at(0, 13),
            path(SLICE, crust),
            path(SLICE, radial(middle, middle, crumb), outline=0).scale(0.84).at(0, -1),
        )
        .scale(1, 0.92)
        .at(0, -2)
    )


def toast(level):
    seeds = dots([(-50, -28), (-38, -39), (-12, -44), (16, -44), (40, -38), (51, -26), (-40, 12), (40, 16)], 2.4, CREAM)
    marks = foods.grill_marks(0, -4, 54, 3, 20, "#b8661f")
    return group(
        bread("#cf7c32", "#ffe1a0", "#f5b957"),
        marks,
        from_level(level, 2, seeds),
        from_level(level, 3, foods.grill_marks(0, -4, 54, 3, 20, "#b8661f").mirror()),
    )


def jam(level):
    edge = [
        (-36, -24),
        (-14, -34),
        (10, -30),
        (34, -30),
        (35, -8),
        (32, 18),
        (14, 22),
        (4, 32),
        (-8, 22),
        (-32, 20),
        (-31, -2),
    ]
    return group(
        blob(edge, JAM, outline=3, ink=darker(JAM, 0.4)),
        gleam("M-24-20q8-7 20-6", 4),
        from_level(level, 2, dots([(-14, 4), (12, -14), (18, 8), (-2, -6), (-20, -10), (2, 14)], 2, "#ffd9a8")),
        from_level(level, 3, foods.strawberry().scale(0.62).rotate(15).at(2, -26)),
    )


def juice(level):
    return drinks.tumbler(JUICE, level, drinks.straw(RED)) + ORANGE_SLICE.scale(0.8).at(-33, -36)


FOODS = {
    "toast": Food(
        toast,
        appliances.oven(),
        raw=bread("#ecc48a", "#fff8e6", "#fffdf5"),
        holder=tableware.basket(bread("#e2a860", "#fff3d6", "#fffdf5").scale(0.5)),
    ),
    "strawberry_jam": Food(jam, holder=tableware.jar(JAM, foods.strawberry())),
    "banana": foods.scattered(BANANA, [(-36, -24), (-30, 16)], 0.76, tableware.bowl_of(BANANA)),
    "blueberries": foods.scattered(
        BLUEBERRY, [(36, -26), (28, -6), (36, 14), (44, -8), (22, 26)], 0.52, tableware.bowl_of(BLUEBERRY)
    ),
    "orange_juice": Food(juice, drinks.tank(JUICE, ORANGE_SLICE)),
}
SIGNATURE = group(toast(2), jam(2), FOODS["banana"].layer(1), FOODS["blueberries"].layer(1))


def windmill(x, y):
    sails = group(rect(0, -34, 14, 58, WHITE, 3, outline=2).rotate(angle) for angle in range(25, 360, 90))
    return group(
        path("M-22 0L-12-78H12L22 0z", CREAM, outline=2), path("M-16-76Q0-102 16-76z", RED, outline=2), sails.at(0, -76)
    ).at(x, y)


def backdrop():
    windows = scenery.across(500)
    countryside = group(
        scenery.sky("#7fd0f2", "#bfe9f5", "#ffe9b0", "#ffd08a"),
        scenery.sun(-40, -235, 62),
        [
            scenery.cloud(x, y, size)
            for x, y, size in (
                (-980, -320, 0.8),
                (-480, -335, 0.7),
                (110, -345, 0.5),
                (560, -315, 0.8),
                (1010, -340, 0.6),
            )
        ],
        scenery.hills(-160, 62, "#b5dfa0", 640, 330),
        windmill(470, -195),
        scenery.hills(-105, 50, "#8fd06e", 470, -60),
        [
            scenery.tree(x, y, 0.42, LEAF)
            for x, y in ((-1040, -125), (-560, -135), (-440, -120), (95, -115), (930, -130))
        ],
    )
    return group(
        countryside,
        scenery.windowed_wall("#ffe3ae", WOOD, windows, 380, -395, -95),
        [scenery.curtains(x, 380, -412, -84, "#ff9c8a") for x in windows],
        scenery.wall("#7fcfc2", "planks", -62),
        scenery.band(-70, -52, WOOD, 4),
        [scenery.pendant(x, -330, TEAL) for x in scenery.across(500, 250)],
        scenery.awning(RED),
    )


def building():
    rays = group(line("M0-104v-14", GOLD, 9).rotate(angle) for angle in range(-75, 76, 25)).at(0, -108)
    boxes = [
        foods.leafy(GREEN).scale(0.7).at(x + dx, 128) + circle(x + dx, 122, 5, (PINK, WHITE, YELLOW)[i], outline=2)
        for x in (-176, -72, 32)
        for i, dx in enumerate((-26, 0, 26))
    ]
    return buildings.train_car(
        "#ffe3ae",
        TEAL,
        RED,
        rays + buildings.sign(SIGNATURE, GOLD, -108),
        [buildings.canopy(-72, 26, 310, RED, stripes=9).scale(1, 0.8), boxes],
    )


DESIGN = Design(
    1,
    Theme(accent=TEAL, cloth="#ffb9a6"),
    FOODS,
    backdrop(),
    building(),
    SIGNATURE,
    [
        props.flowers(WHITE, TEAL),
        props.plant(),
        props.utensils(RED),
        props.plate_stack(TEAL),
        props.canister(GOLD),
        props.shakers(),
    ],
)


def make():
    publish(DESIGN)
