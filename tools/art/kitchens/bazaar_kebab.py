"""Restaurant 8: kebabs, tagine, matcha and shaved ice under the arches of a spice bazaar."""

from draw import circle, dots, ellipse, flat, group, line, path, rect, shine, star, tube
from kitchen_kit import appliances, buildings, drinks, foods, props, scenery, tableware
from kitchen_kit.design import Appliance, Design, Food, Theme, by_finish, from_level
from kitchen_kit.publish import publish
from palette import (
    BROWN,
    CREAM,
    GLASS,
    GOLD,
    GREEN,
    LEAF,
    NAVY,
    ORANGE,
    PINK,
    PURPLE,
    RED,
    RUBY,
    SAND,
    TEAL,
    WHITE,
    YELLOW,
)

PITA = "#f7d9a0"
TERRACOTTA = "#d9713f"
MATCHA = "#8cc152"
STEW = "#c4622d"

RED_ONION = foods.ring("#b85aa8")
APRICOT = group(
    ellipse(0, 0, 21, 17, "#ffa42e", outline=4), line("M2-15q6 14 0 30", "#e07a14", 2.5), shine(-9, -6, 6, 3)
)


def pita_back(level):
    return path("M-58 6C-58-52 58-52 58 6z", PITA) + path("M-48 6C-46-36 46-36 48 6z", flat("#d9a866"), outline=0)


def pita_front(level):
    spots = [ellipse(x, y, 8, 4, flat("#cf9550"), outline=0) for x, y in ((-28, 26), (4, 36), (30, 22))]
    return group(
        path("M-60 4Q0 18 60 4C58 70-58 70-60 4z", PITA),
        spots,
        from_level(level, 2, path("M-44 36Q0 52 44 36C24 60-24 60-44 36z", TEAL if level == 2 else GOLD, outline=4)),
    )


def meat_chunk(colour):
    return rect(0, 0, 34, 30, colour, 11, outline=4) + foods.grill_marks(0, 0, 16, 2, 11)


def kebab_meat(level):
    return group(
        meat_chunk("#96502c").rotate(x).at(x, y)
        for x, y in ((-16, -24), (18, -24), (-34, -4), (34, -4), (0, -2))[(2, 1, 0)[level - 1] :]
    )


def shish(colour):
    return group(
        tube("M-64 8H64", "#c9d2d8", 4, 3), [meat_chunk(colour).scale(1, 1.3).at(x, 8) for x in (-34, 0, 34)]
    ).rotate(-8)


def lamb(colour):
    return group(meat_chunk(colour).scale(1.1).rotate(x).at(x, y) for x, y in ((0, -16), (-16, 2), (18, 2)))


def tagine(level):
    return foods.bowl(level, TERRACOTTA, "#f2c45c", lamb("#8a4628").at(0, -6))


@by_finish
def tagine_pot(finish):
    """A clay dish on the cooker, its pointed lid tipped back."""
    clay = finish.pick(TERRACOTTA, TEAL, NAVY)
    lid = (
        path("M-44 0Q-14-22-8-50H8Q14-22 44 0Q0 12-44 0z", clay, outline=4)
        + line("M-26-12q26 8 52 0", finish.trim, 4)
        + rect(0, -52, 22, 9, finish.trim, outline=3)
    )
    front = path("M-70-6q6 38 70 38t70-38q-10 24-70 24t-70-24z", clay, outline=4)
    return Appliance(
        group(
            appliances.hob(finish),
            lid.rotate(16).at(34, -16),
            ellipse(0, -6, 70, 24, clay, outline=4),
            ellipse(0, -3, 60, 18, STEW, outline=0),
        ),
        front,
        "boil",
        (-8, -12),
    )


def matcha(level):
    return drinks.cup(MATCHA, level, CREAM, LEAF) + path(
        "M0-9C-22-18-8-28 0-21C8-28 22-18 0-9z", flat(WHITE), outline=0
    )


def shaved_ice(level):
    syrups = [
        path(course, flat(colour), outline=0)
        for course, colour in (
            ("M-38-8Q-34-34-12-46L-14-4z", RUBY),
            ("M38-8Q34-34 12-46L14-4z", GREEN),
            ("M-8-49H8L9-4H-9z", YELLOW),
        )
    ]
    return foods.bowl(
        level,
        "#9fd8f0",
        WHITE,
        group(
            path("M-46 6C-44-72 44-72 46 6Q0 24-46 6z", WHITE, outline=4),
            syrups,
            from_level(level, 3, foods.berry(RED, 8).at(0, -56)),
        ),
    )


FOODS = {
    "pita": Food(
        pita_back,
        top=pita_front,
        holder=tableware.basket(
            ellipse(0, 0, 26, 19, PITA, outline=4) + dots([(-9, -3), (8, 5), (10, -7)], 3.5, "#cf9550")
        ),
    ),
    "kebab_meat": Food(kebab_meat, appliances.grill(), raw=shish("#f0908a"), cooked=shish("#a85a30")),
    "red_onion": foods.scattered(RED_ONION, [(-38, -26), (-20, -36)], 0.8),
    "garlic_sauce": foods.drizzled("M2-30L14-4L24-34L34-2L44-22", WHITE, tableware.bottle("#fffbe8", foods.sprig())),
    "lamb_tagine": Food(
        tagine,
        tagine_pot(),
        tableware.tray(meat_chunk("#f0908a")),
        raw=lamb("#f0908a").scale(1.3),
        cooked=lamb("#8a4628").scale(1.3),
    ),
    "apricots": foods.scattered(APRICOT, [(-42, -10), (-32, 6)], 0.75),
    "mint": foods.scattered(foods.sprig(GREEN), [(34, -14)], 1.15),
    "matcha_latte": Food(
        matcha, appliances.mixer(MATCHA), plate=tableware.coaster(), cooked=foods.dollop(MATCHA).scale(2)
    ),
    "shaved_ice": Food(shaved_ice, appliances.tower(foods.cube(GLASS)), plate=tableware.coaster()),
}
SIGNATURE = group(
    pita_back(2), kebab_meat(3), FOODS["red_onion"].layer(1), FOODS["garlic_sauce"].layer(1), pita_front(2)
)


def spice(colour):
    return group(
        path("M-40 14Q0-70 40 14z", colour), path("M-48 12H48L40 64H-40z", "#d9b47c"), line("M-44 28H44", BROWN, 3)
    )


def domed_house(x, size, colour):
    return (
        group(
            rect(0, -70, 150, 200, flat("#f3cf9c"), 2, outline=0),
            path("M-60-170C-86-230-16-244 0-282C16-244 86-230 60-170z", flat(colour), outline=0),
            rect(104, -130, 28, 330, flat("#ecc28a"), 12, outline=0),
            dots([(-36, -130), (0, -130), (36, -130)], 9, "#c9945c"),
        )
        .scale(size)
        .at(x, -20)
    )


def backdrop():
    arches = scenery.across(480, -70)
    piers = scenery.across(480, 170)
    view = group(
        scenery.sky("#4fb8e8", "#bfe8f0", "#ffeab8"),
        scenery.hills(-130, 50, "#f5dca8"),
        [domed_house(x - 20, (1, 0.8)[i % 2], (TEAL, GOLD)[i % 2]) for i, x in enumerate(arches)],
        [scenery.palm(x - 150, -50, 0.6) for x in arches],
    )
    tiles = group(
        scenery.band(-76, 40, "#2f9aa0", 4),
        scenery.row(star(0, 0, 30, CREAM, 8, 0.7, outline=0) + circle(0, 0, 11, flat(NAVY), outline=0), 76, -28),
    )
    return group(
        view,
        scenery.windowed_wall("#f0b67c", CREAM, arches, 370, -420, -70, 185),
        tiles,
        [scenery.lantern(x, -320, (TEAL, RUBY, ORANGE)[i % 3], 0.72) for i, x in enumerate(piers)],
        [spice((RED, GOLD, GREEN)[i % 3]).scale(0.8).at(x, -128) for i, x in enumerate(piers)],
        scenery.awning(PURPLE, GOLD, -432, 70),
    )


def building():
    return buildings.shop(
        "#f3c58c",
        TEAL,
        TEAL,
        "dome",
        buildings.sign(SIGNATURE, GOLD, -96).scale(0.86),
        awning=PURPLE,
        trimmings=[spice(RED).scale(0.55).at(-226, 190), spice(GOLD).scale(0.55).at(226, 190)],
    )


DESIGN = Design(
    8,
    Theme(accent=TEAL, cloth="#dc9ccf", counter=TERRACOTTA, surface=SAND),
    FOODS,
    backdrop(),
    building(),
    SIGNATURE,
    [spice(RED), spice(GOLD), props.plant(TEAL), props.flask(PINK), props.canister(ORANGE, GOLD)],
)


def make():
    publish(DESIGN)
