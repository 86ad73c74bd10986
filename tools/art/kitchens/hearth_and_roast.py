"""Restaurant 12: roast chicken, salmon, asparagus and soup by the fire of a timbered inn."""

from draw import circle, dots, ellipse, flat, gleam, gradient, group, line, path, rect, shine, tube
from kitchen_kit import appliances, buildings, foods, props, scenery, tableware
from kitchen_kit.design import COPPER, Design, Food, Theme, from_level
from kitchen_kit.publish import publish
from palette import BLACK, BROWN, CREAM, GOLD, GREEN, IRON, LEAF, ORANGE, RED, WHITE, WOOD, YELLOW, darker

EMBER = "#c9553a"
TIMBER = "#74482e"
PUMPKIN = "#ff9a2b"
GLAZE = "#4f8a68"

POTATO = (
    ellipse(0, 0, 22, 17, "#f5cf6e", outline=4) + dots([(-8, -3), (7, 5), (9, -6)], 2, BROWN) + shine(-8, -9, 6, 2.5)
)
CRANBERRIES = foods.cluster(foods.berry("#c2183c"))


def chicken(level, skin="#d9822f"):
    leg = group(
        tube("M34-6L52-32", CREAM, 7, 3.5),
        circle(55, -37, 8, GOLD if level == 3 else WHITE, outline=3.5),
        path("M42-12C36 16 26 32 8 28S-6-2 10-8S26-12 34-20z", skin, outline=4),
    )
    return group(
        leg.at(-10, -14),
        path("M-56 22C-62-44 30-52 44 14Q44 38 0 38T-56 22z", skin),
        gleam("M-42-2q6-18 24-23"),
        path("M-38 16q12-12 24 2q-12 12-24-2z", darker(skin, 0.12), outline=3),
        leg.at(0, 6),
        from_level(level, 2, dots([(-24, -8), (-8, -18), (-4, 0), (20, 14)], 2.4, LEAF)),
    )


def salmon_cut(flesh):
    steak = "M-52 30C-70-50 70-50 52 30Q36 42 20 28Q14 2 0 2T-20 28Q-36 42-52 30z"
    return group(
        path(steak, "#8c99a4").at(0, 10),
        path(steak, flesh),
        line("M-40 18Q-40-18 0-20T40 18M-28 16Q-26-8 0-9T28 16", "#ffe0cc", 3),
    )


def salmon(level):
    return salmon_cut("#f58a5c") + foods.grill_marks(0, -8, 26, 2 + level, 20)


def spear(length, colour=GREEN):
    return group(
        tube(f"M{-length / 2} 0H{length / 2 - 12}", colour, 9, 3.5),
        ellipse(length / 2 - 8, 0, 14, 8, darker(colour, 0.25), outline=3.5),
        line("M-6-3l6 3", LEAF, 2.5),
    )


def asparagus(level, colour=GREEN):
    spears = [
        spear(108, colour).rotate(y / 3).at(0, y)
        for y in ((-14, 0, 14), (-21, -7, 7, 21), (-26, -13, 0, 13, 26))[level - 1]
    ]
    return (
        group(spears, rect(-12, 0, 16, 32 + 10 * level, GOLD if level == 3 else RED, 5, outline=3.5))
        .rotate(-24)
        .at(0, 6)
    )


def soup(level):
    return foods.bowl(
        level,
        GLAZE,
        PUMPKIN,
        line("M-24 0q10-12 28-8t4 12t-16-3", CREAM, 4)
        + from_level(level, 2, dots([(30, -2), (36, 4), (-36, 2)], 3, LEAF)),
    )


def pumpkin():
    return group(
        tube("M0 0l4-16", LEAF, 8, 3), ellipse(0, 30, 50, 34, PUMPKIN), ellipse(0, 30, 24, 34, None, outline=3)
    )


FOODS = {
    "roast_chicken": Food(
        chicken, appliances.pot("#b9702c", IRON), plate=tableware.wooden_plate(), raw=chicken(1, "#ffd0bc")
    ),
    "potatoes": foods.scattered(POTATO, [(-46, 30), (-22, 40)], 0.8, tableware.basket(POTATO)),
    "cranberries": foods.scattered(CRANBERRIES, [(44, 34), (24, 42)], 0.72),
    "salmon_steak": Food(salmon, appliances.pan(), raw=salmon_cut("#ffb199")),
    "asparagus_tips": foods.scattered(
        spear(54).rotate(-30), [(-40, 26), (-30, 38)], 1.05, tableware.tray(spear(50).rotate(-30))
    ),
    "lemon_slice": foods.scattered(foods.citrus_slice(foods.LEMON), [(34, -20)], 1),
    "asparagus": Food(asparagus, appliances.grill(), raw=asparagus(1, "#c2e59a")),
    "pumpkin_soup": Food(soup, appliances.cooker(PUMPKIN), plate=tableware.coaster(), cooked=pumpkin().at(0, -14)),
}
SIGNATURE = group(chicken(2), FOODS["potatoes"].layer(1), FOODS["cranberries"].layer(1))


def fireplace(x):
    stones = [
        rect(dx + 22 * (row % 2), y, 76, 40, flat("#c4bcb4"), 10, outline=2)
        for row, y in enumerate(range(-410, 20, 48))
        for dx in range(-178, 160, 84)
    ]
    flame = path("M0-120q56 60 44 104T0 10T-44-16T0-120z", gradient(YELLOW, ORANGE, RED), outline=0)
    return group(
        rect(0, -200, 450, 500, "#a39a94", 4),
        stones,
        path("M-140 40V-130Q0-290 140-130V40z", "#4a3030"),
        scenery.glow(0, -70, 220, ORANGE),
        flame.scale(0.7).at(56, -40).both_sides(),
        flame.at(0, -40),
        tube("M-90-26L90-14", BROWN, 22, 2),
        rect(0, -262, 500, 28, TIMBER, 6),
        [
            thing.scale(0.7).at(dx, -322)
            for dx, thing in ((-180, props.candle()), (-70, pumpkin()), (60, props.flask(LEAF)), (180, props.candle()))
        ],
    ).at(x, 0)


def snowy_window(x):
    firs = [
        path("M0-90L36-20H18L48 30H-48L-18-20H-36z", "#4f8a78", outline=0).scale(size).at(dx, 60)
        for dx, size in ((-46, 0.9), (46, 0.7))
    ]
    return group(
        rect(0, 0, 220, 220, gradient("#4a5aa0", "#a8b8e8"), 10),
        rect(0, 92, 216, 36, WHITE, 4, outline=0),
        firs,
        dots([(-70, -70), (-10, -50), (60, -80), (76, -24)], 5, WHITE),
        line("M0-110V110M-110 0H110", TIMBER, 7),
        rect(0, 0, 220, 220, None, 10, outline=16, ink=TIMBER),
    ).at(x, -260)


def backdrop():
    pans = [
        line(f"M{x} -400v70", BLACK, 9) + circle(x, -290, 42 - 8 * (i % 2), COPPER)
        for i, x in enumerate((-1040, -940, 820, 920))
    ]
    frame = line(
        "".join(f"M{x} -440V40" for x in (-1130, -800, -360, 220, 680, 1060))
        + "M-1170-92H1170M-800-340l-90-100M680-340l90-100",
        TIMBER,
        34,
    )
    return group(
        scenery.wall("#f7e3bd"),
        scenery.wall("#a8703f", "planks", -92),
        frame,
        pans,
        snowy_window(-580),
        snowy_window(450),
        fireplace(-70),
        scenery.band(-540, -424, TIMBER, 4),
    )


def building():
    beams = line("M-208 14H208M-208 14V210M208 14V210M-56 14V210M56 14V210M-200 52l40-36M200 52l-40-36", TIMBER, 12)
    chimney = rect(150, -140, 48, 80, "#a39a94", 5) + scenery.cloud(170, -198, 0.4)
    return buildings.shop(
        "#fbeccb",
        TIMBER,
        EMBER,
        "gable",
        chimney + buildings.sign(SIGNATURE, WOOD, -108),
        trimmings=[beams, pumpkin().scale(0.5).at(230, 192).both_sides()],
    )


DESIGN = Design(
    12,
    Theme(accent=EMBER, cloth="#a9c79a", counter=TIMBER, surface="#e0d5c6"),
    FOODS,
    backdrop(),
    building(),
    SIGNATURE,
    [props.candle(), pumpkin(), props.utensils(COPPER), props.shakers(), props.flask(LEAF)],
    sides_after=2,
)


def make():
    publish(DESIGN)
