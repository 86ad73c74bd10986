"""Restaurant 14: bagels, meatball sandwiches and chilli in a tiled deli on the quay."""

from draw import dots, ellipse, flat, gleam, group, line, path, polygon, rect, scallop, shine, tube
from kitchen_kit import appliances, buildings, foods, props, scenery, tableware
from kitchen_kit.design import Design, Food, Theme, from_level
from kitchen_kit.publish import publish
from palette import BLACK, CREAM, GOLD, GREEN, INK, IRON, LEAF, NAVY, ORANGE, RED, SKY, TEAL, WHITE, YELLOW, darker

HARBOUR = "#3f86b8"
CRUST = "#e39b48"
CHILLI = "#b8402a"

PICKLE = foods.round_slice("#4f8a30", "#b5d060", "#6b9a34")
SALMON = path("M-24 4Q-14-22 2-12T25-6Q18 20 2 12T-24 4z", "#ff8060", outline=4) + line(
    "M-12-8l4 16M2-8l4 16M14-7l2 12", "#ffd9c4", 2.5
)
SWISS = polygon([(-24, 14), (-18, -16), (24, -14), (22, 16)], "#ffe27a", 4, outline=4) + dots(
    [(-8, -4), (10, 6), (12, -7), (-12, 8)], 3.6, "#e0a92e"
)


def bagel(level, crust=CRUST):
    seeds = dots([(-48, 2), (-34, -18), (-6, -27), (26, -22), (47, -2), (36, 24), (0, 32), (-32, 24)], 2.2, BLACK)
    return group(
        ellipse(0, 15, 60, 38, darker(crust, 0.2)),
        ellipse(0, 3, 60, 38, crust),
        ellipse(0, 1, 16, 9, flat(darker(crust, 0.6)), outline=4),
        gleam("M-46-6q8-15 26-20"),
        from_level(level, 2, seeds),
        from_level(level, 3, seeds.rotate(180, 0, 3).scale(0.8)),
    )


def cream_cheese(level):
    return group(
        scallop(0, 1, 42 + 2 * level, 24 + level, WHITE, 10, 0.35, outline=3),
        ellipse(0, 1, 14, 8, flat(darker(CRUST, 0.6)), outline=3),
        from_level(level, 2, line("M-30 4l6-2M-16-14l6 1M-14 16l6 1", LEAF, 3)),
    )


def loaf_back(level):
    return rect(0, 0, 128, 44, CRUST, 22) + rect(0, 6, 110, 26, flat("#fff0cc"), 13, outline=0)


def loaf_front(level):
    return group(
        rect(0, 30, 130, 32, CRUST, 16),
        line("".join(f"M{x} 36l12-12" for x in range(-44, 40, 25)), "#ffe6b0", 5),
        from_level(level, 2, rect(0, 31, 16 * level, 36, HARBOUR if level == 2 else GOLD, 3, outline=3.5)),
    )


def meatball(colour):
    return scallop(0, 0, 19, 18, colour, 9, 0.25, outline=4) + shine(-6, -7, 6, 3, opacity=0.4)


def meatballs(level):
    sauce = path("M-14-10Q0-26 14-10q-4 10-9 3q-6 10-11 0q-5 5-8-3z", flat(RED), outline=0)
    return group(
        (meatball("#8f4c2c") + from_level(level, 2, sauce)).scale(0.95 + 0.05 * level).at(x, -2) for x in (-38, 0, 38)
    )


def panful(colour):
    return group(meatball(colour).scale(1.2).at(x, y) for x, y in ((0, -8), (-32, 12), (32, 12)))


def beans(*places):
    return group(ellipse(0, 0, 8, 5, "#6e2420", outline=2).rotate(x * 2).at(x, y) for x, y in places)


def chilli_bowl(level):
    return foods.bowl(
        level,
        YELLOW,
        CHILLI,
        group(beans((-34, 0), (-18, 10), (32, 4), (14, 11), (26, -10), (-20, -10)), foods.chilli(GREEN).at(2, -12)),
    )


FOODS = {
    "bagel": Food(
        bagel, appliances.griddle(), tableware.basket(bagel(1, "#f7e0b4").scale(0.44)), raw=bagel(1, "#f7e0b4")
    ),
    "cream_cheese": Food(cream_cheese, holder=tableware.jar(WHITE, foods.dollop(SKY))),
    "smoked_salmon": foods.scattered(SALMON, [(28, -14), (26, 14)], 1.05, tableware.tray(SALMON)),
    "baguette": Food(
        loaf_back,
        top=loaf_front,
        plate=tableware.wooden_plate(),
        holder=tableware.basket(loaf_front(1).at(0, -30).scale(0.5, 0.65).rotate(-50)),
    ),
    "meatballs": Food(
        meatballs,
        appliances.pan(),
        tableware.tray(meatball("#f0908a")),
        raw=panful("#f0908a"),
        cooked=panful("#a85a30"),
    ),
    "pickles": foods.scattered(PICKLE, [(-42, -22), (-20, -28)], 0.75),
    "swiss_cheese": foods.scattered(SWISS, [(28, -22)], 1.05, tableware.tray(SWISS)),
    "chilli_bowl": Food(
        chilli_bowl, appliances.cooker(CHILLI), cooked=beans((-22, 6), (0, 12), (20, 5), (2, 0)).scale(2)
    ),
}
SIGNATURE = group(loaf_back(1), meatballs(2), FOODS["pickles"].layer(1), FOODS["swiss_cheese"].layer(1), loaf_front(1))


def tugboat(x, y):
    return group(
        rect(24, -62, 22, 46, YELLOW, 3),
        rect(-4, -32, 96, 44, WHITE, 8),
        dots([(-32, -34), (-6, -34), (20, -34)], 7, SKY),
        path("M-96-18H92L70 22H-72z", RED),
    ).at(x, y)


def crane(x):
    return line("M0 0V-170M-40-150H130M0-170L130-150M0-170L-40-150M104-150v50", ORANGE, 7).at(x, -190) + rect(
        x + 104, -276, 54, 28, TEAL, 3, outline=0
    )


def backdrop():
    gulls = line(
        "".join(f"M{x} {y}q12-14 22 0q10-14 22 0" for x, y in ((-420, -340), (-340, -310), (300, -350))), IRON, 4
    )
    quay = scenery.skyline(["#e88a6c", "#f5cf6e", "#7fb8d8", "#a5cf9a"], 270, 320, step=110, seed=6)
    view = group(
        scenery.sky("#8fd0f0", "#e8f6fa"),
        scenery.cloud(60, -350, 0.7),
        gulls,
        crane(-620),
        quay,
        scenery.sea(-190, "#4aa6cf"),
        tugboat(-300, -150),
        tugboat(360, -160),
    )
    salami = [
        line(f"M{x} -440v{30 + x % 50}", INK, 3)
        + tube(f"M{x} {-396 + x % 50}v90", colour, 30, 3)
        + line(f"M{x - 15} {-370 + x % 50}h30m0 36h-30", CREAM, 3)
        for x, colour in (
            (-1010, CHILLI),
            (-940, "#d98a6c"),
            (-870, CHILLI),
            (740, "#d98a6c"),
            (810, CHILLI),
            (880, "#d98a6c"),
        )
    ]
    jars = [props.canister(GREEN), props.flask(GOLD), props.canister(RED), props.canister(YELLOW)]
    return group(
        view,
        scenery.windowed_wall("#f4f8f8", HARBOUR, (-440, 290), 660, -400, -104, 24),
        salami,
        scenery.shelf(-970, -120, 300, jars),
        scenery.shelf(840, -120, 300, jars[::-1]),
        scenery.wall("#cfe6ee", "tiles", -76),
        scenery.checker_band(-76, 11, (WHITE, NAVY)),
        scenery.awning(TEAL, WHITE, -420, 78),
    )


def building():
    bulbs = dots([(x, -44) for x in range(-190, 191, 38)], 6, YELLOW)
    return buildings.shop(
        "#e6f2f5",
        HARBOUR,
        NAVY,
        "flat",
        bulbs + buildings.giant(SIGNATURE, -142, 1.75),
        awning=TEAL,
        siding="planks",
        trimmings=[props.canister(GREEN).scale(0.5).at(-232, 192), props.canister(RED).scale(0.5).at(232, 192)],
    )


DESIGN = Design(
    14,
    Theme(accent=HARBOUR, cloth="#f7e3a8", counter="#dfe6ea", surface="#eef3f0", pattern="checks"),
    FOODS,
    backdrop(),
    building(),
    SIGNATURE,
    [
        props.plant(HARBOUR),
        props.canister(GREEN),
        props.napkins(HARBOUR),
        props.flask(GOLD),
        props.shakers(),
        props.utensils(TEAL),
    ],
    sides_after=1,
)


def make():
    publish(DESIGN)
