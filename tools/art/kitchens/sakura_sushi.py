"""Restaurant 5: sashimi, skewers, miso and green tea on a veranda under cherry blossom."""

import random

from draw import circle, dots, ellipse, flat, gleam, group, line, path, polygon, rect, scallop, tube
from kitchen_kit import appliances, buildings, drinks, foods, props, scenery, tableware
from kitchen_kit.design import Design, Food, Theme, from_level
from kitchen_kit.publish import publish
from palette import BLACK, BROWN, CREAM, GOLD, GREEN, INK, LEAF, NAVY, ORANGE, PINK, RED, WHITE, WOOD

SALMON = "#ff8a5c"
LACQUER = "#d6453d"
BLOSSOM = "#ffc2d4"
TEA = "#9bcb52"
MISO = "#dca45a"

CUCUMBER = foods.round_slice(LEAF, "#dff3b8", "#8dbb5a")
ROE = foods.cluster(foods.berry("#ff4f1f"))


def salmon_slice():
    return polygon([(-12, -32), (22, -36), (12, 32), (-22, 36)], SALMON, 10, outline=4) + line(
        "M-10-18l24 4M-13 0l24 4M-16 18l24 4", "#ffe0cc", 3.5
    )


def sashimi(level):
    places = ((-26, 0, 26), (-33, -11, 11, 33), (-36, -18, 0, 18, 36))[level - 1]
    return group(
        foods.leaf(LEAF).scale(2.2, 1.7).at(0, 2), [salmon_slice().rotate(x / 3).at(x, abs(x) / 6 - 4) for x in places]
    )


def fillet():
    return path("M-58 18C-50-26 20-30 58 4Q62 30 30 32H-44Q-60 32-58 18z", SALMON) + line(
        "M-34-6q10 16 2 34M-10-14q12 20 4 42M14-12q12 18 4 40M36-4q8 14 2 30", "#ffe0cc", 4
    )


def skewer(level, meat="#c46f2c"):
    def chunk(y):
        return (
            rect(0, y, 44, 26, meat, 11, outline=4)
            + gleam(f"M-13 {y - 5}h10", 3)
            + from_level(level, 2, dots([(4, y + 3), (12, y - 3), (-6, y + 5)], 1.8, CREAM))
        )

    leeks = [rect(0, y, 34, 13, "#b9e07c", 5, outline=3.5) for y in (-26, 8)]
    return group(
        tube("M0-68V66", GOLD if level == 3 else "#f0d39c", 4, 3), leeks, [chunk(y) for y in (-43, -9, 25)]
    ).rotate(42)


def miso(level):
    tofu = [foods.cube(WHITE).scale(0.46).at(x, y) for x, y in ((-26, -3), (2, -10), (20, 3))]
    return foods.bowl(
        level,
        LACQUER,
        MISO,
        group(
            line("M-14 8q6-6 14 0M24-10q8-2 14 4", "#2f6b45", 6),
            tofu,
            from_level(level, 2, [foods.ring(GREEN, 6).scale(0.3).at(x, y) for x, y in ((-10, 0), (38, 2), (-40, 2))]),
        ),
    )


def green_tea(level):
    sprig = line("M-14 40Q-4 16 16 4", BROWN, 3) + dots([(16, 4), (-2, 18), (10, 22)], 6, PINK)
    return group(
        path("M-40-30V40Q-38 62 0 62T40 40V-30z", "#dfe9dc"),
        line("M-36 46Q0 60 36 46", GOLD if level == 3 else NAVY, 6),
        from_level(level, 2, sprig),
        ellipse(0, -30, 40, 16, WHITE),
        ellipse(0, -28, 33, 11, TEA, outline=2),
        gleam("M-29-8v40"),
        foods.leaf().scale(0.6).at(26, -46),
    )


FOODS = {
    "salmon_sashimi": Food(sashimi, appliances.board(), plate=tableware.platter(), raw=fillet()),
    "wasabi": foods.scattered(foods.dollop("#a4d65e"), [(-44, 28)], 0.8),
    "salmon_roe": foods.scattered(ROE, [(-8, -30), (12, -26)], 0.8),
    "cucumber": foods.scattered(CUCUMBER, [(26, 36), (44, 28)], 0.72),
    "yakitori": Food(skewer, appliances.grill(), raw=skewer(1, "#ffc4b0")),
    "miso_soup": Food(
        miso,
        appliances.pot(MISO),
        tableware.bowl_of(foods.cube(WHITE)),
        tableware.coaster(),
        cooked=group(foods.cube(WHITE).scale(0.8).at(x, y) for x, y in ((0, 8), (-34, 22), (32, 24))),
    ),
    "green_tea": Food(green_tea, drinks.boiler(TEA)),
}
SIGNATURE = group(sashimi(2), FOODS["wasabi"].layer(2), FOODS["salmon_roe"].layer(1))


def bough():
    """Hangs in from the left."""
    puffs = ((-700, -372, 90), (-560, -400, 80), (-430, -372, 66), (-620, -318, 56), (-310, -398, 52))
    return group(
        tube("M-820-300Q-640-380-330-392", BROWN, 12, 0),
        [
            scallop(x, y, size, size * 0.55, BLOSSOM, 11, outline=0)
            + dots([(x - size / 3, y), (x + size / 4, y - 12), (x + size / 2, y + 10)], 7, WHITE)
            for x, y, size in puffs
        ],
    )


def screen(x):
    grid = "".join(f"M{x + dx} -440V40" for dx in range(-150, 151, 75)) + "".join(
        f"M{x - 210} {y}h420" for y in range(-370, 0, 80)
    )
    return (
        rect(x, -200, 420, 500, "#fff8e8", 0, outline=0)
        + line(grid, WOOD, 6)
        + rect(x, -200, 420, 500, None, 0, outline=22, ink=BROWN)
    )


def backdrop():
    rng = random.Random(5)
    petals = [
        ellipse(0, 0, 8, 5, flat(BLOSSOM), outline=0)
        .rotate(rng.randint(0, 180))
        .at(rng.randint(-740, 740), rng.randint(-340, -80))
        for _ in range(36)
    ]
    gate = group(line("M-34 0V-84M34 0V-84M-44-62H44", LACQUER, 10), line("M-56-90Q0-78 56-90", LACQUER, 13)).at(
        330, -100
    )
    rail = group(
        scenery.row(rect(0, 0, 18, 110, LACQUER, 3), 150, -14),
        scenery.band(-84, -62, LACQUER, 4),
        scenery.band(-30, -16, LACQUER, 4),
    )
    return group(
        scenery.sky("#a9d8f5", "#ffe3ea", "#fff4e0"),
        scenery.sun(250, -300, 56, "#ff9c8a"),
        scenery.mountain(-70, -90, 820, 300, "#8fa3d6", snow=True),
        scenery.hills(-92, 34, "#aed6a0"),
        gate,
        [scenery.tree(x, -70, 0.7, BLOSSOM) for x in (-640, -450, 520, 670)],
        petals,
        rail,
        bough().both_sides(),
        screen(970).both_sides(),
        scenery.band(-540, -430, BROWN, 4),
        [
            rect(x, -480, 144, 130, NAVY, 6) + circle(x, -452, 17, None, outline=5, ink=WHITE)
            for x in scenery.across(150)
        ],
    )


def building():
    lamp = group(
        line("M0-46v14", INK, 3),
        ellipse(0, 0, 23, 32, RED, outline=4),
        line("M-20-10h40M-20 10h40", ORANGE, 2),
        rect(0, 33, 20, 8, BLACK, 2, outline=2),
    )
    curtain = [rect(x, 84, 26, 44, NAVY, 3, outline=3) for x in (-26, 0, 26)]
    return buildings.shop(
        "#fff3dc",
        BROWN,
        "#52628f",
        "pagoda",
        buildings.sign(SIGNATURE, LACQUER, -104),
        siding="planks",
        trimmings=[
            curtain,
            lamp.at(222, 44).both_sides(),
            scallop(-214, 196, 34, 22, BLOSSOM, 9, outline=4).both_sides(),
        ],
    )


DESIGN = Design(
    5,
    Theme(accent=LACQUER, cloth="#b8d69a", counter="#edc488", surface="#f5e3bd", pattern="planks"),
    FOODS,
    backdrop(),
    building(),
    SIGNATURE,
    [
        props.flowers(PINK, NAVY),
        props.flask("#5a3326"),
        props.plant(NAVY),
        props.plate_stack(LACQUER),
        props.canister(TEA),
    ],
)


def make():
    publish(DESIGN)
