"""Event restaurant 51: chops, skewers and iced tea at a garden party."""

from draw import circle, ellipse, gleam, group, line, path, polygon, rect, tube
from kitchen_kit import appliances, buildings, drinks, foods, props, scenery, tableware
from kitchen_kit.design import Design, Food, Theme
from kitchen_kit.publish import publish
from palette import BLUE, BROWN, CREAM, GREEN, INK, LEAF, PINK, PURPLE, RED, WHITE, WOOD, YELLOW, darker

SAUCE = "#7a2418"
TEA = "#d9802c"
CHOP = "M-50-2C-52-36 0-40 26-24S52 20 20 30S-48 30-50-2z"

CORN = group(
    rect(0, 0, 50, 26, YELLOW, 11, outline=4),
    line("M-20-4h40M-20 5h40", "#e0a020", 2),
    foods.grill_marks(0, 0, 18, 3, 13),
).rotate(15)
TOMATO = foods.berry(RED, 18) + line("M-6-16l6 4l6-4M0-12v-8", LEAF, 4)
LEMON_SLICE = foods.citrus_slice(foods.LEMON)


def chop(meat):
    return group(
        tube("M24-8L54-30", CREAM, 9, 4),
        circle(58, -33, 8, CREAM, outline=4),
        path(CHOP, darker(meat, 0.25)).at(0, 11),
        path(CHOP, "#fbe6c0"),
        path(CHOP, meat, outline=0).scale(0.86),
    )


def pork_chop(level):
    return chop("#e0a060") + foods.grill_marks(-4, -2, 40)


def skewer(level):
    pieces = [
        rect(0, -44, 38, 22, RED, 7, outline=4),
        ellipse(0, -19, 21, 12, GREEN, outline=4),
        rect(0, 5, 38, 22, YELLOW, 7, outline=4),
        ellipse(0, 30, 20, 12, PURPLE, outline=4),
    ]
    return group(
        tube("M0-68V66", "#f0d39c", 4, 3), pieces, line("M-10-44h20M-10-19h20M-10 5h20M-10 30h20", BROWN, 3, 0.6)
    ).rotate(42)


def iced_tea(level):
    return group(drinks.tumbler(TEA, 2, drinks.straw(BLUE)), LEMON_SLICE.scale(0.8).at(-32, -36))


FOODS = {
    "pork_chop": Food(pork_chop, appliances.grill(kettle=True), raw=chop("#ffb0a8")),
    "barbecue_sauce": foods.drizzled(
        "M-38-2L-24-24L-18 10L-2-26L2 10L18-18L22 8", SAUCE, tableware.bottle(SAUCE, foods.chilli()), 7
    ),
    "grilled_corn": foods.scattered(CORN, [(-32, 36)], 1.1, tableware.basket(CORN)),
    "cherry_tomatoes": foods.scattered(TOMATO, [(48, 18), (30, 36)], 0.75),
    "veggie_skewer": Food(skewer, appliances.grill()),
    "iced_tea": Food(iced_tea, drinks.tank(TEA, LEMON_SLICE)),
}
SIGNATURE = group(FOODS[name].layer(1) for name in ("pork_chop", "barbecue_sauce", "grilled_corn"))


def house(x):
    return group(
        rect(0, -130, 380, 300, "#fbe9c8", 4),
        polygon([(-230, -270), (0, -400), (230, -270)], "#d9745a", 10),
        buildings.window(96, -200, 90, 90, WHITE, buildings.DAY_GLASS).both_sides(),
    ).at(x, 0)


def balloons(x, y):
    return group(
        line(f"M0 150L{dx} {dy}", INK, 2)
        + ellipse(dx, dy, 28, 34, colour)
        + gleam(f"M{dx - 15} {dy - 8}q2-12 10-16", 4)
        for dx, dy, colour in ((-34, 0, RED), (34, 4, BLUE), (0, -36, YELLOW))
    ).at(x, y)


def backdrop():
    return group(
        scenery.sky("#62c2f2", "#d8f3fb"),
        scenery.sun(-560, -370, 50),
        [scenery.cloud(x, -340, 0.9) for x in (-240, 380, 980)],
        scenery.hills(-140, 50, "#a8dc8c"),
        house(-900),
        house(760),
        scenery.tree(-440, -40, 1.4),
        scenery.tree(260, -40, 1.6, LEAF),
        scenery.fence(-160),
        balloons(-70, -290),
        [scenery.bush(x, 0, 1.1) for x in scenery.across(330, 90)],
        [props.flowers((PINK, YELLOW)[i % 2]).at(x, 10) for i, x in enumerate(scenery.across(330, -75))],
        scenery.bunting([RED, YELLOW, BLUE, WHITE], -470, 60),
    )


def building():
    return buildings.shop(
        "#fbe9c8",
        RED,
        LEAF,
        "gable",
        buildings.sign(SIGNATURE, RED, -116),
        awning=RED,
        siding="planks",
        trimmings=balloons(0, 0).scale(0.55).at(222, 130),
    )


DESIGN = Design(
    51,
    Theme(accent="#e0301e", cloth="#9fd0f0", counter=WOOD, surface="#ffe2d8", pattern="checks"),
    FOODS,
    backdrop(),
    building(),
    SIGNATURE,
    [props.flowers(YELLOW), props.flask(RED), props.utensils(BLUE), props.napkins(RED), props.plate_stack(BLUE)],
)


def make():
    publish(DESIGN)
