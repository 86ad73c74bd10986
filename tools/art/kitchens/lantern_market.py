"""Restaurant 6: takoyaki, stew, curry and bubble tea at a stall in the night market."""

from draw import circle, dots, ellipse, gleam, group, line, path, polygon, rect, scallop, shine, tube
from kitchen_kit import appliances, buildings, drinks, foods, props, scenery, tableware
from kitchen_kit.design import Design, Food, Theme, from_level
from kitchen_kit.publish import publish
from palette import BLACK, BROWN, CHOCOLATE, CREAM, GOLD, GREEN, ORANGE, PINK, PURPLE, RED, TEAL, WHITE, WOOD, YELLOW

CLAY = "#a8603c"
CURRY = "#d98a26"
MILK_TEA = "#dcb083"
BALLS = ((0, -20), (-30, 16), (30, 16))

BROCCOLI = rect(0, 12, 14, 22, "#b9e07c", 5, outline=4) + scallop(0, -6, 20, 13, "#3f9b3c", 8, outline=4)
ONION = foods.cluster(foods.ring(GREEN, 9))
SHIITAKE = ellipse(0, 0, 23, 18, "#6e4230", outline=4) + line("M-11-6L11 6M11-6L-11 6M0-10V10", CREAM, 3.5)


def takoyaki(level, batter="#efb45a", sauce=CHOCOLATE):
    ball = group(
        circle(0, 0, 29, batter),
        sauce and path("M-24-10Q0-40 24-10q-6 14-14 4q-10 14-20 0q-8 8-14-4z", sauce, outline=0),
        shine(-12, -16, 7, 3.5),
        from_level(level, 2, line("M-8 14l5 2M10 12l5-3", BROWN, 2.5)),
    )
    return group([ball.at(*place) for place in BALLS], from_level(level, 3, tube("M12-36L40-62", GOLD, 3, 2.5)))


def drumstick(skin):
    return group(
        tube("M10-8L34-30", CREAM, 7, 3.5),
        circle(38, -32, 8, CREAM, outline=3.5),
        path("M18-6C8 10 2 22-14 22S-34-2-20-10S2-12 10-16z", skin, outline=4),
        gleam("M-20 0q4-6 12-6", 3),
    )


def stew(level):
    return foods.bowl(level, "#7fb0e0", "#ffe6a8", drumstick("#e8923c").scale(1.2).at(2, -10))


def curry_rice(level):
    grains = line("M-36-14l6-2M-20-26l6 2M-22-6l6-3M-42 2l6 1", "#d9cdb8", 2.5)
    return foods.bowl(
        level,
        TEAL,
        CURRY,
        group(
            scallop(-22, -8, 30, 23, WHITE, 11, 0.4, outline=3.5),
            grains,
            [
                foods.cube(colour).scale(0.45).at(x, y)
                for x, y, colour in ((22, -8, YELLOW), (38, 2, CLAY), (18, 8, ORANGE))
            ],
        ),
    )


def bubble_tea(level):
    pearls = dots([(-16, 49), (-2, 50), (13, 49), (-9, 37), (6, 38), (19, 36), (-21, 35)], 6, BLACK)
    return group(
        drinks.tumbler(MILK_TEA, level, tube("M4-20L14-62", PURPLE, 10, 3.5)),
        pearls,
        rect(0, -38, 82, 11, PINK, 5, outline=4),
    )


FOODS = {
    "takoyaki": Food(
        takoyaki, appliances.dimpled_pan(), plate=tableware.platter("#f0d39c"), raw=takoyaki(1, "#fdf0cf", None)
    ),
    "mayonnaise": foods.drizzled(
        "M-52 10L-36-6L-28 20L-14-30L-2-8L12-34L20 18L36-4L50 14",
        "#fffbe8",
        tableware.bottle("#fff6d0", foods.egg()),
        4,
    ),
    "spring_onion": foods.scattered(ONION, [(0, -36), (-30, 28), (32, 28), (0, 8)], 0.6),
    "chicken_stew": Food(
        stew,
        appliances.pot("#ffe6a8", CLAY),
        tableware.tray(drumstick("#ffc9b4").scale(0.75)),
        raw=drumstick("#ffc9b4").scale(1.6).at(0, 8),
        cooked=drumstick("#d9822f").scale(1.6).at(0, 8),
    ),
    "broccoli": foods.scattered(BROCCOLI, [(-40, -20), (-32, 0)], 0.85),
    "shiitake": foods.scattered(SHIITAKE, [(42, -6), (22, 10)], 0.85, tableware.basket(SHIITAKE)),
    "curry_rice": Food(
        curry_rice,
        appliances.cooker(CURRY),
        cooked=group(foods.cube(c).at(x, 16) for x, c in ((-42, YELLOW), (0, CLAY), (42, ORANGE))),
    ),
    "bubble_tea": Food(bubble_tea, drinks.teapot(MILK_TEA)),
}
SIGNATURE = group(takoyaki(2), FOODS["mayonnaise"].layer(1), FOODS["spring_onion"].layer(1))


def stall(x, colour):
    goods = dots([(dx, -72) for dx in range(-80, 81, 32)], 12, colour)
    return group(
        scenery.glow(0, -110, 190, ORANGE, 0.45),
        rect(0, -80, 230, 160, "#ffd98f", 4, outline=0),
        goods,
        rect(0, -10, 240, 104, "#7c4a4a", 4, outline=0),
        polygon([(-136, -156), (-100, -212), (100, -212), (136, -156)], colour, 6, outline=0),
        buildings.canopy(0, -166, 250, colour),
    ).at(x, 0)


def firework(x, y, colour):
    return group(line("M0-18V-40M0-52v-6", colour, 4).rotate(angle) for angle in range(0, 360, 30)).at(x, y)


def backdrop():
    colours = (RED, TEAL, PURPLE, ORANGE)
    return group(
        scenery.sky("#1d2258", "#4a3a86", "#b5608f"),
        scenery.stars(),
        scenery.moon(520, -335),
        firework(-420, -330, PINK),
        firework(-930, -320, YELLOW),
        scenery.skyline(["#393474", "#322f6b"], 220, 320, (YELLOW, 0.6), 4, 140),
        [stall(x, colours[i % 4]) for i, x in enumerate(scenery.across(350, 60))],
        scenery.string_lights((YELLOW, PINK), -400, 60),
        scenery.awning("#b5333f", "#d9494a", -440, 180),
        [scenery.lantern(x, -372, (RED, GOLD)[i % 2], 0.8) for i, x in enumerate(scenery.across(360, -70))],
    )


def building():
    lamp = (
        ellipse(0, 0, 22, 20, RED, outline=4)
        + rect(0, 22, 16, 7, GOLD, 2, outline=2)
        + rect(0, -21, 16, 7, GOLD, 2, outline=2)
    )
    return buildings.shop(
        "#6a55a3",
        GOLD,
        RED,
        "gable",
        buildings.sign(SIGNATURE, GOLD, -118),
        siding="planks",
        trimmings=[lamp.at(x, 20 + 10 * (i % 2)) for i, x in enumerate(range(-225, 226, 75))],
    )


DESIGN = Design(
    6,
    Theme(accent=PURPLE, cloth="#f0917c", counter="#9b5638", surface="#f0d5ae", pattern="planks"),
    FOODS,
    backdrop(),
    building(),
    SIGNATURE,
    [props.candle(RED), props.flask(CHOCOLATE), props.utensils(RED), props.plate_stack(PURPLE), props.canister(WOOD)],
    sides_after=1,
)


def make():
    publish(DESIGN)
