"""The emblem of each holiday that has packs on sale, saved under the holiday's code."""

from draw import around, blob, circle, dots, ellipse, flat, gleam, group, line, merge, patch, path, polygon, rect
from draw import ring_points, save, scallop, shine, star, tube
from effects import twinkle
from icons import burger, heart
from lettering import lettering
from palette import BLACK, BLUE, BROWN, CHOCOLATE, CREAM, GOLD, GREEN, INK, LEAF, NAVY, ORANGE, PINK, PURPLE, RED, SKY
from palette import STEEL, TEAL, WHITE, WOOD, YELLOW, darker, lighter

SIZE = 256


def valentine():
    tail = line("M-104 62l74-44", BROWN,
                9) + polygon([(-118, 54), (-92, 38), (-82, 50), (-82, 66), (-108, 82), (-104, 63)], PINK, 3)
    tip = tube("M50-30l44-26", WOOD, 7) + polygon([(116, -70), (82, -68), (98, -40)], GOLD, 3)
    return group(tail, tip, heart().scale(1.7).at(0, 6), heart(PINK).scale(0.42).at(88, 74),
                 heart(PINK).scale(0.3).at(-94, -86))


def tulip(colour):
    return group(
        tube("M0 0v130", LEAF, 7),
        path("M-30-50q-12 64 30 64t30-64l-16 18l-14-26l-14 26z", colour),
        gleam("M-22-22q0 14 6 22"),
    )


def women_day():
    flowers = [tulip(colour).at(0, -150).rotate(turn).at(0, 96) for colour,
               turn in ((YELLOW, -24), (PURPLE, 24), (RED, 0))]
    wrap = polygon([(-78, -6), (0, 20), (78, -6), (16, 116), (-16, 116)], CREAM, 8)
    bow = path("M0 68c20-34 56-24 46 4c-6 14-26 8-46-4z", PINK).both_sides() + circle(0, 68, 11, PINK)
    return group(flowers, wrap, bow)


def egg(colour):
    return group(
        path("M0-96c46 0 74 70 74 116a74 74 0 0 1-148 0c0-46 28-116 74-116z", colour, outline=6),
        line("M-66-4l22 18l22-18l22 18l22-18l22 18l22-18", WHITE, 11),
        dots([(-40, 48), (0, 58), (40, 48), (-22, -44), (22, -44)], 10, YELLOW),
        shine(-32, -58, 14, 7, -55),
    )


def easter():
    ear = (ellipse(0, -46, 19, 50, WHITE) + ellipse(0, -44, 8, 34, flat(PINK), outline=0)).rotate(14).at(18, -22)
    return group(ear.both_sides(), egg(SKY).scale(0.82).at(0, 30), egg(PINK).scale(0.42).rotate(-18).at(-78, 76),
                 egg(PURPLE).scale(0.38).rotate(18).at(80, 80))


def earth_day():
    lands = [
        [(-62, -30), (-30, -56), (-6, -40), (-22, -10), (-8, 20), (-26, 66), (-44, 26), (-72, 8)],
        [(22, -46), (56, -38), (76, 0), (58, 14), (54, 56), (30, 34), (16, -4)],
    ]
    leaf = path("M0 0c-2-34 26-44 54-38c0 30-22 44-54 38z", GREEN)
    globe = group(circle(0, 0, 88, BLUE, outline=6), [blob(land, GREEN, outline=4) for land in lands],
                  shine(-50, -54, 16, 7, -45))
    return group(tube("M0-56v-22", LEAF, 7), leaf.at(0, -78), leaf.scale(0.75).mirror().at(0, -74), globe.at(0, 30))


def father_day():
    return group(
        path("M-40-96l-66 26v176h212v-176l-66-26z", SKY, outline=6),
        path("M-40-96h80l-40 44z", flat(darker(SKY, 0.4))),
        polygon([(-14, -30), (14, -30), (32, 62), (0, 96), (-32, 62)], RED, 4),
        line("M-16 2l30-14M-22 34l43-20M-26 64l52-24", YELLOW, 7),
        polygon([(-20, -58), (20, -58), (14, -28), (-14, -28)], RED, 4),
        polygon([(0, -58), (42, -104), (66, -76), (38, -28)], WHITE, 5).both_sides(),
        path("M48 6h42v34l-21 12l-21-12z", lighter(SKY, 0.4), outline=4),
    )


def daisy(colour):
    return around(ellipse(0, -26, 14, 20, colour, outline=4), 6) + circle(0, 0, 15, GOLD, outline=4)


def mother_day():
    return group(
        daisy(WHITE).at(-48, -40), daisy(PURPLE).scale(0.9).at(42, -44), daisy(PINK).at(-4, -72),
        ellipse(0, 98, 100, 18, WHITE),
        tube("M66 16c52-10 50 56-12 52", WHITE, 11),
        path("M-82-6h156c0 64-26 100-56 100h-44c-30 0-56-36-56-100z", WHITE),
        heart().scale(0.52).at(-4, 44),
    )


def fir():
    tiers = [polygon([(0, top), (half, top + 84), (-half, top + 84)], LEAF, 12) for top,
             half in ((6, 100), (-42, 80), (-88, 56))]
    baubles = [circle(x, y, 10, colour, outline=3) for x, y, colour in
               ((-46, 68, RED), (8, 62, GOLD), (54, 70, SKY), (-26, 20, GOLD), (32, 22, RED), (0, -28, PINK))]
    return group(rect(0, 102, 38, 36, BROWN), tiers, baubles, star(0, -92, 30, GOLD, radius=4))


def us_day():
    stripes = [patch(f"M{x - 11} -92h22l{-x * 0.16 - 2} 122h-18z", RED) for x in (-50, 0, 50)]
    crown = "M-74-94h148l-16 160h-116z"
    hat = group(
        ellipse(0, 70, 114, 30, NAVY), path(crown, flat(WHITE), outline=0), stripes,
        patch("M-63 22h126l-5 46q-58 16-116 0z", BLUE), path("M-74-94h148l-16 160q-58 20-116 0z", None, outline=6),
        ellipse(0, -94, 74, 14, WHITE), [star(x, 48, 16, flat(WHITE), outline=0) for x in (-38, 0, 38)],
    )
    return group(hat.rotate(-8).at(0, 6), star(100, -60, 20, GOLD, outline=4), star(-104, -10, 15, RED, outline=4))


def wheat():
    grains = [ellipse(11, y, 9, 17, GOLD, outline=4).rotate(28, 11, y).both_sides() for y in (-104, -82, -60)]
    return group(tube("M0 40v-140", GOLD, 4, 4), ellipse(0, -122, 9, 17, GOLD, outline=4), grains)


def lammas_day():
    loaf = path("M-100 78c-14-104 214-104 200 0q-2 26-30 26h-140q-28 0-30-26z", WOOD, outline=6)
    cuts = [tube(f"M{x - 10} 52l20-26", CREAM, 8, 3) for x in (-46, 0, 46)]
    return group([wheat().rotate(turn).at(turn * 0.7, 20) for turn in (-30, 30, 0)], loaf, cuts)


def cheeseburger_day():
    flag = line("M6-60v-56", width=6) + polygon([(8, -118), (62, -102), (8, -84)], RED, 4)
    return group(flag, burger().scale(1.85).at(0, 16))


def chefs_day():
    spoon = merge(rect(0, 30, 14, 170, WOOD, 7), ellipse(0, -76, 22, 32, WOOD))
    turner = rect(0, 40, 14, 150, RED, 7) + rect(0, -68, 46, 66, STEEL, 10) + line("M-8-86v34M8-86v34", width=4)
    toque = merge(circle(-46, -22, 40, WHITE), circle(46, -22, 40, WHITE), circle(0, -48, 48, WHITE),
                  rect(0, 24, 108, 80, WHITE))
    return group(spoon.rotate(-52).at(-10, 34), turner.rotate(52).at(10, 34), toque.at(0, -14),
                 line("M-24-6v30M0-12v36M24-6v30", STEEL, 5), rect(0, 48, 120, 30, RED))


def halloween():
    face = "M-54-4l22-26l18 30zM54-4l-22-26l-18 30zM-58 30l22 8l8 14l12-10h32l12 10l8-14l22-8q-12 48-46 48l-12-12l-12 12q-34 0-46-48z"
    lobes = ellipse(48, 22, 62, 80, ORANGE).both_sides() + ellipse(0, 22, 62, 84, ORANGE)
    return group(path("M-14-56q0-36 18-50l22 12q-14 14-12 38z", LEAF), lobes, path(face, flat(YELLOW), outline=5),
                 shine(-80, -14, 16, 7, -60))


def singles_day():
    def balloon(x, y, colour):
        return group(line(f"M{x} {y + 62}q{-x * 0.1} 40 {-x} {118 - y - 62}", width=4),
                     polygon([(x, y + 54), (x + 11, y + 72), (x - 11, y + 72)], colour, 3), ellipse(x, y, 54, 62,
                                                                                                    colour),
                     shine(x - 26, y - 34, 12, 6, -45), lettering("11", 56).at(x, y + 2))

    return group(balloon(-56, -26, TEAL), balloon(54, -48, PURPLE), twinkle(18, YELLOW).at(88, 64))


def lunar_year():
    ribs = [ellipse(0, -12, radius, 72, None, outline=4, ink=darker(RED, 0.4)) for radius in (34, 68)]
    return group(
        line("M0-122v30M0 70v16", width=6),
        path("M-8 86h16l10 34h-36z", GOLD, outline=4),
        ellipse(0, -12, 98, 74, RED, outline=6), ribs,
        rect(0, -86, 76, 20, GOLD), rect(0, 62, 76, 20, GOLD),
        circle(0, -12, 34, GOLD), rect(0, -12, 22, 22, flat(darker(RED, 0.2)), 3, outline=4),
        shine(-64, -42, 16, 7, -45),
    )


def thanksgiving():
    colours = [RED, ORANGE, GOLD, RED, GOLD, ORANGE, RED]
    fan = [ellipse(0, -74, 25, 46, colour).rotate(-90 + 30 * i).at(0, 14) for i, colour in enumerate(colours)]
    return group(
        fan, tube("M22 84v26h14", ORANGE, 6, 4).both_sides(),
        circle(0, 36, 60, BROWN), ellipse(48, 42, 16, 30, CHOCOLATE).both_sides(), ellipse(0, -20, 32, 38,
                                                                                           lighter(BROWN, 0.2)),
        dots([(-13, -28), (13, -28)], 5.5, INK), ellipse(8, 6, 7, 14, RED, outline=3),
        polygon([(-12, -16), (12, -16), (0, 2)], GOLD, 3, outline=3),
    )


def black_friday():
    sign = group(circle(-20, -22, 13, None, outline=10, ink=GOLD), circle(20, 22, 13, None, outline=10, ink=GOLD),
                 line("M28-36l-56 72", GOLD, 11))
    return group(
        path("M40-20h66l10 116h-86z", RED),
        tube("M-52-48c0-80 80-80 80 0", GOLD, 8),
        path("M-92-54h160l14 164h-188z", lighter(BLACK, 0.12), outline=6),
        dots(ring_points(2, 40, 1, -12, -36, 90), 7, GOLD),
        sign.at(-12, 38), gleam("M-80-30l-5 56", 6, 0.3), twinkle(20, YELLOW).at(88, -72),
    )


EMBLEMS = {
    "vd": valentine, "wd": women_day, "ed": easter, "etd": earth_day, "fd": father_day, "md": mother_day, "ne": fir,
    "usd": us_day, "lmd": lammas_day, "cbd": cheeseburger_day, "icd": chefs_day, "hld": halloween, "sd": singles_day,
    "lunaryear": lunar_year, "tgd": thanksgiving, "bfd": black_friday,
}


def make():
    for code, draw in EMBLEMS.items():
        save(f"shop/seasons/{code}", SIZE, SIZE, draw())
