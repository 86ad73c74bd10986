"""The coloured icons of the HUD, menus and goals."""

from draw import circle, dots, ellipse, flat, gleam, gradient, group, line, merge, patch, path, polygon, rect
from draw import ring_points, save, shine, star, tube
from effects import flame, rays, twinkle
from lettering import lettering
from palette import BLUE, BROWN, CHOCOLATE, CREAM, GOLD, GREEN, INK, IRON, LEAF, ORANGE, PURPLE, RED, RUBY, SAND, SKY
from palette import STEEL, TEAL, WHITE, WOOD, YELLOW, darker
from treasure import BULLION

SIZE = 128
SKIN = "#ffd2a8"
BUN = gradient("#f9c46b", "#de8a35")


def energy():
    bolt = [(-8, -57), (34, -57), (15, -16), (44, -16), (-20, 60), (-7, 10), (-40, 10)]
    return polygon(bolt, gradient("#8fe6ff", "#2f94ee"), 5, outline=6) + gleam("M-2-46l-20 43", opacity=0.75)


def infinity():
    return tube("M0 0c-12-22-34-16-34 0s22 22 34 0s34-16 34 0s-22 22-34 0z", YELLOW, 9)


def unlimited(picture):
    return picture.scale(0.9).at(-4, -6) + infinity().scale(0.85).at(24, 40)


def gold_star():
    face = star(0, 5, 64, BULLION, inner=0.55, radius=9, outline=6)
    return face + star(0, 5, 38, flat("#fff3b0"), inner=0.55, radius=6, outline=0, opacity=0.5) + gleam("M-10-20l8-18")


def star_empty():
    return star(0, 5, 64, gradient("#cdbca4", "#e9ddc8"), inner=0.55, radius=9, outline=6)


def key():
    metal = flat(GOLD)
    body = merge(circle(0, -34, 28, BULLION), rect(0, 22, 17, 80, flat("#f7b523")), rect(14, 48, 26, 12, metal, 3),
                 rect(12, 27, 22, 12, metal, 3))
    return group(body, circle(0, -36, 11, RUBY, outline=4), rect(0, -2, 28, 10, metal, outline=4),
                 gleam("M-20-36q0-14 12-19", 4, 0.85)).rotate(-42).at(0, 2)


def heart(colour=RUBY):
    outline = "M0 50c-30-20-55-38-55-65c0-34 42-42 55-12c13-30 55-22 55 12c0 27-25 45-55 65z"
    return path(outline, colour, outline=6) + shine(-31, -22, 13, 8, -45)


def clock(colour=BLUE):
    return group(
        circle(0, 0, 55, colour, outline=6),
        circle(0, 0, 40, flat("#fffdf6"), outline=4),
        dots(ring_points(4, 31), 3, colour),
        line("M0-23v23l17 11", width=7),
        gleam("M-44-18a48 48 0 0 1 24-25", 4),
    )


def customer(shirt=BLUE, hair=BROWN, skin=SKIN):
    return group(
        path("M-42 57q-2-38 42-38t42 38z", shirt),
        path("M0 34l-9 10l-11-20h40l-11 20z", flat(WHITE), outline=4),
        circle(34, -8, 7, skin, outline=4).both_sides(),
        ellipse(0, -12, 34, 37, skin),
        path("M-35-12c-10-34 14-48 36-45c26-4 42 18 34 45q-9-8-11-21q-22 12-47 5q-3 10-12 16z", hair),
        dots([(-13, -7), (13, -7)], 4.5, INK) + dots([(-22, 4), (22, 4)], 5.5, RED, 0.35),
        line("M-9 8q9 8 18 0", width=4),
    )


def dish():
    return group(
        path("M-50 34h100l-10 13h-80z", darker(STEEL)),
        circle(0, -36, 9, GOLD),
        path("M-48 26c0-74 96-74 96 0z", gradient(WHITE, "#aebcc6")),
        rect(0, 30, 116, 13, STEEL),
        gleam("M-33 8q4-18 19-25", 7, 0.95),
    )


def burger():
    return group(
        path("M-46 26h92v8q0 16-18 16h-56q-18 0-18-16z", BUN),
        rect(0, 20, 102, 20, CHOCOLATE, 10),
        path("M-48 6h96l-16 10l-12 13l-20-13h-36z", YELLOW, outline=4),
        path("M-50-6h100q10 14-6 16q-8 8-17 0q-9 8-18 0q-9 8-18 0q-9 8-18 0q-9 8-17 0q-16-2-6-16z", GREEN, outline=4),
        path("M-48-10c0-54 96-54 96 0q0 8-8 8h-80q-8 0-8-8z", BUN),
        line("M-8-34h3M12-36l3 1M2-22h3M24-23l3 1M-20-19l3-1", CREAM, 4),
        gleam("M-35-20q5-14 17-18"),
    )


def lock():
    return group(
        tube("M-24 0v-22a24 26 0 0 1 48 0v22", STEEL, 12),
        rect(0, 22, 88, 68, BULLION, 16, outline=6),
        dots([(0, 15)], 10, INK) + line("M0 18v18", width=9),
        gleam("M-32 22v-14q0-8 8-8"),
    )


def video():
    stripes = patch("M-36-8h16l-10 16h-16zM-4-8h16l-10 16h-16zM28-8h16l-10 16h-16z", WHITE)
    clapper = group(rect(0, 0, 102, 20, flat(IRON), 4), stripes, rect(0, 0, 102, 20, None, 4))
    screen = rect(0, 20, 102, 68, PURPLE, 10) + polygon([(-14, -2), (24, 20), (-14, 42)], flat(WHITE), 5, outline=4)
    return screen + clapper.rotate(-12).at(-2, -35)


def shop():
    stripes = [
        path(f"M{-44 + 17.6 * i:g}-48h17.6L{-33 + 22 * i}-14a11 12 0 0 1-22 0z", WHITE if i % 2 else RED, outline=4)
        for i in range(5)
    ]
    return group(
        rect(0, 16, 92, 72, CREAM, 4),
        rect(-16, 22, 36, 26, SKY, 4, outline=4),
        rect(24, 30, 22, 42, TEAL, 4, outline=4),
        rect(0, 52, 108, 10, WOOD, outline=4),
        stripes,
    )


def trophy():
    return group(
        tube("M30-38h20q2 34-28 40", GOLD, 6, 4).both_sides(),
        path("M-7 10h14q0 18 13 26h-40q13-8 13-26z", darker(GOLD)),
        path("M-35-50h70c2 46-14 68-35 68s-37-22-35-68z", BULLION),
        rect(0, -50, 80, 11, YELLOW),
        rect(0, 46, 66, 20, BROWN, 5),
        star(0, -18, 18, flat("#fffbe0"), radius=2, outline=0),
        gleam("M-25-36q0 18 5 29", 4),
    )


def tasks():
    rows = [line("M-25 0l6 6l10-13", LEAF, 6).at(0, y) + line(f"M2 {y}h23", WOOD, 6) for y in (-17, 7, 31)]
    return group(rect(0, 5, 92, 106, WOOD, 12), rect(0, 6, 72, 84, flat("#fffdf6"), 5, outline=4), rows,
                 rect(0, -46, 44, 20, STEEL))


def calendar():
    days = [rect(x, y, 17, 15, flat(SAND), 4, outline=0) for x in (-27, 0, 27) for y in (6, 32)]
    return group(
        rect(0, 6, 102, 96, flat("#fffdf6"), 14),
        path("M-51-14v-14q0-14 14-14h74q14 0 14 14v14z", RED),
        rect(25, -43, 12, 26, STEEL, outline=4).both_sides(),
        days,
        line("M-12 20l12 13l26-28", LEAF, 10),
    )


def folded_map():
    return group(
        path("M-54-26l36-12l36 12l36-12v78l-36 12l-36-12l-36 12z", "#a9dd7c"),
        patch("M-18-35l36 12v72l-36-12z", CREAM, 0.7),
        line("M-18-38v78M18-26v78", width=3),
        dots([(-41, 32), (-31, 21), (-17, 21), (-4, 27), (9, 25)], 3.6, RED),
        path("M20 18c-36-40-26-74 0-74s36 34 0 74z", RED),
        circle(20, -32, 9, flat(WHITE), outline=4),
    )


def alert():
    return circle(0, 0, 54, RED, outline=8) + lettering("!", 74, outline=0) + shine(-28, -27, 12, 7, -45)


def upgrade():
    arrow = [(0, -58), (52, 2), (23, 2), (23, 52), (-23, 52), (-23, 2), (-52, 2)]
    return polygon(arrow, GREEN, 8, outline=6) + gleam("M-27-9l25-29", 6)


def forbidden(picture):
    ring = group(circle(0, 0, 52, None, ink=RED, outline=9), line("M-36-36l72 72", RED, 8))
    return group(circle(0, 0, 52, flat("#fffdf6"), outline=0), picture, ring.silhouette(INK, 3), ring)


def trash_can():
    return group(
        rect(0, -44, 28, 16, STEEL),
        path("M-38-28h76l-8 76h-60z", GREEN),
        line("M-16-12l2 46M16-12l-2 46M0-12v46", LEAF),
        rect(0, -31, 92, 17, STEEL),
    )


def leaver():
    walker = line("M2-20l-6 34l18 14l4 22M-4 14l-10 20l-18 10M0-16l-22 6l-8 16M0-16l16 16h16", BLUE, 12)
    return merge(walker, outline=4) + circle(8, -40, 15, SKIN)


def thumb_up():
    return group(
        path("M-28-4c16-8 22-26 24-46c20-8 26 14 18 38h24v62h-44q-10-6-22-6z", SKIN),
        [rect(33 - i * 1.5, -4 + i * 16, 38 - i * 3, 16, SKIN, outline=4) for i in range(4)],
        rect(-40, 22, 26, 62, BLUE, 7),
        dots([(-40, 40)], 4, WHITE),
    )


def ticket():
    return group(
        path("M-54-32h108v21a11 11 0 0 0 0 22v21h-108v-21a11 11 0 0 0 0-22z", ORANGE),
        rect(0, 0, 70, 44, flat(CREAM), 6, outline=0),
        star(0, 1, 19, RED, radius=2, outline=3),
    ).rotate(-18)


def crown():
    return group(
        polygon([(-42, 36), (-52, -24), (-22, 0), (0, -40), (22, 0), (52, -24), (42, 36)], BULLION, 3),
        [circle(x, y, 8, YELLOW, outline=4) for x, y in ((-51, -27), (0, -42), (51, -27))],
        rect(0, 39, 94, 17, darker(GOLD, 0.1)),
        polygon([(0, -2), (11, 12), (0, 26), (-11, 12)], RUBY, outline=4),
        gleam("M-40-2l4 22", 4),
    )


def xp():
    return star(0, 0, 61, PURPLE, points=8, inner=0.8, radius=6, outline=6) + lettering("XP", 46, outline=4)


def pan():
    """A frying pan seen from above, its handle to the lower right."""
    return group(
        tube("M30 0h42", RED, 12).rotate(42),
        circle(0, 0, 44, IRON),
        circle(0, 0, 34, gradient("#333945", "#565f6e"), outline=0),
        path("M-24-4c-2-22 20-24 30-18c22 2 22 22 14 32c-6 18-30 16-34 6q-12-6-10-20z", flat(WHITE), outline=0),
        circle(0, -1, 11, GOLD, outline=0) + shine(-4, -5, 4, 2.5),
    )


def app():
    griddle = tube("M50 34l34-12", RED, 13) + path("M-72 32q2 40 72 40t72-40z", IRON) + ellipse(0, 32, 72, 24,
                                                                                                darker(IRON))
    return group(
        rect(0, 0, 244, 244, gradient("#ffc93c", "#f2603c"), 54, outline=8),
        rays().scale(0.46),
        group(griddle, burger().rotate(-8).at(0, -12)).scale(1.2).at(-6, 6),
        twinkle(18).at(-84, -72),
        twinkle(13).at(84, -56),
    )


def make():
    icons = {
        "star": gold_star(),
        "map": folded_map(),
        "energy_unlimited": unlimited(energy()),
        "no_burn": forbidden(flame().scale(0.72).at(0, -2)),
        "no_trash": forbidden(trash_can().scale(0.7)),
        "no_leave": forbidden(leaver().scale(0.72).at(0, 2)),
        "no_ads": forbidden(lettering("AD", 56, SKY, 4)),
    }
    drawn = (energy, star_empty, key, heart, clock, customer, dish, lock, video, shop, trophy, tasks, calendar, alert,
             upgrade, thumb_up, ticket, crown, xp)
    icons.update({draw.__name__: draw() for draw in drawn})
    for name, icon in icons.items():
        save(f"icons/{name}", SIZE, SIZE, icon)
    save("icons/app", 256, 256, app())
