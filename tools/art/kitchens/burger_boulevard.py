"""Restaurant 9: burgers, hot dogs, fries and milkshakes at a stand in the middle of town."""

from draw import circle, dots, ellipse, flat, gleam, group, line, path, polygon, rect, scallop, star, tube
from kitchen_kit import appliances, buildings, drinks, foods, props, scenery, tableware
from kitchen_kit.design import Design, Food, Theme, from_level
from kitchen_kit.publish import publish
from palette import CREAM, GOLD, GREEN, INK, IRON, ORANGE, PINK, RED, SKY, STEEL, WHITE, YELLOW, darker

BUN = "#f0ac52"
BEEF = "#7d452a"
SHAKE = "#ffb3c8"
MUSTARD = "#ffd21f"


def bun_bottom(level):
    return rect(0, 38, 106, 28, BUN, 14) + rect(0, 29, 94, 8, flat("#ffe6b0"), 4, outline=0)


def bun_top(level):
    seeds = [(-8, -38), (14, -42), (28, -28), (4, -26), (-24, -24), (38, -20), (-38, -18), (18, -18)][: 2 + 2 * level]
    flag = line("M0-48V-68", INK, 3) + polygon([(0, -68), (24, -62), (0, -55)], RED, outline=2.5)
    return group(
        from_level(level, 3, flag),
        path("M-54-12C-54-64 54-64 54-12Q54-4 44-4H-44Q-54-4-54-12z", BUN),
        gleam("M-40-26q6-14 22-17"),
        [ellipse(x, y, 4, 2.4, flat(CREAM), outline=0) for x, y in seeds],
    )


def patty(level):
    return rect(0, 17, 108 + 3 * level, 22 + 2 * level, BEEF, 12) + from_level(
        level, 2, line("M-38 20h12M-8 22h14M26 20h12", darker(BEEF, 0.5), 3)
    )


def flat_patty(colour, marks=None):
    return group(ellipse(0, 16, 52, 28, darker(colour)), ellipse(0, 5, 52, 28, colour), marks)


def lettuce(level):
    return scallop(0, -4, 58 + level, 9 + level, GREEN, 14, 0.7, outline=4) + from_level(
        level, 2, gleam("M-40 3q6 4 12 0M24 3q6 4 12 0", 2.5)
    )


def cheese(level):
    return polygon(
        [(-44, 9), (54, 9), (44, 17), (14, 30 + 3 * level), (-16, 17), (-34, 22 + 2 * level)], "#ffc61f", 4, outline=3.5
    )


def roll_back(level):
    return rect(0, -4, 116, 44, BUN, 22) + rect(0, 4, 100, 26, flat("#ffe6b0"), 13, outline=0)


def roll_front(level):
    return group(
        rect(0, 29, 118, 34, BUN, 17),
        gleam("M-42 22h30", 4),
        from_level(level, 2, dots([(x, 31 + x % 5) for x in range(-36, 45, 6 * (5 - level))], 2, CREAM)),
    )


def sausage(level, skin="#cf4f34"):
    return group(
        tube("M-52 2Q0-6 52 2", skin, 19 + level, 4),
        gleam("M-50-3l14-2", 3),
        from_level(level, 2, foods.grill_marks(0, -1, 12, 5, 19)),
    )


def chips(colour, places):
    return group(rect(x, y, 13, 62, colour, 3, outline=3.5).rotate(x / 2.5, x, 20) for x, y in places)


def fries(level):
    places = [(-18, -26), (4, -32), (22, -24), (-28, -12), (-8, -16), (12, -14), (30, -10)][3 - level :]
    return group(
        chips(YELLOW, places),
        path("M-44-14Q0 16 44-14L34 52H-34z", RED),
        gleam("M-32 6l5 36"),
        star(0, 26, 15, (WHITE, YELLOW, GOLD)[level - 1], outline=0 if level < 3 else 3),
    )


def milkshake(level):
    return group(
        drinks.stemmed_glass(SHAKE, level, "tulip", drinks.straw(SKY)),
        foods.dollop().scale(1.2, 0.8).at(-3, -48),
        foods.berry(RED, 8).at(-16, -58),
    )


HEAP = ((-24, 0), (0, -6), (24, 0), (-10, 8), (14, 8))
FOODS = {
    "burger_bun": Food(bun_bottom, top=bun_top, holder=tableware.basket(bun_top(1).at(0, 28).scale(0.48))),
    "beef_patty": Food(
        patty,
        appliances.griddle(),
        raw=flat_patty("#f08a86", dots([(-20, 0), (8, -6), (22, 10), (-4, 14)], 3, "#ffd0c8")),
        cooked=flat_patty("#a35c33", foods.grill_marks(0, 5, 34, 4)),
    ),
    "lettuce": Food(lettuce, holder=tableware.bowl_of(foods.leafy())),
    "cheese": Food(
        cheese, holder=tableware.tray(polygon([(-26, 2), (0, -14), (26, 2), (0, 18)], "#ffc61f", 3, outline=4))
    ),
    "hot_dog_roll": Food(
        roll_back,
        top=roll_front,
        plate=tableware.platter(WHITE),
        holder=tableware.basket(roll_front(1).at(0, -29).scale(0.48, 0.7).rotate(-25)),
    ),
    "sausage": Food(sausage, appliances.grill(), raw=sausage(1, "#ffb4a6"), cooked=sausage(3, "#b8482c")),
    "mustard": foods.drizzled("M-44 0" + "q5.5-14 11-2t11 2" * 4, MUSTARD, tableware.bottle(MUSTARD), 5),
    "french_fries": Food(fries, appliances.fryer(), raw=chips("#fff3c4", HEAP), cooked=chips(YELLOW, HEAP)),
    "milkshake": Food(milkshake, drinks.fountain(SHAKE, foods.strawberry())),
}
SIGNATURE = group(bun_bottom(2), patty(2), lettuce(2), cheese(2), bun_top(2))


def taxi(x):
    return group(
        rect(0, -62, 40, 14, WHITE, 4),
        path("M-76-10L-48-54H44L76-10z", YELLOW),
        path("M-56-14L-40-44H-6V-14zM4-14V-44H36L56-14z", SKY, outline=2),
        rect(0, 8, 230, 48, YELLOW, 18),
        line("M-100 4H100", IRON, 4),
        circle(66, 32, 22, IRON).both_sides(),
    ).at(x, -52)


def street_lamp(x):
    return group(
        line([(x, 30), (x, -300)], IRON, 10),
        line(f"M{x - 44} -300q44-30 88 0", IRON, 7),
        [circle(x + side, -282, 18, "#fff6c9") for side in (-44, 44)],
    )


def backdrop():
    return group(
        scenery.sky("#6fc3f2", "#d5f0fa", "#fdf1cf"),
        [scenery.cloud(x, y) for x, y in ((-640, -350), (160, -372), (820, -340))],
        scenery.skyline(["#b7d3ec", "#c6dcf0"], 300, 440, seed=3, step=130),
        scenery.skyline(["#f6c9b4", "#bfe0d6", "#f8e2a6", "#d3cdf0", "#f7c3cf"], 200, 320, step=210),
        scenery.band(-40, 40, "#aab2bd"),
        taxi(-90),
        taxi(880),
        [street_lamp(x) for x in (-800, -420, 290, 680)],
        [scenery.bush(x, -6) for x in (-1000, -600, 470)],
        scenery.awning(ORANGE, WHITE, step=150),
    )


def building():
    return buildings.shop(
        "#fff0d0",
        RED,
        ORANGE,
        "flat",
        buildings.giant(SIGNATURE, -146, 1.5),
        awning=RED,
        siding="bricks",
        trimmings=[fries(2).scale(0.75).at(-160, -124), milkshake(2).scale(0.75).at(160, -132)],
    )


DESIGN = Design(
    9,
    Theme(accent=ORANGE, cloth="#f59a8c", counter=RED, surface="#f3f1ec"),
    FOODS,
    backdrop(),
    building(),
    SIGNATURE,
    [props.napkins(ORANGE), props.flask(RED), props.shakers(), props.utensils(STEEL), props.plate_stack(PINK)],
    sides_after=2,
)


def make():
    publish(DESIGN)
