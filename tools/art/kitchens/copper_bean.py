"""Restaurant 11: croissants, muffins and coffee in a brick coffee house."""

from draw import dots, ellipse, flat, gleam, group, line, path, polygon, rect
from kitchen_kit import appliances, buildings, drinks, foods, props, scenery, tableware
from kitchen_kit.design import COPPER, Design, Food, Theme, from_level
from kitchen_kit.publish import publish
from palette import BLACK, BROWN, CHOCOLATE, CREAM, GOLD, GREEN, IRON, ORANGE, PINK, RUBY, SKY, WHITE, WOOD, darker

FOREST = "#3f8a72"
SMOOTHIE = "#c455a8"
COFFEE = "#a8683a"

ALMOND = path("M-22 8C-18-16 10-16 24-8C14 12-10 20-22 8z", "#fff0d0", outline=4) + line("M-12 4L12-5", WOOD, 2.5)
RASPBERRY = group(
    foods.berry(RUBY, 8).at(*place)
    for place in ((-11, -9), (0, -13), (11, -9), (-12, 3), (12, 3), (0, -1), (-6, 13), (6, 13))
)
BEAN = ellipse(0, 0, 15, 21, CHOCOLATE, outline=3).rotate(25) + line("M8-17Q-6-4 2 2T-8 17", CREAM, 2.5)


def croissant(level, colour="#eaa548"):
    rolls = [
        ellipse(0, 0, width, height, colour).rotate(angle).at(x, y)
        for x, y, width, height, angle in ((52, 26, 11, 19, 10), (42, 8, 16, 26, 38), (23, -2, 19, 33, 16))
    ]
    return group(
        group(rolls).both_sides(),
        ellipse(0, -5, 21, 37, colour),
        gleam("M-10-18q2-12 8-15", 4),
        from_level(level, 2, gleam("M-32-10q0-10 4-14M24-24l4 8", 3)),
        from_level(level, 3, dots([(-6, 14), (8, 4), (26, 12), (-26, 14), (44, 14), (-44, 12)], 2, WHITE)),
    )


def muffin(level, crumb="#dc9a50"):
    case = (SKY, FOREST, GOLD)[level - 1]
    return group(
        polygon([(-42, 0), (42, 0), (32, 52), (-32, 52)], case, 6),
        line("M-22 14l3 32M0 14v32M22 14l-3 32", darker(case, 0.3), 3),
        path("M-48 8C-66-10-40-46 0-46S66-10 48 8Q0 20-48 8z", crumb),
        dots([(-32, -4), (-6, 4), (26, 0), (-14, -26), (18, -24), (40, -12)], 4.5, CHOCOLATE),
    )


def frosting(level):
    return group(
        path("M-44-22C-30-54 30-54 44-22q-2 16-14 4q-8 20-20 2q-10 12-20 0q-12 16-20-2q-12 8-14-4z", PINK, outline=4),
        gleam("M-26-32q8-8 18-9", 4),
        from_level(level, 2, line("M14-36l6 3M26-26l5-3M-8-26l5 2" + "M-30-22l5-2M4-22l3-4" * (level - 2), WHITE, 3)),
    )


def smoothie(level):
    return drinks.tumbler(SMOOTHIE, level, drinks.straw(GREEN)) + foods.cluster(foods.berry("#5a62c9")).scale(0.8).at(
        -26, -44
    )


def cappuccino(level):
    return group(
        drinks.cup(COFFEE, level, WHITE, FOREST),
        ellipse(0, -17, 24, 7, flat(CREAM), outline=0),
        BEAN.scale(0.5, 0.36).at(0, -18),
        line("M-12-42q-8-9 0-18M12-42q-8-9 0-18", WOOD, 4),
    )


FOODS = {
    "croissant": Food(croissant, appliances.oven(), plate=tableware.wooden_plate(), raw=croissant(1, "#fbeccb")),
    "chocolate_drizzle": foods.drizzled(
        "M-50 14L-36-16L-28 18L-14-32L-6 20L6-34", CHOCOLATE, tableware.bottle(CHOCOLATE, foods.cube(BROWN))
    ),
    "almonds": foods.scattered(ALMOND, [(26, -22), (24, 4), (44, 4), (48, 26), (12, 22)], 0.58),
    "muffin": Food(muffin, appliances.oven(COPPER), raw=muffin(1, "#fbeccb")),
    "pink_frosting": Food(frosting, holder=tableware.jar(PINK, foods.dollop(PINK))),
    "raspberry": foods.scattered(RASPBERRY, [(0, -48)], 0.85),
    "berry_smoothie": Food(smoothie, drinks.tank(SMOOTHIE, foods.strawberry())),
    "cappuccino": Food(cappuccino, drinks.boiler(COFFEE)),
}
SIGNATURE = cappuccino(2)


def chalkboard(x):
    rows = [
        picture.scale(0.36).at(-76, y) + line(f"M-40 {y}q10-10 20 0t20 0t20 0t20 0M66 {y}h24", WHITE, 4, 0.8)
        for y, picture in ((-62, cappuccino(1)), (0, croissant(1)), (62, muffin(1)))
    ]
    return group(rect(0, 0, 260, 236, WOOD, 10), rect(0, 0, 232, 208, "#3b4a48", 4), rows).at(x, -260)


def street_window(x):
    trees = [scenery.tree(dx, 130, 0.9, colour) for dx, colour in ((-70, ORANGE), (70, GOLD))]
    return group(
        rect(0, 0, 320, 280, "#c8e8f2", 6),
        trees,
        line("M-53-140V140M53-140V140M-160-46H160M-160 46H160", IRON, 6),
        rect(0, 0, 320, 280, None, 6, outline=14, ink=IRON),
    ).at(x, -250)


def backdrop():
    stock = [props.canister(CHOCOLATE, COPPER), props.plant(CREAM), props.canister(COFFEE, COPPER)]
    return group(
        scenery.wall("#c4785c", "bricks"),
        chalkboard(-70),
        street_window(-560),
        street_window(420),
        [scenery.shelf(x, y, 270, stock[::step]) for x in (-950, 840) for y, step in ((-290, 1), (-150, -1))],
        scenery.framed(1090, -260, BEAN.scale(2.4)),
        scenery.wall(FOREST, "tiles", -80),
        scenery.band(-90, -72, WOOD, 4),
        scenery.band(-540, -440, "#5c3b30", 4),
        [scenery.pendant(x, -360, COPPER) for x in (-770, -300, 160, 640)],
    )


def building():
    return buildings.shop(
        "#c4785c",
        FOREST,
        BLACK,
        "flat",
        buildings.giant(SIGNATURE, -146, 1.35),
        awning=FOREST,
        siding="bricks",
        trimmings=[BEAN.scale(0.9).at(x, -44) for x in (-180, -130, 130, 180)],
    )


DESIGN = Design(
    11,
    Theme(accent=FOREST, cloth="#e6cfa8", counter="#8a5236", surface="#e8c79a", pattern="planks"),
    FOODS,
    backdrop(),
    building(),
    SIGNATURE,
    [
        props.plant(CREAM),
        props.canister(CHOCOLATE, COPPER),
        props.flask(ORANGE),
        props.napkins(FOREST),
        props.plate_stack(FOREST),
    ],
)


def make():
    publish(DESIGN)
