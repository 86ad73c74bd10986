"""Restaurant 10: waffles, crepes, sundaes and cocoa in a pastel parlour."""

from draw import circle, dots, ellipse, flat, gleam, group, line, path, polygon, rect, scallop, tube
from kitchen_kit import appliances, buildings, drinks, foods, props, scenery, tableware
from kitchen_kit.design import Design, Food, Theme, from_level
from kitchen_kit.publish import publish
from palette import BROWN, CHOCOLATE, CREAM, GOLD, PINK, PURPLE, RED, SKY, WHITE, YELLOW, darker

CANDY = "#f77fb0"
MINT = "#a8ead6"
LILAC = "#d3bcf5"
WAFER = "#eeb55e"
KIWI = foods.round_slice("#9a7444", "#9bd640", "#332b38")


def waffle(level, colour=WAFER):
    pits = [
        rect(x * (1 + y / 260), y, 19, 13, flat(darker(colour, 0.28)), 3, outline=0)
        for y in (-20, 0, 20)
        for x in (-37, -12, 12, 37)
    ]
    corners = [(-52, -36), (52, -36), (63, 35), (-63, 35)]
    return group(
        polygon(corners, darker(colour, 0.2), 14).at(0, 12),
        polygon(corners, colour, 14),
        pits,
        from_level(level, 2, dots([(x, y + x % 3) for x in range(-48, 49, 24) for y in (-11, 9, 29)], 2.2, WHITE)),
    )


def round_crepe(colour):
    return ellipse(0, 10, 62, 29, colour, outline=4) + dots(
        [(-28, 6), (4, 0), (26, 16), (-6, 20)], 5, darker(colour, 0.15)
    )


def crepe(level):
    """Folded to a fan, point down."""
    fan = "M0 52L-62-14Q0-62 62-14z"
    return group(
        path(fan, "#f0c06c"),
        path("M0 52L-58-6Q0-40 58-6z", "#ffe3a0", outline=4),
        dots([(-18, 2), (14, 8), (0, 26), (28, -6)], 5, "#e8b05c"),
        from_level(level, 2, path("M0 52L-24 24Q0 14 24 24z", GOLD if level == 3 else CANDY, outline=4)),
    )


def sundae(level):
    scoops = [
        scallop(x, y, 21, 19, colour, 9, 0.3, outline=4)
        for x, y, colour in ((0, -34, CREAM), (-20, -10, PINK), (20, -10, MINT))
    ]
    return group(
        from_level(level, 2, tube("M22-24L44-58", WAFER, 9, 3.5)),
        scoops,
        foods.berry(RED, 8).at(0, -56),
        ellipse(0, 52, 28, 8, SKY, outline=4),
        tube("M0 30V48", SKY, 7, 4),
        path("M-46 0H46Q42 36 0 36T-46 0z", GOLD if level == 3 else SKY),
        gleam("M-32 10q4 12 14 16", 4),
    )


def cocoa(level):
    return drinks.mug(CHOCOLATE, level, PURPLE) + [
        rect(x, y, 18, 15, WHITE, 5, outline=3).rotate(x, x, y) for x, y in ((-14, -38), (12, -42), (0, -32))
    ]


FOODS = {
    "waffle": Food(
        waffle, appliances.press(), tableware.jar("#fbe9b8", waffle(1).scale(0.42)), raw=waffle(1, "#fdf0cf")
    ),
    "strawberries": foods.scattered(
        foods.strawberry(), [(-36, -20), (-30, 12)], 0.9, tableware.basket(foods.strawberry())
    ),
    "chocolate_sauce": foods.drizzled(
        "M-6-28L2 26L16-30L26 26L38-28L50 22", CHOCOLATE, tableware.bottle(CHOCOLATE, foods.cube(BROWN)), 7
    ),
    "crepe": Food(
        crepe,
        appliances.griddle(round_plate=True),
        tableware.basket(foods.egg()),
        raw=round_crepe("#fff6dc"),
        cooked=round_crepe("#f5c66e"),
    ),
    "kiwi": foods.scattered(KIWI, [(-36, -20), (-22, 0)], 0.85),
    "cream_swirl": foods.scattered(foods.dollop(), [(24, -26)], 1.25),
    "sundae": Food(sundae, appliances.tower(foods.dollop(PINK)), plate=tableware.coaster()),
    "hot_chocolate": Food(cocoa, drinks.boiler(CHOCOLATE)),
}
SIGNATURE = sundae(2)


def lollipop(x, y, colour, size=1):
    swirl = line("M0 0a7 7 0 0 1 14 0a14 14 0 0 1-28 0a22 22 0 0 1 44 0a30 30 0 0 1-60 0", WHITE, 7)
    return group(tube("M0 0V130", WHITE, 7, 2), circle(0, 0, 44, colour), swirl).scale(size).at(x, y)


def backdrop():
    rainbow = [
        line(f"M{-r} 0a{r} {r} 0 0 1 {2 * r} 0", colour, 26).at(-70, -60)
        for r, colour in zip(range(310, 200, -25), (PINK, "#ffd0a0", "#fff0a8", MINT, LILAC))
    ]
    view = group(
        scenery.sky("#bfe4ff", "#fde4f4", "#fff3dc"),
        rainbow,
        [
            scenery.cloud(x, y, size)
            for x, y, size in ((-340, -120, 1.3), (210, -120, 1.3), (-480, -320, 0.7), (380, -330, 0.8))
        ],
        lollipop(-520, -210, CANDY),
        lollipop(400, -200, "#7fd6c0", 0.9),
    )
    jars = [props.canister(colour, WHITE) for colour in (CANDY, YELLOW, MINT, LILAC)]
    icing = path("M-1200-545V-440" + "q30 60 60 0q20 28 40 0q26 76 52 0q24 36 48 0" * 12 + "V-545z", "#fff8fb")
    sprinkles = [
        line(f"M{x} {-500 + x % 47}l{x % 13 - 6} 12", (CANDY, SKY, GOLD)[i % 3], 6)
        for i, x in enumerate(scenery.across(53))
    ]
    return group(
        view,
        scenery.windowed_wall("#ffd3e4", WHITE, [-70], 1120, -400, -96, 150),
        [scenery.shelf(x, y, 340, jars[::step], WHITE) for x in (-900, 760) for y, step in ((-280, 1), (-140, -1))],
        lollipop(1060, -230, LILAC),
        scenery.wall(MINT, "stripes", -70),
        scenery.band(-78, -62, WHITE, 3),
        icing,
        sprinkles,
    )


def building():
    puffs = scallop(0, -44, 226, 40, WHITE, 18, 0.7) + [
        line(f"M{x} {-62 + x % 29}l7 8", (CANDY, SKY, GOLD)[x % 3], 6) for x in range(-180, 181, 40)
    ]
    return buildings.shop(
        "#ffd3e4",
        "#7fd6c0",
        LILAC,
        "flat",
        group(puffs.at(0, 8), buildings.giant(SIGNATURE, -132, 1.4)),
        awning=CANDY,
        trimmings=[lollipop(-228, 130, CANDY, 0.62), lollipop(228, 130, PURPLE, 0.62)],
    )


DESIGN = Design(
    10,
    Theme(accent=CANDY, cloth=LILAC, counter="#fbe3ec", surface="#e9f8f2", pattern="checks"),
    FOODS,
    backdrop(),
    building(),
    SIGNATURE,
    [
        props.flowers(YELLOW, PINK),
        props.canister(CANDY, WHITE),
        props.napkins(CANDY),
        props.plate_stack(CANDY),
        props.canister(SKY, WHITE),
    ],
    sides_after=1,
)


def make():
    publish(DESIGN)
