"""The barbecue's button, its three packs and the garden that they stand in."""

from draw import circle, dots, ellipse, flat, gleam, gradient, group, line, patch, path, polygon, rect, save, scallop
from draw import shadow, tube
from icons import burger
from palette import BLUE, BROWN, CHOCOLATE, CREAM, GOLD, GREEN, IRON, LEAF, ORANGE, RED, STEEL, TEAL, WHITE, WOOD, YELLOW
from palette import darker
from passes.tracks import bunting, cloud
from treasure import gift


def sausage():
    return tube("M-44 4q44-22 88 0", "#c4552f", 22) + line("M-22-12l-6 12M2-14l-6 12M26-11l-6 12", CHOCOLATE, 4)


def skewer():
    pieces = [rect(0, y, 36, 27, colour, 9) for y, colour in zip(range(-54, 50, 28), (BROWN, GREEN, RED, YELLOW))]
    return group(tube("M0-88v170", WOOD, 4, 4), pieces)


def flame():
    outer = path("M0-56q6 24 24 40q16 34-24 40q-40-6-24-40q6 8 10 8q0-28 14-48z", ORANGE)
    return outer + patch("M0-14q20 26 0 32q-20-6 0-32z", YELLOW)


def bottle(colour):
    body = path("M-9-60h18v20q14 10 14 26v60h-46v-60q0-16 14-26z", colour)
    return body + rect(0, -62, 24, 12, GOLD, 3) + rect(0, 4, 46, 26, CREAM, 2, outline=4)


def grill(*food):
    return group(
        tube("M48 70l34 92", STEEL, 9).both_sides(),
        tube("M-64 122h128", STEEL, 6),
        circle(84, 158, 20, IRON) + dots([(84, 158)], 6, STEEL),
        tube("M120 22h28", IRON, 11).both_sides(),
        path("M-126 0a126 96 0 0 0 252 0z", RED),
        gleam("M-98 36q14 28 42 38", 8),
        ellipse(0, 0, 128, 26, IRON),
        line("M-96-8h192M-100 8h200", STEEL, 3),
        food,
    )


def basket():
    weave = "M-116 60h232M-108 100h216" + "".join(f"M{x} 24l{-x / 8:g} 112" for x in range(-90, 91, 45))
    checks = [rect(x, y, 20, 20, flat(RED), 0, outline=0).rotate(45, x, y) for x, y in ((-28, 40), (28, 40), (0, 68), (0, 34))]
    return group(
        shadow(0, 142, 140),
        tube("M-104 20c0-210 208-210 208 0", WOOD, 14),
        skewer().rotate(-20).at(-66, -44),
        bottle(RED).rotate(14).at(72, -28),
        burger().scale(1.15).at(0, -24),
        path("M-128 18h256l-20 108q-3 14-18 14h-180q-15 0-18-14z", WOOD),
        line(weave, darker(WOOD, 0.35), 4),
        rect(0, 18, 276, 26, WOOD, 13),
        polygon([(-84, 6), (84, 6), (0, 100)], WHITE, 6),
        checks,
    )


def cooler():
    return group(
        shadow(0, 152, 160),
        rect(0, -52, 270, 120, WHITE, 22),
        [bottle(colour).scale(1.15).rotate(x / 7).at(x, -44) for x, colour in ((-98, GREEN), (-46, ORANGE))],
        skewer().rotate(18).at(98, -74),
        gift(TEAL, RED).scale(0.95).rotate(6).at(30, -44),
        rect(0, 76, 280, 146, BLUE, 24),
        rect(0, 10, 304, 36, WHITE, 14),
        tube("M-48 52v26h96v-26", WHITE, 9),
        gleam("M-118 50v56", 8),
        sausage().rotate(-8).at(-106, 142),
        burger().scale(0.9).at(122, 116),
    )


def feast():
    fire = [flame().scale(size).at(x, -18 - 26 * size) for x, size in ((-70, 1.2), (70, 1.2), (0, 1.8))]
    return group(
        shadow(0, 172, 170),
        grill(fire, skewer().rotate(28).at(88, -74), sausage().at(-62, -6), burger().scale(0.9).at(30, -32)),
        gift(TEAL, RED).at(-124, 120),
        gift(GOLD, BLUE).scale(0.8).at(136, 134),
    )


def garden():
    pickets = [polygon([(x - 19, 130), (x - 19, 10), (x, -14), (x + 19, 10), (x + 19, 130)], CREAM, 4, outline=3)
               for x in range(-250, 251, 50)]
    return group(
        rect(0, 0, 574, 534, gradient("#6cc4f2", "#fff0c8"), 28, outline=0),
        circle(196, -150, 44, YELLOW, outline=0),
        cloud().at(-170, -130),
        [scallop(x, 20, 84, 70, LEAF, outline=4) for x in (-186, 186)],
        rect(0, 52, 570, 16, WOOD, 0, outline=3),
        pickets,
        path("M-287 112h574v127q0 28-28 28h-518q-28 0-28-28z", GREEN, outline=0),
        bunting(-284, 0, -236),
        bunting(0, 284, -236),
        rect(0, 0, 574, 534, None, 28),
    )


def make():
    save("passes/barbecue/grill", 320, 320, grill(flame().scale(1.7).at(0, -56), sausage().scale(1.3).at(0, -4)).at(0, -12).scale(0.94))
    for number, pack in enumerate((basket(), cooler(), feast()), 1):
        save(f"passes/barbecue/pack_{number}", 390, 390, pack)
    save("passes/barbecue/garden", 580, 540, garden())
