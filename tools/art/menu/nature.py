"""Trees, weather and street furniture shared by the menus' scenery. Each stands on its origin."""

from draw import circle, dots, ellipse, flat, gleam, group, line, merge, patch, path, polygon, rect, scallop, shadow
from draw import shine, tube
from palette import BROWN, CREAM, GOLD, GREEN, IRON, LEAF, PINK, RED, WHITE, WOOD, YELLOW, darker, lighter

SNOW = "#f4fbff"
PINE = "#2f8f6b"


def cloud(colour=WHITE):
    puffs = [(-80, 12, 40), (-30, -14, 54), (36, -4, 46), (86, 18, 34)]
    body = [circle(x, y, radius, flat(colour), outline=0) for x, y, radius in puffs]
    return group(body, rect(0, 30, 240, 48, flat(colour), 24, outline=0), rect(6, 46, 200, 16, flat("#dff1fb"), 8, outline=0))


def round_tree(colour=GREEN, fruit=RED):
    return group(
        shadow(0, 0, 70),
        path("M-18 0q8-60 0-130h36q-8 70 0 130z", BROWN),
        scallop(0, -190, 88, 82, colour, bumps=9),
        shine(-42, -232, 26, 12, opacity=0.4),
        dots([(-44, -170), (8, -222), (48, -178), (0, -144)], 10, fruit),
    )


def blossom_tree():
    return round_tree(lighter(PINK, 0.15), WHITE)


def palm():
    frond = path("M0 0q60-62 132 6q-24-10-36 0q-12-18-32-6q-22-16-64 0z", GREEN)
    crown = group(frond.rotate(angle) for angle in (32, -8, -48)).both_sides()
    nuts = [circle(x, y, 15, BROWN) for x, y in ((-14, 14), (14, 16))]
    rings = [line(f"M{x - 9} {y}l18 3", darker(WOOD, 0.3), 4) for x, y in ((-11, -50), (-10, -110), (0, -170))]
    return group(shadow(0, 0, 66), tube("M0-10q-30-120 20-230", WOOD, 26), rings, group(crown, nuts).at(20, -244))


def pine():
    tiers = []
    for base, half, height in ((-44, 92, 130), (-120, 72, 112), (-190, 52, 100)):
        tiers.append(polygon([(-half, base), (0, base - height), (half, base)], PINE, 14))
        edge = f"M{-half + 16} {base - 9}q{half / 2 - 8} -18 {half - 16} 0q{half / 2 - 8} -18 {half - 16} 0"
        tiers.append(line(edge, SNOW, 10))
    return group(shadow(0, 0, 72), rect(0, -26, 32, 52, BROWN), tiers, polygon([(-20, -250), (0, -290), (20, -250)], SNOW, 8))


def bush(colour=LEAF, flowers=YELLOW):
    lumps = merge(circle(-38, -26, 28, colour), circle(38, -24, 26, colour), circle(0, -38, 38, colour))
    return group(shadow(0, 0, 72), lumps, dots([(-36, -30), (-2, -52), (10, -22), (42, -30)], 6, flowers))


def lamp_post():
    return group(
        shadow(0, 0, 30),
        rect(0, -100, 12, 196, IRON, 4),
        rect(0, -12, 34, 24, IRON, 6),
        polygon([(-17, -196), (-27, -250), (27, -250), (17, -196)], YELLOW, 6),
        polygon([(-34, -248), (0, -276), (34, -248)], IRON, 6),
        gleam("M-14-238l5 30"),
    )


def lantern_post():
    lantern = group(ellipse(0, 0, 28, 34, RED), line("M0-32q-20 32 0 64M0-32q20 32 0 64", darker(RED, 0.3), 3))
    caps = [rect(0, y, 24, 10, GOLD, 3, outline=4) for y in (-35, 35)]
    return group(shadow(-20, 0, 30), tube("M-20-6v-220h50v14", BROWN, 9), group(lantern, caps).at(30, -172))


def parasol():
    stripes = patch("M0-186q-56 16-56 70h32q0-50 24-70zM0-186q56 16 56 70h-32q0-50-24-70z", CREAM)
    canopy = "M-92-116q8-70 92-72q84 2 92 72z"
    return group(shadow(0, 0, 60), tube("M0-4v-130", CREAM, 6), path(canopy, RED), stripes, path(canopy))


def snowman():
    return group(
        shadow(0, 0, 54),
        circle(0, -42, 46, SNOW),
        circle(0, -108, 33, SNOW),
        tube("M-26-82q26 12 52 0l6 30", RED, 9, 4),
        rect(0, -152, 42, 34, IRON, 5),
        rect(0, -136, 66, 10, IRON, 5),
        dots([(-11, -114), (11, -114), (0, -52), (0, -30)], 4.5, IRON),
        polygon([(0, -108), (26, -100), (0, -97)], "#ff9a2b", 2, outline=3),
    )
