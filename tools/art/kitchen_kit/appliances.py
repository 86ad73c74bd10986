"""Cooking stations, each 185 x 150. Call one with its options and give the result to `Food(appliance=...)`."""

from draw import (
    circle,
    dots,
    ellipse,
    flat,
    gleam,
    gradient,
    group,
    line,
    path,
    polygon,
    radial,
    rect,
    ring_points,
    shadow,
    star,
    tube,
)
from palette import (
    BLACK,
    BROWN,
    CHOCOLATE,
    CREAM,
    GLASS,
    GOLD,
    GREEN,
    GREY,
    INK,
    IRON,
    ORANGE,
    RED,
    SKY,
    STEEL,
    WHITE,
    WOOD,
    YELLOW,
    darker,
    lighter,
    mix,
)

from .design import Appliance, by_finish, from_level

BAMBOO = "#efcb86"
BRICK = "#d4674a"
HOT_GLOW = gradient("#4d3034", "#b05a30")


def knob(x, y, colour, radius=8):
    return circle(x, y, radius, colour, outline=3) + line([(x, y), (x, y - radius + 2)], INK, 2.5)


def badge(x, y, size=12):
    """The mark of the best equipment."""
    return star(x, y, size, GOLD, radius=2, outline=3)


def controls(finish, y, spread=58):
    """One knob; then two and a lamp; then gilded ones beside a starred display."""
    return finish.pick(
        knob(0, y, WHITE),
        knob(spread, y, WHITE).both_sides()
        + rect(0, y, 44, 11, flat(INK), outline=0)
        + dots([(-12, y), (0, y)], 3.5, GREEN),
        knob(spread, y, GOLD).both_sides()
        + rect(0, y, 72, 15, flat(BLACK), outline=3, ink=GOLD)
        + dots([(-25, y), (-16, y), (16, y), (25, y)], 3, "#7df0ff")
        + badge(0, y),
    )


def hob(finish, top=STEEL):
    """The cooker that pans, pots and plates of iron stand on. Its top is centred on y = -2."""
    return group(
        shadow(0, 62, 91, 11),
        from_level(finish.level, 2, rect(0, -47, 150, 26, finish.pick(None, finish.body, GOLD), 10, outline=4)),
        polygon([(-77, -44), (77, -44), (88, 40), (-88, 40)], top, 10),
        rect(0, 51, 176, 30, finish.body, 10),
        gleam("M-76 42h26", 3),
        controls(finish, 52),
    )


def cabinet(finish, colour=None):
    """The case of an oven or a chiller, with its controls along the top."""
    return group(
        shadow(0, 64, 90, 10),
        rect(60, 64, 24, 14, finish.pick(IRON, STEEL, GOLD), 5, outline=4).both_sides(),
        rect(0, -4, 174, 132, colour or finish.body, finish.pick(14, 22, 30)),
        gleam("M-76-40q0-20 20-21", 4),
        controls(finish, -51, 52),
    )


def _flames(y):
    flame = path("M0-15q9 10 7 16t-7 6t-7-6t7-16z", gradient("#9be4ff", "#3d8cf0"), outline=0)
    return group(flame.at(x, y - abs(x) ** 2 / 260) for x in range(-54, 55, 18))


@by_finish
def pan(finish, colour=None):
    colour = colour or finish.metal
    return Appliance(
        group(
            hob(finish),
            from_level(finish.level, 2, _flames(31)),
            tube("M50-30L79-55", finish.pick(BLACK, finish.accent, CHOCOLATE), 10, 4),
            path("M-68-12q2 40 68 41q66-1 68-41z", darker(colour, 0.12)),
            ellipse(0, -12, 68, 34, colour),
            ellipse(0, -11, 59, 27, gradient(BLACK, mix(IRON, GREY, 0.3)), outline=0),
            gleam("M-50-16q8-13 26-17", 3, 0.3),
        ),
        food_at=(0, -20),
    )


@by_finish
def griddle(finish, round_plate=False):
    """A flat plate of iron: square for patties, round for crepes."""
    iron = gradient(IRON, mix(IRON, GREY, 0.55))
    plate = (
        ellipse(0, 3, 72, 33, finish.trim, outline=4) + ellipse(0, -5, 72, 33, iron, outline=4)
        if round_plate
        else polygon([(-68, -36), (68, -36), (77, 31), (-77, 31)], iron, 8, outline=4)
    )
    return Appliance(group(hob(finish, finish.trim), plate, gleam("M-54 8l16-28M-42 12l8-14", 3, 0.2)), food_scale=0.78)


@by_finish
def dimpled_pan(finish):
    holes = [
        ellipse(x * (1 + y / 300), y, 17, 12, gradient(BLACK, IRON), outline=2) for y in (-18, 13) for x in (-44, 0, 44)
    ]
    plate = polygon([(-68, -37), (68, -37), (77, 32), (-77, 32)], mix(IRON, GREY, 0.4), 12, outline=4)
    return Appliance(group(hob(finish, finish.trim), plate, holes), food_scale=0.85)


@by_finish
def grill(finish, kettle=False):
    """Bars over glowing charcoal, in a box or in a round kettle."""
    embers = gradient("#33262b", "#6b2a24", "#d8502c")
    coals = [
        ellipse(x, y, 11, 7, flat(ORANGE), outline=0, opacity=0.55)
        for x, y in ((-46, -16), (-18, -24), (14, -17), (44, -20), (-34, 4), (-2, 6), (34, 3))
    ]
    if kettle:
        body = group(
            shadow(0, 65, 70, 9),
            tube("M40 36l16 29", finish.trim, 6, 4).both_sides(),
            path("M-82-10q4 68 82 68t82-68z", finish.body),
            ellipse(0, -12, 82, 38, finish.trim),
            ellipse(0, -12, 72, 30, embers, outline=4),
            controls(finish, 41, 46).scale(0.9, 1),
        )
        bars = [line([(x, -12 - h), (x, -12 + h)], GREY, 3.5) for x, h in ((0, 28), (18, 27), (36, 24), (54, 18))]
    else:
        body = hob(finish, finish.pick(IRON, STEEL, GOLD)) + polygon(
            [(-68, -36), (68, -36), (77, 31), (-77, 31)], embers, 8, outline=4
        )
        bars = [line([(x, -34), (x * 1.13, 29)], GREY, 3.5) for x in (0, 18, 36, 54)]
    return Appliance(group(body, coals, group(bars).both_sides()), style="grill", food_at=(0, -18), food_scale=0.78)


@by_finish
def pot(finish, broth=SKY, colour=None):
    """Food stands in `broth`. Give a `colour` for clay or enamel."""
    colour = colour or finish.metal
    wall = "M-64-30v34q2 28 64 28t64-28v-34q-4 26-64 26t-64-26z"
    back = group(
        hob(finish),
        tube("M62-16q22-4 20 8t-20 8", finish.pick(BLACK, finish.accent, GOLD), 5, 4).both_sides(),
        ellipse(0, -30, 64, 27, darker(colour, 0.2)),
        ellipse(0, -25, 56, 20, gradient(darker(broth, 0.1), lighter(broth, 0.3)), outline=0),
    )
    front = group(
        path(wall, colour),
        from_level(finish.level, 2, line("M-60-6q8 20 60 20t60-20", finish.pick(None, finish.accent, GOLD), 6)),
        gleam("M-50-2v14", 5),
        from_level(finish.level, 3, badge(0, 14, 10)),
    )
    return Appliance(back, front, "boil", (0, -36), 0.62)


@by_finish
def steamer(finish):
    """A bamboo basket; each upgrade adds a band."""
    bands = [
        line(f"M-66 {y}q8 22 66 22t66-22", finish.pick(BROWN, finish.accent, GOLD), 4)
        for y in finish.pick((-6,), (-11, -1), (-14, -6, 2))
    ]
    back = group(
        hob(finish),
        ellipse(0, -26, 70, 30, BAMBOO),
        ellipse(0, -24, 61, 23, darker(BAMBOO, 0.25), outline=3),
        [line([(x, -42), (x, -6)], BROWN, 2, 0.5) for x in range(-36, 37, 18)],
    )
    front = group(path("M-70-26v30q4 28 70 28t70-28v-30q-6 27-70 27t-70-27z", BAMBOO), bands)
    return Appliance(back, front, "steam", (0, -36), 0.7)


@by_finish
def fryer(finish):
    mesh = [line([(x, 6), (x, 24)], GREY, 2) for x in range(-48, 49, 12)]
    back = group(
        hob(finish),
        polygon([(-68, -36), (68, -36), (77, 31), (-77, 31)], gradient("#d98a1c", YELLOW), 8, outline=4),
        tube("M0-30V-64", finish.pick(BLACK, finish.accent, GOLD), 10, 4),
        polygon([(-52, -30), (52, -30), (58, 6), (-58, 6)], None, 6, outline=5, ink=STEEL),
        dots([(-64, 16), (62, -8), (66, 20), (-60, -20)], 4, WHITE, 0.7),
    )
    return Appliance(back, group(rect(0, 15, 118, 22, STEEL, 6, outline=4), mesh), food_at=(0, -16), food_scale=0.66)


@by_finish
def press(finish, grid=True):
    """An iron with its lid up: waffles with `grid`, pancakes without."""

    def plate(y, radius_y):
        studs = [
            rect(x, y + row * radius_y * 0.45, 14, radius_y * 0.28, flat(BLACK), 2, outline=0)
            for row in (-1, 0, 1)
            for x in (-30, -10, 10, 30)
        ]
        return group(ellipse(0, y, 60, radius_y, mix(IRON, GREY, 0.35), outline=3), grid and studs)

    return Appliance(
        group(
            shadow(0, 62, 88, 11),
            ellipse(0, -38, 72, 33, finish.body),
            plate(-38, 24),
            rect(0, -69, 40, 9, finish.trim, outline=3),
            path("M-82 10v36q0 20 24 20H58q24 0 24-20V10z", finish.body),
            ellipse(0, 10, 82, 30, finish.trim),
            plate(9, 23),
            controls(finish, 53),
        ),
        style="bake",
        food_at=(0, -2),
    )


@by_finish
def oven(finish, colour=None):
    back = group(
        cabinet(finish, colour),
        rect(0, 10, 152, 90, finish.trim, 14, outline=4),
        rect(0, 10, 138, 76, HOT_GLOW, 9, outline=3),
        line([(x, -20 + 3 * (x // 10 % 2)) for x in range(-50, 51, 10)], ORANGE, 3),
        line("M-60 38H60", STEEL, 4),
    )
    front = group(
        polygon([(22, -26), (46, -26), (18, 46), (-6, 46)], flat(WHITE), outline=0, opacity=0.13),
        rect(0, 55, finish.pick(50, 90, 112), 9, finish.pick(IRON, STEEL, GOLD), outline=3),
    )
    return Appliance(back, front, "bake", (0, 6), 0.72)


@by_finish
def dome_oven(finish):
    """A wood-fired dome with a wide hearth: clay, then brick, then tiles."""
    shell = finish.pick("#e6b98c", BRICK, finish.accent)
    joints = [
        line([inner, outer], darker(shell, 0.35), 3)
        for inner, outer in zip(ring_points(18, 68, 72, 0, 26), ring_points(18, 82, 88, 0, 26))
        if outer[1] < 14
    ]
    flame = path("M0-26q16 16 12 27t-12 9t-12-9t12-27z", gradient(YELLOW, RED), outline=0)
    return Appliance(
        group(
            shadow(0, 64, 91, 10),
            rect(52, -52, 24, 38, finish.pick(GREY, IRON, GOLD), 4, outline=4),
            path("M-85 34C-88-98 88-98 85 34z", shell),
            from_level(finish.level, 2, joints),
            path("M-68 34C-68-66 68-66 68 34z", HOT_GLOW, ink=finish.pick(INK, INK, GOLD)),
            flame.at(-24, -4),
            flame.at(24, -4),
            flame.scale(1.2).at(0, -6),
            polygon([(-70, 4), (70, 4), (88, 52), (-88, 52)], "#e9d9c0", 8, outline=4),
            rect(0, 59, 178, 18, finish.body, 6),
            from_level(finish.level, 3, badge(0, -54)),
        ),
        style="bake",
        food_at=(0, 4),
        food_scale=0.85,
    )


@by_finish
def chiller(finish):
    frost = [star(x, y, 7, flat(WHITE), 6, 0.35, outline=0) for x, y in ((-54, -14), (52, -8), (-48, 22))]
    back = group(
        cabinet(finish),
        rect(0, 10, 152, 90, finish.trim, 14, outline=4),
        rect(0, 10, 138, 76, gradient("#7cc4ea", GLASS), 9, outline=3),
        frost,
        line("M-60 38H60", WHITE, 5),
    )
    return Appliance(back, gleam("M34-18l-22 56M48-18l-8 20", 5, 0.45), "chill", (0, 6), 0.66)


@by_finish
def board(finish):
    """A cutting board and its knife: pine, then walnut, then marble."""
    slab = finish.pick("#f3cf94", "#c5834a", "#f4f1ec")
    knife = path("M-52-7H18V9H-26q-20-2-26-16z", STEEL, outline=3) + rect(
        38, -1, 42, 13, finish.pick(BROWN, finish.accent, GOLD), 5, outline=3
    )
    return Appliance(
        group(
            shadow(0, 58, 91, 12),
            rect(60, 54, 26, 16, finish.body, 4, outline=4).both_sides(),
            rect(0, 40, 176, 24, finish.pick(darker(slab), finish.accent, GOLD), 8),
            polygon([(-76, -48), (76, -48), (88, 36), (-88, 36)], slab, 14),
            line("M-60-26h36M20 20h48M-70 14h20", darker(slab, 0.25), 3),
            knife.rotate(-6).at(6, -52),
            from_level(finish.level, 3, badge(0, 43, 10)),
        ),
        style="chop",
        food_at=(0, -10),
        food_scale=0.78,
    )


@by_finish
def mixer(finish, contents=CREAM):
    """A stand mixer over a bowl of `contents`."""
    back = group(
        shadow(0, 63, 82, 10),
        rect(52, 2, 36, 108, darker(finish.body, 0.1), 14),
        rect(0, 56, 150, 22, finish.body, 10),
        ellipse(-18, -4, 48, 14, contents, outline=4),
        tube("M-18-34v26", finish.trim, 5, 3),
        rect(4, -48, 138, 42, finish.body, 21),
        rect(-42, -48, 12, 42, finish.trim, 2, outline=3),
        gleam("M-22-59h50", 4),
        finish.pick(
            knob(46, -46, WHITE), knob(46, -46, WHITE) + knob(52, 10, WHITE), badge(44, -47) + knob(52, 10, GOLD)
        ),
    )
    bowl = path("M-66-4q2 52 48 52t48-52q-10 14-48 14t-48-14z", finish.pick(WHITE, STEEL, GOLD)) + gleam(
        "M-52 14q4 14 14 20"
    )
    return Appliance(back, bowl, "chill", (-18, -6), 0.4)


@by_finish
def tower(finish, crown=None):
    """An upright machine that works down into a dish: soft serve, shaved ice, a press. `crown` is 60 x 40, on top."""
    return Appliance(
        group(
            shadow(0, 64, 80, 10),
            crown and crown.at(0, -52),
            rect(0, 14, 124, 100, finish.body, 14),
            rect(0, 26, 96, 62, darker(finish.body, 0.4), 10, outline=3),
            polygon([(-14, -8), (14, -8), (6, 10), (-6, 10)], finish.trim, 3, outline=3),
            tube("M66-20l16-26", finish.trim, 5, 3),
            circle(82, -48, 7, finish.pick(BLACK, RED, GOLD), outline=3),
            rect(0, -20, 140, 34, finish.body, 14),
            controls(finish, -20, 50),
            rect(0, 61, 146, 16, finish.trim, 7),
        ),
        style="chill",
        food_at=(0, 28),
        food_scale=0.42,
    )


@by_finish
def cooker(finish, contents=WOOD):
    """An electric pot with its lid up: rice, curry, chilli, soup."""
    back = group(
        shadow(0, 63, 82, 10),
        ellipse(0, -48, 56, 23, finish.trim),
        ellipse(0, -47, 42, 14, GLASS, outline=3),
        rect(78, 4, 22, 14, finish.pick(BLACK, STEEL, GOLD), 6, outline=4).both_sides(),
        ellipse(0, -18, 72, 24, finish.trim),
        ellipse(0, -16, 61, 17, radial(lighter(contents), contents), outline=3),
    )
    front = group(
        path("M-72-18v56q0 28 30 28H42q30 0 30-28v-56q-8 24-72 24t-72-24z", finish.body),
        gleam("M-58 10v26"),
        controls(finish, 38, 48),
    )
    return Appliance(back, front, "boil", (0, -24), 0.55)
