"""The white signs that sit on coloured buttons."""

from draw import around, circle, ellipse, flat, group, line, merge, path, polygon, rect, save, tube
from lettering import lettering
from palette import INK, WHITE

SIZE = 128
PAPER = flat(WHITE)


def stroke(course, width=22):
    return tube(course, WHITE, width, outline=6)


def solid(*shapes):
    return merge(*shapes, outline=6)


def arrow():
    return solid(polygon([(50, 0), (0, -48), (0, -18), (-46, -18), (-46, 18), (0, 18), (0, 48)], PAPER, 8))


def settings():
    teeth = around(polygon([(-9, -53), (9, -53), (14, -28), (-14, -28)], PAPER, 5), 8)
    return solid(teeth, circle(0, 0, 39, PAPER)) + circle(0, 0, 14, flat(INK))


def home():
    walls = [(0, -52), (56, 2), (38, 2), (38, 46), (12, 46), (12, 12), (-12, 12), (-12, 46), (-38, 46), (-38, 2),
             (-56, 2)]
    return solid(polygon(walls, PAPER, 6), rect(28, -28, 14, 30, PAPER, 3))


def music():
    heads = [ellipse(x, y, 18, 14, PAPER).rotate(-20, x, y) for x, y in ((-30, 34), (26, 24))]
    return solid(heads, path("M-24 32v-70l68-14v74h-12v-48l-44 9v49z", PAPER))


def sound():
    speaker = polygon([(-52, -17), (-30, -17), (2, -46), (2, 46), (-30, 17), (-52, 17)], PAPER, 7)
    return solid(speaker) + stroke("M20-15q11 15 0 30M37-33q25 33 0 66", 9)


def vibration():
    phone = solid(rect(0, 0, 48, 92, PAPER, 10)) + rect(0, -5, 28, 56, flat(INK), 3) + circle(0, 35, 2, flat(INK))
    return phone + stroke("M44-27l8 13l-8 14l8 14l-8 13", 7).both_sides()


def globe():
    grid = ellipse(0, 0, 23, 51, None) + line("M-46-18h92M-46 18h92M0-50v100")
    return solid(circle(0, 0, 50, PAPER)) + grid


def mail():
    return solid(rect(0, 0, 104, 74, PAPER, 10)) + line("M-50-32l50 40l50-40M-50 33l35-36M50 33l-35-36")


def cloud():
    return solid(rect(0, 14, 110, 44, PAPER, 22), circle(-12, -10, 28, PAPER), circle(22, -2, 21, PAPER))


def refresh():
    return solid(line("M35 18a39 39 0 1 1-9-47", WHITE, 18), polygon([(50, -50), (52, 0), (2, -6)], PAPER, 6))


def back():
    return solid(line("M-12-18h22a29 29 0 0 1 0 58h-26", WHITE, 21),
                 polygon([(-54, -18), (-10, -54), (-10, 18)], PAPER, 7))


def search():
    lens = circle(-10, -10, 33, None, ink=WHITE, outline=14)
    return solid(lens, line("M17 17l26 26", WHITE, 20))


def offline():
    waves = solid(line("M-48-16q48-42 96 0M-28 10q28-25 56 0", WHITE, 13), circle(0, 35, 12, PAPER))
    return waves + stroke("M-40-44l80 88", 9)


def play():
    return solid(polygon([(-32, -50), (52, 0), (-32, 50)], PAPER, 16))


def make():
    glyphs = {
        "close": stroke("M-33-33l66 66M33-33l-66 66", 24),
        "plus": stroke("M-39 0h78M0-39v78", 25),
        "minus": stroke("M-39 0h78", 25),
        "tick": stroke("M-41 3l27 29l55-62", 24),
        "menu": stroke("M-38-34h76M-38 0h76M-38 34h76", 16),
        "pause": solid(rect(24, 0, 28, 92, PAPER, 11)).both_sides(),
        "info": stroke("M-10-6h12v48M-13 42h30", 18) + solid(circle(0, -40, 13, PAPER)),
        "question": lettering("?", 104, outline=6),
        "arrow_right": arrow(),
        "arrow_left": arrow().mirror(),
    }
    drawn = (settings, home, music, sound, vibration, globe, mail, cloud, refresh, back, search, offline, play)
    glyphs.update({draw.__name__: draw() for draw in drawn})
    for name, glyph in glyphs.items():
        save(f"icons/{name}", SIZE, SIZE, group(glyph))
