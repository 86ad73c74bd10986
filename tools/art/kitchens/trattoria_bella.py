"""Event restaurant 52: pizza and spaghetti on a vine-covered terrace above a lake."""

from draw import dots, ellipse, flat, gleam, group, line, path, polygon, rect, scallop, tube
from kitchen_kit import appliances, buildings, drinks, foods, props, scenery, tableware
from kitchen_kit.design import Design, Food, Theme
from kitchen_kit.publish import publish
from palette import BROWN, CREAM, GOLD, GREEN, LEAF, RED, WHITE, WOOD, darker

OLIVE = "#6f9a2a"
TOMATO = "#e0412f"
GRAPE = "#8a3fa8"
TILE = "#d9683f"

GRAPES = group(
    foods.berry(GRAPE, 9).at(*place) for place in ((-14, -10), (0, -12), (14, -10), (-7, 3), (7, 3), (0, 16))
)
PRAWN = group(
    polygon([(-8, 14), (-26, 8), (-20, 26)], RED, 3, outline=3),
    tube("M-12-10C14-26 30 14-6 15", "#ff9f7a", 13, 3.5),
    line("M2-19v11M16-8l-9 4M12 12l-5-7", WHITE, 2.5),
)


def pizza(crust, sauce):
    mozzarella = [
        ellipse(x, y, 13, 8, flat("#fffbe8"), outline=0) for x, y in ((-28, 0), (4, -14), (32, 4), (-10, 24), (20, 26))
    ]
    return group(
        ellipse(0, 14, 65, 43, darker(crust, 0.2)),
        ellipse(0, 7, 65, 43, crust),
        ellipse(0, 7, 53, 33, sauce, outline=2),
        mozzarella,
        [foods.leaf(LEAF).scale(0.5).rotate(x * 4).at(x, y) for x, y in ((0, 6), (-32, 18), (28, -12))],
    )


def margherita(level):
    return pizza("#e9a348", TOMATO)


def spaghetti(level):
    strands = "M-46 22Q-50-14-6-22M-32 30Q-40-4 4-10T44 22M-14 34Q-24 8 6 4T28 32M6-24Q44-22 52 12M2 34Q-2 20 10 18"
    return group(scallop(0, 10, 55, 32, "#ffdf7a", 12, 0.3), line(strands, "#dba030", 3.5))


def dry_pasta():
    return group(
        polygon([(-34, -42), (0, -50), (34, -42), (12, 40), (-12, 40)], "#ffe08a", 4),
        line("M-18-40L-6 34M0-44V34M18-40L6 34", "#dba030", 3),
    )


def tomato_sauce(level):
    return scallop(0, -8, 32, 17, TOMATO, 8, 0.4, outline=3.5) + gleam("M-18-12q6-6 14-6", 3.5)


def grape_soda(level):
    return group(drinks.stemmed_glass(GRAPE, 2, behind=drinks.straw(WHITE)), GRAPES.scale(0.7).at(-32, -42))


FOODS = {
    "margherita": Food(margherita, appliances.dome_oven(), raw=pizza("#fbebcb", "#f59a84")),
    "spaghetti": Food(spaghetti, appliances.pot(), tableware.basket(dry_pasta().scale(0.62)), raw=dry_pasta()),
    "tomato_sauce": Food(tomato_sauce, holder=tableware.jar(TOMATO, foods.berry(RED, 20))),
    "basil": foods.scattered(foods.sprig(LEAF), [(-14, -34)], 1.1),
    "prawns": foods.scattered(PRAWN, [(-34, 26), (36, 22)], 0.9, tableware.tray(PRAWN)),
    "grape_soda": Food(grape_soda, drinks.cask(GRAPE, GRAPES)),
}
SIGNATURE = group(FOODS[name].layer(1) for name in ("spaghetti", "tomato_sauce", "basil", "prawns"))


def villa(x, y, colour):
    return group(
        rect(0, 0, 76, 64, flat(colour), 2, outline=0),
        polygon([(-46, -30), (0, -54), (46, -30)], TILE, 3, outline=0),
        line("M-18-12v12M18-12v12", BROWN, 9),
    ).at(x, y)


def backdrop():
    colours = ("#fbd9a0", "#f7b8a0", CREAM, "#f5e08a")
    village = [
        villa(side * x - 70, y, colours[i % 4])
        for side in (-1, 1)
        for i, (x, y) in enumerate(
            (
                (760, -262),
                (660, -236),
                (850, -230),
                (560, -196),
                (740, -186),
                (940, -190),
                (460, -150),
                (640, -140),
                (840, -136),
            )
        )
    ]
    slope = path("M-1200 40V-300Q-700-360-330-110V40z", "#9cc978", outline=0)
    baluster = path("M-9 0q-20 34 0 60v30h18V60q20-26 0-60z", CREAM)
    vines = [
        foods.leafy((GREEN, LEAF)[i % 2]).scale(2).rotate(x).at(x, -452 + x % 34)
        for i, x in enumerate(scenery.across(62))
    ]
    return group(
        scenery.sky("#7cc8f0", "#ffeec8"),
        scenery.sun(-70, -270, 54),
        scenery.mountain(-300, -170, 620, 190, "#a8b4dc"),
        scenery.mountain(170, -170, 700, 160, "#b8c0e4"),
        scenery.sea(-180, "#5ab8dc"),
        slope.at(70, 0).both_sides().at(-70, 0),
        village,
        scenery.row(baluster, 54, -64),
        scenery.band(-84, -60, CREAM, 4),
        [rect(x, -220, 50, 520, CREAM, 4) for x in (-1010, 870)],
        scenery.band(-540, -450, WOOD, 4),
        [GRAPES.scale(1.4).at(x, -392) for x in scenery.across(290, 40)],
        vines,
        dots([(x, -500) for x in scenery.across(200)], 6, BROWN),
    )


def building():
    return buildings.shop(
        "#fbd9a0",
        OLIVE,
        TILE,
        "gable",
        buildings.sign(SIGNATURE, OLIVE, -116),
        awning=LEAF,
        trimmings=[GRAPES.at(x, 96) for x in (-222, 222)],
    )


DESIGN = Design(
    52,
    Theme(accent=OLIVE, cloth="#f5a08f", counter="#e8dcc8", surface="#f0c9a0"),
    FOODS,
    backdrop(),
    building(),
    SIGNATURE,
    [props.plant(), props.flask("#b5b93c"), props.candle(), props.canister(GOLD), props.plate_stack(OLIVE)],
    sides_after=2,
)


def make():
    publish(DESIGN)
