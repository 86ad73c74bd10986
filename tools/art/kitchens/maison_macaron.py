"""Restaurant 13: cakes, mousse and rose tea in a gilded patisserie."""

from draw import circle, dots, ellipse, flat, gleam, group, line, path, rect, ring_points, scallop, tube
from kitchen_kit import appliances, buildings, drinks, foods, props, scenery, tableware
from kitchen_kit.design import Design, Food, Theme, by_finish, from_level
from kitchen_kit.publish import publish
from palette import BROWN, CHOCOLATE, CREAM, GLASS, GOLD, GREEN, PINK, RED, RUBY, WHITE, YELLOW, darker, lighter

LAVENDER = "#a88be0"
PISTACHIO = "#a5dcb0"
MANGO = "#ffb52e"
ROSE = "#f07a96"


def macaron(colour):
    return group(
        rect(0, 10, 46, 16, colour, 8, outline=4),
        rect(0, 1, 42, 9, WHITE, 4, outline=3),
        path("M-23-3C-23-22 23-22 23-3z", colour, outline=4),
        gleam("M-13-9q4-4 9-4", 2.5),
    )


def sponge(level, crumb="#f5c670"):
    return group(
        path("M-52-18V30C-48 54 48 54 52 30V-18z", crumb),
        line("M-49 12C-36 32 36 32 49 12", WHITE, 9),
        from_level(level, 2, line("M-49 17C-36 37 36 37 49 17", RUBY, 3.5)),
        ellipse(0, -18, 52, 21, lighter(crumb, 0.35)),
        from_level(level, 3, [foods.berry(WHITE, 6).at(*p) for p in ring_points(18, 50, 17, 0, 31) if p[1] > 32]),
    )


def glaze(level):
    drip = 8 + 4 * level
    return group(
        path(
            f"M-53-18C-53-47 53-47 53-18V-4q-6 {drip} -14 2q-8 {drip + 12} -20 4q-8 {drip} -18 1q-10 {drip + 14} -22-1q-8 {drip} -16-3q-8 {drip} -16-5z",
            CHOCOLATE,
            outline=4,
        ),
        gleam("M-38-22q10-10 26-11", 4, 0.45),
    )


def mousse(level):
    glass = "M-38-22V36Q-36 54 0 54T38 36V-22z"
    return group(
        path(glass, MANGO),
        rect(0, 16, 71, 13, flat(CREAM), 2, outline=0),
        ellipse(0, -22, 38, 12, lighter(MANGO, 0.3), outline=4),
        gleam("M-27-2v36"),
        foods.cube(MANGO).scale(0.62).at(-12, -32),
        from_level(level, 2, foods.dollop().scale(0.7).at(12, -36)),
        from_level(level, 3, foods.sprig().scale(0.6).at(-2, -52)),
    )


def rose_tea(level):
    bloom = scallop(0, 0, 13, 12, RUBY, 6, outline=3) + line("M-4 0a4 4 0 1 1 4 5", darker(RUBY, 0.4), 2)
    return group(drinks.cup(ROSE, level, WHITE, LAVENDER), foods.leaf().scale(0.5).at(-22, 44), bloom.at(-40, 38))


@by_finish
def cake_stand(finish):
    china = finish.pick(WHITE, lighter(LAVENDER, 0.5), GOLD)
    return group(
        ellipse(0, 55, 40, 8, china, outline=4),
        scallop(0, 28, 70, 22, china, 20, 0.4, outline=4),
        ellipse(0, 27, 58, 15, flat(WHITE), outline=0),
    )


FOODS = {
    "sponge_cake": Food(sponge, appliances.oven(), plate=cake_stand(), raw=sponge(1, "#fdf0cf")),
    "chocolate_glaze": Food(glaze, holder=tableware.jar(CHOCOLATE, foods.cube(BROWN))),
    "macaron": foods.scattered(macaron("#7fd69a"), [(-22, -34)], 0.98, tableware.tray(macaron("#7fd69a"))),
    "glace_cherry": foods.scattered(foods.cherry(RED), [(32, -34), (16, -26)], 0.85),
    "mango_mousse": Food(
        mousse, appliances.mixer(MANGO), plate=tableware.coaster(), cooked=foods.dollop(MANGO).scale(2)
    ),
    "rose_tea": Food(rose_tea, drinks.teapot(ROSE, WHITE)),
}
SIGNATURE = group(FOODS[name].layer(2) for name in ("sponge_cake", "chocolate_glaze", "macaron", "glace_cherry"))


def macaron_tower():
    colours = (PINK, PISTACHIO, YELLOW, LAVENDER)
    return group(
        ellipse(0, 58, 56, 9, GOLD, outline=4),
        [
            macaron(colours[(row + i) % 4]).scale(0.72).at(34 * i - 17 * (2 - row), 42 - 25 * row)
            for row in range(3)
            for i in range(3 - row)
        ],
    )


def cloche(crumb):
    return group(
        sponge(2, crumb).scale(0.7).at(0, 26),
        path("M-52 60V10C-52-50 52-50 52 10V60z", flat(GLASS), opacity=0.4),
        circle(0, -42, 8, GOLD),
        rect(0, 62, 120, 9, GOLD),
    )


def chandelier(x):
    arms = [
        tube(f"M0-400Q{dx / 2} -340 {dx} -378", GOLD, 4, 1.5)
        + scenery.glow(dx, -408, 46)
        + rect(dx, -394, 9, 28, WHITE, 3, outline=2)
        + dots([(dx, -414)], 6, YELLOW)
        + ellipse(dx, -352, 5, 9, GLASS, outline=2)
        for dx in (-84, -34, 34, 84)
    ]
    return group(line("M0-540V-370", GOLD, 6), arms).at(x, 20)


def backdrop():
    niches = scenery.across(520, 190)
    displays = [
        scenery.shelf(x, y, 300, things, WHITE)
        for x in niches
        for y, things in (
            (-250, [cloche(PINK), macaron_tower(), cloche(PISTACHIO)]),
            (-112, [macaron_tower(), cloche("#f5c670"), props.flowers(ROSE), macaron_tower()]),
        )
    ]
    panels = scenery.row(rect(0, 0, 200, 60, None, 8, outline=4, ink=GOLD), 260, -24, 60)
    return group(
        scenery.wall("#fbeaf0", "stripes"),
        displays,
        scenery.windowed_wall("#dccdf5", GOLD, niches, 370, -410, -100, 150),
        scenery.band(-74, 40, WHITE, 4),
        panels,
        scenery.band(-540, -450, WHITE, 4),
        scenery.row(circle(0, 0, 20, WHITE), 40, -450),
        scenery.band(-540, -454, flat(WHITE)),
        line("M-1170-470H1170", GOLD, 5),
        [chandelier(x) for x in scenery.across(520, -70)],
    )


def building():
    topiary = group(
        line("M0 0V-60", BROWN, 7), circle(0, -74, 24, GREEN, outline=4), rect(0, -8, 38, 30, WHITE, 5, outline=4)
    )
    return buildings.shop(
        "#eadffb",
        WHITE,
        PISTACHIO,
        "mansard",
        buildings.giant(SIGNATURE, -140, 1.4),
        awning=LAVENDER,
        trimmings=topiary.at(230, 214).both_sides(),
    )


DESIGN = Design(
    13,
    Theme(accent=LAVENDER, cloth="#c4ead0", counter="#f0d9a0", surface="#faf3f4", pattern="marble"),
    FOODS,
    backdrop(),
    building(),
    SIGNATURE,
    [
        macaron_tower(),
        props.flowers(ROSE),
        props.plate_stack(GOLD),
        props.candle(PINK),
        props.canister(PISTACHIO, GOLD),
    ],
)


def make():
    publish(DESIGN)
