"""Restaurant 4: crab, oysters and grilled chicken in a ship-shape car on the coast line."""

from draw import (
    around,
    circle,
    dots,
    ellipse,
    flat,
    gleam,
    group,
    line,
    path,
    polygon,
    rect,
    scallop,
    shine,
    star,
    tube,
)
from kitchen_kit import appliances, buildings, drinks, foods, props, scenery, tableware
from kitchen_kit.design import Design, Food, Theme, from_level
from kitchen_kit.publish import publish
from palette import (
    BLUE,
    CREAM,
    GOLD,
    GREEN,
    INK,
    LEAF,
    NAVY,
    ORANGE,
    RED,
    SAND,
    SKY,
    WHITE,
    WOOD,
    YELLOW,
    darker,
    lighter,
)

LAGOON = "#35b8f0"
ROPE = "#dcb777"
LEMON_SLICE = foods.citrus_slice(foods.LEMON)
MUSSEL = group(
    path("M-25 8C-16-20 22-22 25-2S-6 22-25 8z", "#39406b", outline=4),
    ellipse(4, -1, 12, 7, ORANGE, outline=2).rotate(-12),
)


def crab(level, shell="#f2573c"):
    legs = [tube(course, shell, 6, 3.5) for course in ("M30 8L52 4L62 16", "M30 16L50 20L57 34", "M24 24L40 32L43 45")]
    claw = tube("M26-4L42-20", shell, 8, 3.5) + path(
        "M40-16C18-26 26-52 38-52L41-36L52-50C66-38 58-16 40-16z", shell, outline=4
    )
    eye = line("M11-12v-9", INK, 4) + circle(11, -24, 5.5, flat(WHITE), outline=2.5) + dots([(11, -24)], 2.2, INK)
    return group(
        group(legs, claw, eye).both_sides(),
        scallop(0, 10, 38, 25, shell, 12, 0.3),
        shine(-16, -2, 10, 5),
        from_level(level, 2, dots([(-14, 16), (0, 20), (14, 16), (8, 4), (22, 6)], 3, lighter(shell, 0.6))),
        from_level(level, 3, star(0, 8, 10, GOLD, outline=2)),
    )


def oyster(meat="#f7dfb0"):
    shell = "M-30 4C-34-20-6-26 14-20S38 2 28 14S-26 26-30 4z"
    return group(
        path(shell, "#7d8794", outline=4).at(0, 5),
        path(shell, "#f4f0f4", outline=4),
        ellipse(1, -1, 18, 11, meat, outline=2.5),
        shine(-5, -5, 6, 2.5),
    )


def oysters(level):
    one = (
        oyster()
        + from_level(level, 2, dots([(4, -1), (-4, 3), (10, 2)], 2.4, LEAF))
        + from_level(level, 3, foods.berry(WHITE, 7).at(-10, -6))
    )
    return group(one.rotate(x / 2).at(x, y) for x, y in ((0, -20), (-33, 18), (33, 20)))


def drumsticks(level, skin="#d9822f"):
    bone = (
        tube("M18-18L40-38", CREAM, 8, 4)
        + circle(46, -37, 7, CREAM, outline=3.5)
        + circle(39, -45, 7, CREAM, outline=3.5)
    )
    leg = group(
        bone,
        path("M26-14C16 8 8 32-16 32S-46 0-28-14S4-20 16-27z", skin),
        foods.grill_marks(-12, 6, 26, 3, 13),
        gleam("M-30-2q6-11 18-12", 4),
        from_level(level, 2, dots([(4, -6), (-4, 20), (-24, 14), (10, -14)], 2, CREAM)),
    )
    return group(
        leg.at(-18, -4), leg.scale(0.95).at(12, 18), from_level(level, 3, foods.sprig().scale(0.7).at(-40, 34))
    )


def lagoon(level):
    parasol = (line("M0 0V-44", INK, 3) + path("M-24-38Q0-66 24-38z", ORANGE, outline=3.5)).rotate(28).at(8, -14)
    return drinks.stemmed_glass(LAGOON, level, "cone", parasol) + foods.cherry().scale(0.6).at(-36, -48)


FOODS = {
    "king_crab": Food(
        crab, appliances.pot(), raw=crab(1, "#7f9fb8"), holder=tableware.basket(crab(1, "#7f9fb8").scale(0.48))
    ),
    "lemon": foods.scattered(LEMON_SLICE, [(-36, 32)], 0.95),
    "parsley": foods.scattered(foods.leafy(GREEN), [(-6, -4), (8, 4)], 0.66),
    "mussels": foods.scattered(MUSSEL, [(22, 42), (42, 30)], 0.85, tableware.basket(MUSSEL)),
    "oysters": Food(
        oysters,
        appliances.grill(),
        tableware.tray(oyster("#c9c6c0").scale(0.8)),
        raw=foods.tinted(oysters(1), "#b7c3cc", 0.5),
    ),
    "grilled_chicken": Food(drumsticks, raw=drumsticks(1, "#ffc9b4")),
    "blue_lagoon": Food(lagoon, drinks.shaker(LAGOON)),
}
SIGNATURE = crab(2)


def lifebuoy(x, y, size=1):
    return (
        group(
            circle(0, 0, 38, None, outline=30),
            circle(0, 0, 38, None, outline=23, ink=WHITE),
            around(path("M-12-48H12L7-26H-7z", flat(RED), outline=0), 4, 45),
        )
        .scale(size)
        .at(x, y)
    )


def lighthouse(x, y):
    return group(
        scenery.glow(0, -128, 70),
        ellipse(0, 2, 70, 16, "#8d97a3", outline=0),
        polygon([(-24, 0), (-15, -116), (15, -116), (24, 0)], WHITE, outline=2),
        line("M-16-30H16M-12-80H12", RED, 17),
        rect(0, -126, 24, 20, YELLOW, 2, outline=2),
        polygon([(-19, -136), (0, -156), (19, -136)], RED, outline=2),
    ).at(x, y)


def sailboat(x, y):
    return group(
        path("M2-14V-92L50-14zM-4-14V-72L-38-14z", WHITE, outline=2), path("M-48-8H54L38 12H-34z", RED, outline=2)
    ).at(x, y)


def backdrop():
    portholes = scenery.across(460)
    view = group(
        scenery.sky("#6cc6f2", "#c8eefb", "#ffffff"),
        [scenery.cloud(x + 40, -340, 0.55) for x in portholes],
        scenery.sea(-220),
        lighthouse(-30, -212),
        sailboat(-470, -196),
        sailboat(490, -204),
        sailboat(930, -190),
    )
    net = line("".join(f"M{x} -450l-60 70M{x} -450l60 70" for x in scenery.across(60)), ROPE, 3)
    return group(
        view,
        scenery.windowed_wall("#eef5f6", GOLD, portholes, 320, -405, -110, 150),
        [
            dots([(x + side * 186, y) for side in (-1, 1) for y in (-250, -190, -130)], 5, darker(GOLD))
            for x in portholes
        ],
        [
            lifebuoy(x, -260, 0.85) if i % 2 else star(x, -260, 40, ORANGE, inner=0.45, radius=7)
            for i, x in enumerate(scenery.across(460, 230))
        ],
        scenery.wall("#4f7fc0", "planks", -76),
        tube("M-1170-78H1170", ROPE, 12, 2),
        net,
        scenery.awning(NAVY, WHITE, -430, 90),
    )


def building():
    funnel = rect(0, 0, 52, 96, RED, 8) + rect(0, -26, 52, 18, WHITE, 0, outline=4)
    waves = line("M-232 168" + "q15-16 30 0t30 0" * 6, WHITE, 5)
    return buildings.train_car(
        WHITE,
        BLUE,
        NAVY,
        funnel.at(186, -60).both_sides() + buildings.giant(SIGNATURE, -118, 1.8),
        [waves, lifebuoy(168, 158, 0.52)],
        buildings.DAY_GLASS,
    )


DESIGN = Design(
    4,
    Theme(accent=BLUE, cloth="#9fd4f0", counter=WOOD, surface="#f6e6c8", pattern="planks"),
    FOODS,
    backdrop(),
    building(),
    SIGNATURE,
    [
        lifebuoy(0, 14),
        props.flask(SKY),
        props.shakers(),
        props.plate_stack(NAVY),
        props.canister(SAND),
        props.utensils(NAVY),
    ],
    sides_after=1,
)


def make():
    publish(DESIGN)
