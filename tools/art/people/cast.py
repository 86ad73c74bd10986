"""What each customer looks like, by skin id."""

from draw import circle, dots, ellipse, flat, gleam, gradient, group, line, merge, patch, path, rect
from draw import ring_points, scallop, star, tube
from palette import BLACK, BLUE, BROWN, CREAM, GOLD, GREEN, IRON, LEAF, NAVY, ORANGE, PINK, PURPLE, RED, RUBY
from palette import SKY, STEEL, TEAL, WHITE, YELLOW, darker, lighter
from people.face import freckles, glasses, moustache
from people.figure import Person, neck, torso

FAIR, PEACH, HONEY, OLIVE, TAN, DEEP = "#ffe0c6", "#ffd0a4", "#f5c690", "#dfa470", "#c2834f", "#96603f"
JET = "#3a2c40"
SILVER = "#e2dfe8"
CHEST = 3  # the shirt's middle, as the body is turned a little


def collar(colour=WHITE):
    return path("M0-114l-16 16l-17-32l12-11z", flat(colour), outline=4).both_sides().at(CHEST, 0)


def buttons(colour, top=-92, count=3, x=CHEST):
    return group(circle(x, top + 24 * i, 4, flat(colour), outline=2.5) for i in range(count))


def shirt_front(colour=WHITE, depth=74):
    """What shows of a shirt under an open jacket."""
    return path(f"M-28-136h56l-28 {depth}z", flat(colour), outline=4).at(CHEST, 0)


def lapels(colour):
    return path("M0-58l-42-52l10-6l-6-12l12-10z", flat(colour), outline=4).both_sides().at(CHEST, 0)


def dungarees(colour, waist):
    return group(
        tube("M-30-72l-6-58", colour, 11, 4).both_sides(),
        path(f"M-38-80h76v46q4 14 {waist - 35} 16L{waist} 40H-{waist}L-{waist + 3}-18q{waist - 39}-2 {waist - 35}-16z",
             colour),
        path("M-18-62h36v16q-18 16-36 0z", flat(darker(colour)), outline=3),
        circle(29, -72, 5, flat(GOLD), outline=3).both_sides(),
    )


def sheen(x=-46, y=-66):
    return gleam(f"M{x} {y}q12-14 32-16", 6, 0.35)


def sideburns(colour):
    return path("M-76-34q-6 22 3 42q12-12 14-42z", colour, outline=4) + path("M74-34q5 20-1 38q-8-12-10-38z", colour,
                                                                             outline=4)


def beard(colour, length, skin):
    course = f"M-73 10q10 26 34 28q48-16 90 0q18-4 22-28c10 50-20 {length} -66 {length}s-88-{length - 50}-80-{length}z"
    strands = line(f"M-34 62q3 9 10 14M50 62q-3 9-9 14M6 {length - 6}v9", darker(colour, 0.3), 3)
    return group(path(course, colour), strands, ellipse(10, 52, 27, 18, flat(skin), outline=0))


def young_man():
    hair = path("M-72 6c-20-40-8-78 18-88c14-20 44-20 58-16q16-4 24-14q8 10 4 20c44 0 60 50 41 94q-10-18-12-44"
                "c-30 10-70 4-104-8q-14 12-17 34z", "#85492a")
    return Person(PEACH, group(torso(BLUE), neck(PEACH), collar(), buttons(WHITE, count=2)), BLUE,
                  group(hair, line("M-14-62q26 8 52 2", darker("#85492a", 0.4), 3), sheen()), short_sleeves=True)


def long_haired_woman():
    back = path("M-80-20c0-104 160-104 160 0c0 34 16 50 10 78s-4 54-40 58h-100c-36-4-34-30-40-58s10-44 10-78z", JET)
    fringe = path("M-77 12c-22-128 166-136 154-4c-16-14-36-34-44-64c-20 26-72 22-96 44z", JET)
    hoops = [circle(x, 40, 10, None, ink=GOLD, outline=4) for x in (-77, 74)]
    flower = scallop(-54, -56, 15, 15, RUBY, 5, 1, outline=4) + dots([(-54, -56)], 6, YELLOW)
    spots = dots([(-30, -92), (4, -80), (36, -94), (-18, -56), (26, -54), (-38, -30), (4, -28), (42, -24)], 5, WHITE,
                 0.75)
    return Person(TAN, group(torso(GOLD, 50), spots, neck(TAN, 26)), GOLD,
                  group(fringe, sheen(-26, -66), hoops, flower), back,
                  short_sleeves=True, arm_radius=15, jaw="fine", nose=0.85, lashes=True, brow_weight=5)


def grandmother():
    bun = circle(-4, -92, 27, SILVER) + line("M-18-100q14-12 28 0", darker(SILVER), 3) + tube("M22-98l16-10", RUBY, 4,
                                                                                              3)
    hair = path("M-75 8c-30-124 176-128 149-4c-8-30-44-30-64-56c-22 28-74 26-85 60z", SILVER)
    strands = line("M10-52v-28M-8-62q-30 10-50 24M26-62q22 8 36 22", darker(SILVER, 0.25), 3)
    pearls = [circle(x, y, 5.5, flat(WHITE), outline=2.5) for x, y in ring_points(16, 28, 24, CHEST, -132)[4:13]]
    body = group(torso(TEAL, 62), shirt_front(PINK), line("M3-62v100", width=4), buttons(CREAM, -48, 2, 14),
                 neck(FAIR, 12), pearls)
    return Person(FAIR, body, TEAL, group(hair, strands, glasses("#a03a5c")), bun, jaw="round", lashes=True,
                  beard=line("M-16 42q-4 6-2 12M36 42q4 6 2 12", darker(FAIR, 0.3), 2.5), brow_colour="#857c8c",
                  brow_weight=5)


def farmer():
    ginger = "#cf6a2c"
    plaid = line("M-56-112h112M-60-84h120M-64-54h128M-50-120v100M50-120v100", darker(RED, 0.4), 6, 0.5)
    front = group(sideburns(ginger), moustache(ginger), gleam("M-42-50q12-14 32-16", 8))
    return Person(PEACH, group(torso(RED, 72), plaid, neck(PEACH), dungarees("#4f7fc4", 72)), RED, front,
                  beard=beard(ginger, 90, PEACH),
                  arm_radius=19, jaw="square", nose=1.4, brow_colour=darker(ginger, 0.4), brow_weight=10)


def schoolgirl():
    blonde = "#fbcf55"
    plait = group([ellipse(76 + i, 34 + 20 * i, 16 - i, 14, blonde, outline=4) for i in (2, 1, 0)],
                  path("M78 88q-18 12-8 28l8-6l8 6q10-16-8-28z", blonde, outline=4),
                  path("M78 88l-15-8v16l30-16v16z", RUBY, outline=3.5))
    hair = path("M-76 14c-28-138 180-138 151-2q-10-22-11-46q-16-2-22-14q-2 8-6 12q-24 0-32-14q-4 10-10 14q-20 0-28-12"
                "q-8 14-26 18q-4 26-16 44z", blonde)
    band = tube("M-64-50c24-40 104-42 128 0", RUBY, 7, 3.5)
    stripes = line("M-52-112h104M-54-90h108M-54-68h108M-54-46h108", PINK, 9)
    return Person(FAIR, group(torso(WHITE, 50), stripes, neck(FAIR), dungarees(PURPLE, 50)), PINK, hair + band,
                  plait.both_sides(),
                  freckles(FAIR), short_sleeves=True, arm_radius=14, jaw="round", nose=0.7, lashes=True,
                  brow_colour=BROWN, brow_weight=4)


def music_fan():
    afro = scallop(0, -30, 86, 76, JET, 13, 0.5)
    hairline = patch("M-74-4c-14-108 162-108 148 0q-12-14-14-36q-54-18-114 0q-4 22-20 36z", lighter(JET, 0.08))
    curls = line("M-44-72q6-10 16-6M-6-84q8-8 16-2M34-74q10-4 14 6M-10-62q6-6 14-2", lighter(JET, 0.3), 3.5)
    hood = path("M-48-128q0-26 51-26t49 26q-20 26-49 28q-31-2-51-28z", darker(ORANGE, 0.15))
    phones = (rect(0, 0, 24, 36, TEAL, 11, outline=4)
              + rect(-12, 0, 10, 30, IRON, 5, outline=3)).rotate(35).at(32, -118)
    body = group(torso(ORANGE), hood, neck(DEEP), line("M-8-100v34M14-100v28", WHITE, 4),
                 phones.both_sides().at(CHEST, 0))
    return Person(DEEP, body, ORANGE, hairline + curls, afro, arm_radius=17, nose=1.2, brow_colour="#24161c",
                  brow_weight=7)


def lawyer():
    plum = "#8a5bc4"
    back = path("M-84-16c0-104 168-104 168 0q8 50-2 76q-6 12-30 12h-104q-24 0-30-12q-10-26-2-76z", JET)
    bob = path("M-62 66q-22 2-24-16c-22-184 190-184 172 0q-2 16-18 16q4-60-6-102q-56-10-116 0q-14 42-8 102z", JET)
    scarf = path("M3-118l-16 26l12 2l4-14l6 16l12-6z", RUBY, outline=3) + circle(CHEST, -118, 6, RUBY, outline=3)
    body = group(torso(plum, 50), shirt_front(), neck(HONEY, 16), lapels(lighter(plum)), scarf, buttons(GOLD, -44, 1))
    return Person(HONEY, body, plum, group(bob, sheen(-46, -58), glasses("#a8253c", square=True)), back, cuff=WHITE,
                  arm_radius=15,
                  jaw="fine", nose=0.8, lashes=True, brow_weight=4)


def grandfather():
    tweed = "#8d9a5e"
    cap = group(
        path("M-78-34c-16-44 30-66 76-64s96 22 80 60z", tweed),
        line("M-44-82q-10 20-8 40M0-94v48M40-86q12 18 10 40", darker(tweed, 0.3), 3),
        path("M-56-38q66-32 144-4q6 10-8 10q-64-14-136-6z", darker(tweed, 0.15)),
    )
    tufts = scallop(-73, -16, 10, 18, SILVER, 5, outline=4) + scallop(72, -18, 7, 15, SILVER, 5, outline=4)
    bow = path("M0 0l22-11v22l-44-22v22z", RED, outline=3.5) + circle(0, 0, 6, RED, outline=3.5)
    body = group(torso(BROWN, 62), shirt_front(CREAM, 66), line("M3-70v110", width=4), buttons(GOLD, -56, 2, 14),
                 neck(OLIVE, 10),
                 bow.at(CHEST, -118))
    return Person(OLIVE, body, CREAM, group(tufts, cap, moustache(WHITE)), jaw="square", nose=1.5, brow_colour=WHITE,
                  brow_weight=9)


def woman_in_scarf():
    silk = "#f27f9c"
    opening = "M6-52c-40 0-64 26-64 62s28 64 66 64s60-30 60-64s-22-62-62-62z"
    scarf = path("M-90 6c-6-136 184-136 178 0q0 40-22 66q4 26-58 44q-78-8-74-44q-24-26-24-66z" + opening, silk)
    under = path("M-51-22c20-42 96-42 112 0q-54-36-112 0z", flat(CREAM), outline=3)
    folds = line("M-60 70q40 34 96 24M-72 20q0-70 58-90", darker(silk, 0.3), 3.5)
    body = group(torso(LEAF, 54), line("M3-110v150", GOLD, 7),
                 dots([(x, y) for x in (-11, 17) for y in (-84, -64, -44)], 3, GOLD))
    return Person(OLIVE, body, LEAF, group(scarf, under, folds, star(-50, 62, 11, GOLD, radius=2, outline=3),
                                           sheen(-30, -72)),
                  cuff=GOLD, arm_radius=15, jaw="fine", nose=0.9, lashes=True, brow_weight=5)


def ball_player():
    hair = path("M-76-40l-8 30l10-4l2 22l16-34l14 4l8-14l100-6l8 40l6-14l6 2l-10-32z", "#b8442a", outline=4)
    cap = group(
        circle(-2, -100, 7, NAVY, outline=4),
        path("M-78-36c-2-84 150-86 152-6z", NAVY),
        path("M-26-44c0-62 76-62 84-2z", flat(WHITE), outline=3),
        star(15, -68, 15, RED, radius=2, outline=3),
        path("M-40-42q70-30 132-4q8 14-10 14q-60-14-122-10z", RED),
    )
    # An eight reads the same when he walks the other way and is mirrored.
    number = tube("M3-66a11 11 0 1 1 .1 0a13 13 0 1 1-.1 0", WHITE, 7, 3)
    body = group(torso(GREEN, 54), path("M-30-136c4 44 62 44 66 0z", flat(WHITE), outline=4), neck(FAIR), number)
    return Person(FAIR, body, WHITE, hair + cap, beard=freckles(FAIR), short_sleeves=True, arm_radius=15, nose=0.9,
                  brow_colour="#7d2d1c")


def pirate():
    coat = "#c8383c"
    skull = group(line("M-17-6l34 20M17-6l-34 20", WHITE, 5), circle(0, -3, 12, flat(WHITE), outline=0),
                  rect(0, 9, 13, 9, flat(WHITE), 2, outline=0), dots([(-5, -3), (5, -3)], 3.2, BLACK))
    brim = "M-94-52q26-6 36-36c20-40 100-40 120 0q10 30 34 36"
    hat = group(path("M-75-20q0-40 75-40t74 38q-70-30-149 2z", RED, outline=4),
                path(brim + "q-12 16-36 8q-58-16-116 0q-26 8-38-8z", BLACK),
                line("M-82-52q22-10 31-33c18-33 88-33 106 0q9 23 29 33", GOLD, 4), skull.at(4, -82))
    eye_patch = line("M-70-18l92 16M52 0l21-8", BLACK, 5) + path("M18-10h40c4 46-44 46-40 0z", BLACK, outline=3)
    body = group(torso(coat, 64), shirt_front(WHITE, 100), line("M-14-108h34M-9-90h24M-4-72h14", NAVY, 6), neck(OLIVE),
                 lapels(GOLD),
                 rect(0, -22, 134, 20, BLACK, 3), rect(CHEST, -22, 26, 22, None, 4, ink=GOLD))
    return Person(OLIVE, body, coat, group(eye_patch, hat, moustache(JET), circle(-78, 36, 9, None, ink=GOLD)),
                  beard=beard(JET, 84, OLIVE),
                  cuff=GOLD, arm_radius=18, jaw="square", nose=1.3, brow_weight=8)


def witch():
    robe, hair = "#6547b8", "#f07b35"
    back = scallop(56, 26, 28, 62, hair, 8, 0.55).both_sides()
    fringe = path("M-75 16q-12-40 4-62h142q14 22 3 58q-16-18-20-44q-24 4-38-12q-30 18-70 12q-4 28-21 48z", hair)
    hat = group(
        ellipse(0, -54, 96, 17, darker(robe, 0.1)),
        path("M-56-58q20-30 30-52q-14-4-34 6q16-36 52-30c34 6 44 50 66 76q-56 16-114 0z", robe),
        path("M-56-58l11-17q46 12 91 0l12 17q-56 16-114 0z", GOLD, outline=4),
        star(6, -96, 13, flat(YELLOW), outline=0),
    )
    stars = [star(x, y, size, flat(YELLOW), outline=0) for x, y, size in ((-26, -70, 10), (26, -56, 8), (-4, -36, 7))]
    body = group(torso(robe, 54), stars, neck(FAIR), collar(darker(robe, 0.3)),
                 circle(CHEST, -110, 10, TEAL, outline=4))
    return Person(FAIR, body, robe, fringe + hat, back, cuff=GOLD, jaw="fine", nose=0.8, lashes=True,
                  brow_colour="#8a3d1a", brow_weight=5)


def astronaut():
    suit = "#f1f4f8"
    hair = path("M-73 2c-14-112 160-112 146-2q-10-16-14-40q-56 6-112-4q-6 28-20 46z", JET)
    helmet = group(
        tube("M-62-74l-14-30", STEEL, 4, 3) + circle(-77, -107, 8, RED, outline=4),
        circle(0, -4, 90, gradient((SKY, 0.3), (SKY, 0), (SKY, 0.2)), outline=0),
        merge(circle(0, -4, 89, None, ink=suit, outline=11), outline=4),
        rect(86, 6, 22, 50, ORANGE, 9).both_sides(),
        rect(2, 84, 104, 20, STEEL, 10),
        gleam("M-64-36q14-30 44-38", 7, 0.75),
    )
    lights = [circle(x, -84, 5.5, flat(colour), outline=2.5) for x, colour in ((-15, RED), (3, YELLOW), (21, GREEN))]
    body = group(torso(suit, 64), line("M-36-130v120M42-130v120", ORANGE, 8),
                 rect(CHEST, -74, 64, 46, BLUE, outline=4), lights,
                 line("M-15-65h36", WHITE, 5))
    return Person(TAN, body, suit, hair + helmet, circle(0, -4, 88, NAVY), cuff=IRON, glove=ORANGE, arm_radius=19)


REGULARS = (young_man, long_haired_woman, grandmother, farmer, schoolgirl, music_fan, lawyer, grandfather,
            woman_in_scarf, ball_player)
FIRST_REGULAR_ID = 100
SPECIALS = {"310000": pirate, "320000": witch, "330000": astronaut}


def cast():
    looks = {str(number): look for number, look in enumerate(REGULARS, FIRST_REGULAR_ID)} | SPECIALS
    return {skin: look() for skin, look in looks.items()}
