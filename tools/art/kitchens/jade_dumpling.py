"""Restaurant 15: buns, potstickers, egg tarts and jasmine tea in a tea house among misty peaks."""

from draw import around, circle, dots, ellipse, flat, gradient, group, line, path, polygon, rect, scallop, shine, tube
from kitchen_kit import appliances, buildings, drinks, foods, props, scenery, tableware
from kitchen_kit.design import Design, Food, Theme, from_level
from kitchen_kit.publish import publish
from palette import BROWN, CREAM, GOLD, GREEN, LEAF, NAVY, RED, RUBY, STEEL, WHITE, YELLOW, darker

JADE = "#3fae8a"
VERMILION = "#d2402f"
SOY = "#4a2418"
TEA = "#e8c25a"

BOK_CHOY = group(
    scallop(0, -10, 19, 14, LEAF, 7, 0.4, outline=4), path("M-10-6Q-16 24 0 24T10-6Q0 4-10-6z", "#e8f7cf", outline=3.5)
)
CHIVES = group(tube("M-20 0H20", GREEN, 5, 3).rotate(angle).at(0, y) for angle, y in ((-35, -6), (20, 0), (-10, 8)))
JASMINE = around(ellipse(0, -9, 6, 9, WHITE, outline=2.5), 5) + circle(0, 0, 4, YELLOW, outline=0)


def bun(dough):
    return path("M0-24C10-16 30-14 30 6Q28 22 0 22T-30 6C-30-14-10-16 0-24z", dough, outline=4) + line(
        "M0-20L-14-4M0-20V-2M0-20L14-4", darker(dough, 0.25), 2.5
    )


def buns(dough, level=1):
    return group(
        (bun(dough) + from_level(level, 2, dots([(0, -20)], 4, RUBY))).at(x, y)
        for x, y in ((0, -24), (-27, 0), (27, 0))
    )


def steamed_buns(level):
    return group(
        ellipse(0, 6, 62, 24, darker(appliances.BAMBOO, 0.25)),
        buns("#fffaf0", level),
        path("M-62 6V30Q-56 52 0 52T62 30V6Q54 26 0 26T-62 6z", appliances.BAMBOO),
        line("M-58 24Q0 52 58 24", GOLD if level == 3 else BROWN, 4),
    )


def potsticker(dough, seared):
    return group(
        path("M-34 12C-30-26 30-26 34 12Q0 22-34 12z", dough, outline=4),
        line("M-30 11Q0 19 30 11", seared, 7),
        line("M-16-11l3 9M-5-15l1 10M6-15l-1 10M17-11l-3 9", darker(dough, 0.3), 2.5),
    )


def potstickers(level, dough="#fbe3b0", seared="#c9742a"):
    one = potsticker(dough, seared) + from_level(level, 2, dots([(-12, 4), (2, 6), (14, 3)], 1.8, SOY))
    return group(one.rotate(-18).at(x, y) for x, y in ((-10, -22), (18, -2), (-24, 14)))


def soy_dip():
    return group(
        path("M-23-4Q-20 18 0 18T23-4z", WHITE, outline=4),
        line("M-15 9Q0 15 15 9", NAVY, 3),
        ellipse(0, -4, 23, 11, WHITE, outline=4),
        ellipse(0, -3, 17, 7, flat(SOY), outline=0),
        shine(-6, -5, 5, 1.5, 0),
    )


def egg_tart(level, custard="#ffd02e", pastry="#eeb55e"):
    return group(
        path("M-52 0L-38 42Q0 54 38 42L52 0z", (STEEL, JADE, GOLD)[level - 1]),
        line("M-26 26l3 16M0 30v16M26 26l-3 16", SOY, 2.5, 0.3),
        scallop(0, -2, 53, 27, pastry, 14, 0.45),
        ellipse(0, -3, 40, 18, custard, outline=3),
        shine(-14, -9, 12, 4, -10),
        from_level(level, 2, dots([(12, 0), (22, -8), (0, 6)], 4.5, "#c9742a", 0.7)),
    )


def jasmine_tea(level):
    return drinks.cup(TEA, level, "#a8e0c8", WHITE, handle=False) + JASMINE.scale(1.1).at(24, -28)


FOODS = {
    "steamed_buns": Food(
        steamed_buns,
        appliances.steamer(),
        tableware.tray(bun("#ecdcc0").scale(0.8)),
        raw=buns("#e6d2b0").scale(0.85).at(0, 18),
        cooked=buns("#fffaf0").scale(1.2).at(0, 12),
    ),
    "chilli_oil": foods.drizzled(
        "M-46 2L-34-14L-26 6L-12-36L-2-16L10-38", RED, tableware.jar(VERMILION, foods.chilli())
    ),
    "bok_choy": foods.scattered(BOK_CHOY, [(34, -20)], 1.1, tableware.basket(BOK_CHOY)),
    "potstickers": Food(
        potstickers,
        appliances.pan(),
        tableware.tray(potsticker("#fffaf0", "#fffaf0").scale(0.75)),
        tableware.platter(),
        raw=potstickers(1, "#fffaf0", "#fffaf0"),
    ),
    "soy_dip": foods.scattered(soy_dip(), [(36, 30)], 1.15, tableware.bottle(SOY, soy_dip())),
    "chives": foods.scattered(CHIVES, [(-24, -16)], 1.1),
    "egg_tart": Food(egg_tart, appliances.oven(), raw=egg_tart(1, "#fff3b8", "#fbeccb")),
    "jasmine_tea": Food(jasmine_tea, drinks.tank(TEA, JASMINE.scale(1.3))),
}
SIGNATURE = steamed_buns(2)


def peak(x, height, colour):
    return path(
        f"M{x - 130} 40C{x - 90} {-height * 0.5} {x - 80} {-height} {x} {-height}S{x + 80} {-height * 0.4} {x + 140} 40z",
        gradient(colour, "#eef8f0"),
        outline=0,
    )


def pagoda(x, y):
    tiers = [
        rect(0, -14, 50, 30, VERMILION, 1, outline=0)
        + path("M-54-34Q-24-32-16-50H16Q24-32 54-34Q40-22 0-24T-54-34z", "#3d6b66", outline=0)
        for _ in range(3)
    ]
    return group(tier.scale(1 - 0.16 * i).at(0, -40 * i) for i, tier in enumerate(tiers)).at(x, y)


def bamboo(x):
    return group(
        tube(f"M{x} 30V-440", "#8cc96a", 18, 2),
        line("".join(f"M{x - 11} {y + x % 40}h22" for y in range(-420, 0, 84)), LEAF, 4),
        [
            foods.leaf().scale(1.5 * side, 0.9).at(x + 44 * side, y + x % 60)
            for side, y in ((1, -340), (-1, -250), (1, -170))
        ],
    )


def backdrop():
    fret = scenery.row(line("M-30 14V-14H22V14H-8V0H8", GOLD, 5), 76, -22)
    view = group(
        scenery.sky("#b5e3e8", "#f3f8e0"),
        scenery.sun(-330, -320, 46, "#ffd98f"),
        [peak(x, 300 + x % 110, "#a3cfc4") for x in scenery.across(270, 70)],
        [peak(x, 190 + x % 90, "#6fb59a") for x in scenery.across(370, -70)],
        pagoda(-70, -200),
        [scenery.cloud(x, -130 - x % 70, 1.2) for x in scenery.across(430, 170)],
    )
    pillars = [rect(x, -220, 54, 540, VERMILION, 4) + rect(x, -400, 150, 24, GOLD, 10) for x in (-760, 620)]
    return group(
        view,
        [bamboo(x) for x in (-1090, -980, -880, 760, 870, 990, 1100)],
        pillars,
        scenery.band(-56, 40, VERMILION, 4),
        fret,
        scenery.band(-460, -412, VERMILION, 4),
        [scenery.lantern(x, -350, RED, 0.75) for x in (-430, 290)],
        scenery.awning(JADE, darker(JADE, 0.15), -436, 56),
    )


def building():
    columns = rect(204, 112, 24, 200, VERMILION, 4, outline=4).both_sides()
    return buildings.shop(
        CREAM,
        VERMILION,
        JADE,
        "pagoda",
        buildings.giant(SIGNATURE, -118, 1.25),
        trimmings=[
            columns,
            (
                ellipse(74, 36, 19, 17, RED, outline=4) + polygon([(68, 54), (80, 54), (74, 70)], GOLD, outline=2)
            ).both_sides(),
        ],
    )


DESIGN = Design(
    15,
    Theme(accent=JADE, cloth="#ee8f7c", counter="#7a3b2e", surface="#f3e6c4", pattern="planks"),
    FOODS,
    backdrop(),
    building(),
    SIGNATURE,
    [
        props.plant(VERMILION),
        props.flask(SOY),
        props.flowers(WHITE, JADE),
        props.plate_stack(NAVY),
        props.canister(TEA),
    ],
    sides_after=2,
)


def make():
    publish(DESIGN)
