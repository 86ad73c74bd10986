"""Restaurant 16: steak, ribs, beans and root beer on a ranch porch at sunset."""

from draw import around, circle, dots, ellipse, gleam, gradient, group, line, path, polygon, rect, scallop, star, tube
from kitchen_kit import appliances, buildings, drinks, foods, props, scenery, tableware
from kitchen_kit.design import Design, Food, Theme, from_level
from kitchen_kit.publish import publish
from palette import BROWN, CREAM, GLASS, GOLD, GREEN, IRON, LEAF, NAVY, ORANGE, RED, WHITE, WOOD, YELLOW, darker

RUST = "#c9582f"
ROOT_BEER = "#7a3a1c"
BEANS = "#d9702f"
CUT = "M-58 0C-58-34-10-40 24-32S68-2 56 18S10 26-12 34S-58 30-58 0z"

HERB_BUTTER = foods.cube(YELLOW) + dots([(-6, -9), (6, -7), (0, -13)], 2.2, LEAF)
CORN = group(
    rect(0, 0, 48, 26, YELLOW, 11, outline=4),
    line("M-20-4h40M-20 5h40M-12-11v22M-2-11v22M8-11v22M16-10v20", "#e0a020", 2),
).rotate(-20)
JALAPENO = foods.round_slice(LEAF, "#c2e59a", WHITE)


def steak_cut(meat):
    return group(
        path(CUT, darker(meat, 0.3)).at(0, 11),
        path(CUT, "#f5dcb0"),
        path(CUT, meat, outline=0).scale(0.88),
        tube("M-42-14Q-46 2-38 18M-42 0H8", CREAM, 6, 2),
    )


def steak(level):
    return group(
        steak_cut("#9b5230"),
        foods.grill_marks(20, -4, 30, 3, 15),
        from_level(level, 2, foods.grill_marks(-20, -4, 30, 3, 15).mirror()),
    )


def ribs(level, meat="#a8402a"):
    bones = [tube(f"M{x + 6} -38L{x - 4} 36", CREAM, 8, 3.5) for x in (-36, -12, 12, 36)]
    return (
        group(
            bones,
            polygon([(-52, -26), (60, -26), (52, 28), (-60, 28)], meat, 14),
            line("M-20-22l-6 46M4-22l-6 46M28-22l-6 46", darker(meat, 0.4), 3),
            gleam("M-42-16h14M-12-16h8M12-16h8", 4),
            from_level(level, 2, dots([(-38, 4), (-12, 12), (12, 2), (38, 10), (40, -8)], 2, CREAM)),
        )
        .rotate(-8)
        .at(0, 4)
    )


def root_beer(level):
    return group(
        tube("M30-16H46Q56-16 56-4V22Q56 34 46 34H30", GOLD if level == 3 else GLASS, 7, 4),
        rect(0, 14, 72, 96, GLASS, 10),
        rect(0, 12, 60, 78, ROOT_BEER, 6, outline=0),
        gleam("M-18-8v48M0-8v48M18-8v48", 5, 0.25),
        scallop(0, -38, 36, 10 + 2 * level, CREAM, 9, outline=4),
    ).at(-6, 0)


def beans():
    return group(
        ellipse(0, 0, 8, 5, "#ffd9a0", outline=2).rotate(x * 2).at(x, y)
        for x, y in ((-34, 0), (-18, 9), (32, 3), (12, 10), (22, -9), (-18, -9), (0, -1))
    )


def bean_soup(level):
    return foods.bowl(level, NAVY, BEANS, beans() + tube("M20-6L52-44", WOOD, 7, 3.5))


FOODS = {
    "t_bone_steak": Food(steak, appliances.grill(), plate=tableware.platter(), raw=steak_cut("#ee6a6a")),
    "herb_butter": foods.scattered(HERB_BUTTER, [(-10, -22)], 0.9, tableware.tray(HERB_BUTTER)),
    "onion_rings": foods.scattered(
        foods.ring("#f5b83c", 10), [(39, 14), (22, 30)], 0.95, tableware.basket(foods.ring("#f5b83c", 10))
    ),
    "spare_ribs": Food(ribs, appliances.oven(IRON), plate=tableware.wooden_plate(), raw=ribs(1, "#f59a94")),
    "corn": foods.scattered(CORN, [(-32, 32)], 1.15, tableware.basket(CORN)),
    "jalapenos": foods.scattered(JALAPENO, [(20, -16), (40, 2)], 0.72),
    "root_beer": Food(root_beer, drinks.cask(ROOT_BEER, star(0, 2, 28, GOLD, 6, 0.6, outline=4))),
    "bean_soup": Food(
        bean_soup, appliances.pot(BEANS, IRON), plate=tableware.coaster(), cooked=beans().scale(1.6).at(0, 14)
    ),
}
SIGNATURE = group(steak(2), FOODS["herb_butter"].layer(1))


def cactus():
    return group(
        tube("M-28-16V8Q-28 22 0 22", GREEN, 14, 4),
        tube("M28-34V-10Q28 4 0 4", GREEN, 14, 4),
        rect(0, 2, 28, 124, GREEN, 14, outline=4),
        line("M0-46V54", LEAF, 2.5),
    )


def mesa(x, width, top, colour):
    half = width / 2
    return polygon(
        [
            (x - half - 90, 40),
            (x - half - 10, top + 90),
            (x - half, top),
            (x + half, top),
            (x + half + 14, top + 100),
            (x + half + 100, 40),
        ],
        gradient(colour, "#f0a070"),
        8,
        outline=0,
    )


def wagon_wheel():
    return group(
        around(tube("M0 0V-50", WOOD, 5, 2), 10),
        circle(0, 0, 52, None, outline=16),
        circle(0, 0, 52, None, outline=9, ink=WOOD),
        circle(0, 0, 11, IRON, outline=3),
    )


def backdrop():
    land = group(
        scenery.sky("#7a5aa8", "#f58a7a", "#ffd27a", "#ffe9b0"),
        scenery.sun(-70, -190, 90, "#ffc94a"),
        [scenery.cloud(x, y, 1, "#ffc2a0") for x, y in ((-560, -350), (400, -330))],
        [
            mesa(*rock)
            for rock in (
                (-960, 220, -300, "#b8604f"),
                (-470, 130, -270, "#c46a54"),
                (-340, 36, -230, "#c46a54"),
                (300, 240, -250, "#c46a54"),
                (860, 160, -320, "#b8604f"),
            )
        ],
        scenery.hills(-100, 18, "#eeb070"),
        [cactus().scale(size).at(x, -140) for x, size in ((-680, 1.1), (110, 0.7), (560, 1))],
    )
    posts = [
        rect(x, -210, 40, 520, BROWN, 4) + line(f"M{x - 90} -430L{x} -340L{x + 90} -430", BROWN, 18)
        for x in (-790, 650)
    ]
    return group(
        land,
        scenery.band(-76, -52, WOOD, 4),
        scenery.band(-22, 0, WOOD, 4),
        scenery.row(rect(0, 0, 28, 130, WOOD, 6), 240, -30, -70),
        posts,
        wagon_wheel().at(-930, -30),
        wagon_wheel().at(800, -30),
        scenery.wall("#8a5634", "planks", -540, -424),
        scenery.band(-436, -416, BROWN, 4),
    )


def building():
    horn = path("M0-16Q70-6 128-62Q104 22 0 16z", CREAM).at(60, -128)
    return buildings.shop(
        "#c9884f",
        RUST,
        BROWN,
        "flat",
        horn.both_sides() + buildings.sign(SIGNATURE, RUST, -124),
        awning=RUST,
        siding="planks",
        trimmings=[cactus().scale(0.8).at(-222, 172), wagon_wheel().scale(0.62).at(218, 188)],
    )


DESIGN = Design(
    16,
    Theme(accent=RUST, cloth="#8fa9cf", counter=BROWN, surface="#ecc996", pattern="planks"),
    FOODS,
    backdrop(),
    building(),
    SIGNATURE,
    [cactus(), props.flask(RED), props.shakers(), props.canister(ORANGE), props.utensils(IRON)],
)


def make():
    publish(DESIGN)
