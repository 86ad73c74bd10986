"""Restaurant 2: omelettes, pie, salad and cola in a chrome diner car that crosses the city by night."""

from draw import circle, dots, ellipse, flat, gleam, group, line, path, polygon, rect, scallop, shine, star, tube
from kitchen_kit import appliances, buildings, drinks, foods, props, scenery, tableware
from kitchen_kit.design import Design, Food, Theme, from_level
from kitchen_kit.publish import publish
from palette import BLACK, BLUE, GOLD, GREEN, LEAF, PINK, RED, STEEL, WHITE, YELLOW, darker

COLA = "#6b3220"
MINT = "#8fdcd0"
PASTRY = "#eeae55"

TOMATO = foods.round_slice(RED, "#ff8468", "#ffe2a0")
BACON = group(
    tube("M-22 6q8-12 15-4t15-3t14-5", "#d1493f", 13, 3.5), line("M-22 6q8-12 15-4t15-3t14-5", "#ffd3c0", 3.5)
)
HALF_EGG = group(ellipse(0, 0, 23, 17, flat(WHITE), outline=4), circle(3, 0, 10, GOLD, outline=0), shine(0, -3, 4, 2))
OLIVE = group(
    ellipse(0, 0, 19, 15, "#4d3b5c", outline=4), ellipse(7, 0, 5, 6, flat(BLACK), outline=0), shine(-7, -6, 6, 3)
)
APPLE = foods.berry(RED, 21) + foods.leaf().scale(0.42).at(9, -22)


def omelette(level):
    herbs = line("M-34 6l6-3M-8-18l6 2M26-6l5 4M6 12l6-2M42 14l4-4M-22-8l3 4", LEAF, 3)
    return group(
        path("M-62 26Q-66 42-46 44H46Q66 42 62 26z", "#f2b53a"),
        from_level(level, 3, path("M-40 30h80q-4 20-14 8q-10 22-24 4q-14 12-22-2q-14 10-20-10z", "#ff9f2e", outline=3)),
        path("M-63 26C-62-48 62-48 63 26Q30 38 0 33T-63 26z", "#ffd94f"),
        [
            ellipse(x, y, r, r * 0.55, flat("#eb9f2c"), outline=0, opacity=0.55)
            for x, y, r in ((-30, 14, 10), (18, -10, 12), (36, 18, 8))
        ],
        gleam("M-44 0q10-18 30-21"),
        from_level(level, 2, herbs),
    )


def cracked_egg():
    return scallop(0, 10, 56, 30, flat("#fff9ec"), 7, 0.25) + circle(4, 6, 17, GOLD, outline=4) + shine(-2, 0, 6, 3)


def pie(level, pastry=PASTRY):
    lattice = "M-36-10L-6 22M-14-18L24 20M14-19L42 8M36-10L6 22M14-18L-24 20M-14-19L-42 8"
    return group(
        path("M-60 8L-48 44Q0 60 48 44L60 8z", (STEEL, "#6fb8e8", GOLD)[level - 1]),
        line("M-34 34v12M-12 38v12M12 38v12M34 34v12", BLACK, 2.5, 0.3),
        scallop(0, 3, 60, 30, pastry, 16, 0.55),
        ellipse(0, 1, 47, 21, flat("#b9541f"), outline=3),
        line(lattice, darker(pastry, 0.3), 10),
        line(lattice, pastry, 6.5),
        from_level(level, 2, dots([(-52, 2), (-34, 24), (0, 29), (36, 23), (52, 0), (-30, -20), (30, -20)], 2, WHITE)),
    )


def salad(level):
    places = ((-34, -12, LEAF), (32, -12, LEAF), (0, -26, GREEN), (-22, 2, GREEN), (22, 2, "#a5dc5a"))
    carrot = line("M-16-24l12 6M10-10l12-8M-34-6l10 4", "#ff9a2b", 4)
    return foods.bowl(
        level,
        BLUE,
        LEAF,
        group(
            [foods.leafy(colour).scale(1.15).rotate(x).at(x, y) for x, y, colour in places],
            from_level(level, 2, carrot),
        ),
    )


def cola(level):
    fizz = drinks.bubbles((10, -10), (16, 14), (2, 30), (-8, 8), (12, 44))
    return group(
        drinks.tumbler(COLA, level, drinks.straw(PINK)), rect(0, -24, 62, 10, flat("#f3d9b4"), 5, outline=0), fizz
    )


FOODS = {
    "omelette": Food(omelette, appliances.pan(), raw=cracked_egg(), holder=tableware.basket(foods.egg())),
    "bacon": foods.scattered(BACON.rotate(-35), [(-28, 2), (-14, 14)], 1.05, tableware.tray(BACON)),
    "tomato": foods.scattered(TOMATO, [(28, -8), (38, 14), (16, -22), (20, 22)], 0.8),
    "apple_pie": Food(pie, appliances.oven(), raw=pie(1, "#fbeccb"), holder=tableware.basket(APPLE)),
    "whipped_cream": foods.scattered(foods.dollop(), [(-18, -20)], 1.2),
    "cherries": foods.scattered(foods.cherry("#d81f45"), [(20, -18), (36, -4), (16, 4), (38, -26)], 0.8),
    "salad": Food(salad, holder=tableware.basket(foods.leafy())),
    "boiled_egg": foods.scattered(HALF_EGG, [(-26, -20), (-22, 2)], 0.92),
    "olives": foods.scattered(OLIVE, [(22, -26), (32, -4), (12, 4), (40, -22), (4, -34)], 0.7),
    "cola": Food(cola, drinks.fountain(COLA, star(0, 2, 30, RED, radius=4, outline=4))),
}
SIGNATURE = group(pie(2), FOODS["whipped_cream"].layer(2), FOODS["cherries"].layer(1))


def record(x, y, label):
    return group(
        circle(0, 0, 40, BLACK),
        circle(0, 0, 29, None, outline=2, ink="#5d5566"),
        circle(0, 0, 14, label, outline=0),
        dots([(0, 0)], 3, BLACK),
    ).at(x, y)


def backdrop():
    city = group(
        scenery.sky("#232a66", "#5a4a9e", "#e58bb0"),
        scenery.stars(),
        scenery.moon(330, -320),
        scenery.skyline(["#55509c", "#4b468f"], 220, 350, (YELLOW, 0.35), 2, 130),
        scenery.skyline(["#373672", "#2f3168"], 150, 260, (YELLOW, 0.8)),
    )
    neon_star = scenery.neon("M0-36L10-12L36-11L16 6L23 31L0 17L-23 31L-16 6L-36-11L-10-12z", PINK, 5)
    return group(
        city,
        scenery.windowed_wall(MINT, STEEL, scenery.across(600, 300), 470, -385, -115, 70),
        [neon_star.at(x, -320) + record(x, -205, (RED, GOLD)[i % 2]) for i, x in enumerate(scenery.across(600))],
        scenery.band(-540, -425, RED, 4),
        scenery.band(-440, -414, STEEL, 4),
        scenery.neon("M-1170-470H1170", "#7df0ff"),
        scenery.checker_band(-62, 20),
        scenery.band(-42, 40, RED),
        scenery.band(-46, -36, STEEL, 3),
    )


def building():
    fin = polygon([(80, -40), (214, -110), (186, -40)], MINT, 8) + line("M128-52l56-34", WHITE, 5)
    rooftop = group(fin.both_sides(), buildings.sign(SIGNATURE, PINK, -112), star(96, -186, 34, YELLOW, radius=4))
    checks = [
        rect(x, 166 + 10 * (-1) ** i, 20, 20, flat(WHITE), 0, outline=0) for i, x in enumerate(range(-228, 120, 20))
    ]
    return buildings.train_car(STEEL, RED, MINT, rooftop, [checks, scenery.neon("M-226 31H116", PINK, 4)])


DESIGN = Design(
    2,
    Theme(accent=RED, cloth=MINT, counter=STEEL, surface="#fdf3e6", pattern="checks"),
    FOODS,
    backdrop(),
    building(),
    SIGNATURE,
    [
        props.napkins(RED),
        props.shakers(),
        props.flask(RED),
        props.plate_stack(RED),
        props.utensils(MINT),
        props.canister(PINK, STEEL),
    ],
    sides_after=1,
)


def make():
    publish(DESIGN)
