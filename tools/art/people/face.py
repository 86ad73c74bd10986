"""Heads and their expressions. The origin is the middle of the head; the face is turned a little to the right."""

from draw import circle, dots, ellipse, flat, gradient, group, line, patch, path, rect, shine
from palette import INK, RED, WHITE, darker, lighter, mix

MIDDLE = 9
EYE_SPACING = 29
EYE_LEVEL = 6
MOUTH_LEVEL = 46

THROAT = flat("#8c2635")
TONGUE = "#ff7f8a"

JAWS = {
    "oval": "M-73-8c0-90 146-90 146 0c4 50-22 84-66 84s-80-30-80-84z",
    "round": "M-73-8c0-90 146-90 146 0c16 52-14 84-68 84s-92-30-78-84z",
    "square": "M-73-8c0-90 146-90 146 0v36q0 48-52 48h-34q-60 0-60-48z",
    "fine": "M-72-8c0-90 144-90 144 0c4 44-30 84-63 84s-81-30-81-84z",
}


def head(skin, jaw, nose_size):
    shade = darker(skin, 0.2)
    ear = ellipse(0, 0, 13, 17, flat(darker(skin, 0.05))) + line("M-2-6q-6 6 0 12", darker(skin, 0.4), 3)
    nose = ellipse(0, 0, 8, 6, flat(shade), outline=0) + line("M-5 5q9 4 13-4", mix(skin, INK, 0.55), 3)
    return group(
        ear.at(-75, 12),
        ear.mirror().at(71, 12),
        path(JAWS[jaw], gradient(darker(skin, 0.1), lighter(skin, 0.08), skin, darker(skin, 0.06))),
        [ellipse(x, 34, width, 9, flat("#ff5d62"), outline=0, opacity=0.3) for x, width in ((-38, 15), (53, 12))],
        (nose + shine(-1, -2, 3, 2, opacity=0.4)).scale(nose_size).at(MIDDLE + 3, 25),
    )


def flush():
    """The red that rises in an angry face."""
    return ellipse(0, -4, 70, 68, gradient((RED, 0.85), (RED, 0.55), (RED, 0)), outline=0)


def brow(colour, weight):
    return line("M-12 0q12-7 24 2", colour, weight)


def _pair(right, left=None):
    return right.at(EYE_SPACING, 0) + (left or right.mirror()).at(-EYE_SPACING, 0)


def _pupil(x, y, size=1):
    iris = ellipse(0, 0, 10.5, 13, gradient("#2c1714", "#7d4526"), outline=0) + dots([(0, -1)], 6.5, "#24120f")
    return group(iris, dots([(-3.5, -5.5)], 4.2, WHITE), dots([(4, 5)], 1.8, WHITE, 0.8)).scale(size).at(x, y)


def eyes(lashes):
    """Both eyes about their midpoint, by expression."""
    def flick(x, y):
        return line(f"M{x} {y}l8-5M{x - 4} {y - 5}l6-7", width=3.5) if lashes else None

    def looking(white, x, y, size=1):
        return _pair(white) + _pair(_pupil(x, y, size), _pupil(x, y, size))

    def shut(course):
        return _pair(line(course) + (lashes and line("M14 4l7-3", width=3.5)))

    snow = flat(WHITE)
    wide = group(ellipse(0, 0, 15, 18, snow, outline=3), line("M-14-7c4-15 24-15 28 0"), flick(14, -7))
    heavy = group(path("M-15-6h30c1 30-31 30-30 0z", snow, outline=3), line("M-16-6h32"), flick(15, -4))
    slanted = path("M-15-1l30-12c6 38-30 36-30 12z", snow, outline=3) + line("M-17 0l34-14", width=6)
    return {
        "open": looking(wide, 2.5, 1),
        "up": looking(wide, 4, -4, 0.9),
        "blink": shut("M-14 4q14 11 28 0"),
        "happy": shut("M-14 6q14-24 28 0"),
        "weary": looking(heavy, 5, 4, 0.72) + _pair(line("M-16-6h32")),
        "aside": looking(heavy, -5, 4, 0.72) + _pair(line("M-16-6h32")),
        "angry": _pair(slanted + _pupil(-1, 4, 0.55)),
    }


def mouths():
    """Mouths about their middle, by expression."""
    smile = line("M-16-2q16 15 32 0", width=4.5)
    edge = "M-22-7q22 4 44 0c0 38-44 38-44 0z"
    teeth = patch("M-21-6q21 4 42 0l-1 7q-20 4-40 0z", WHITE)
    laugh = group(path(edge, THROAT, outline=0), teeth, patch("M-13 16q13-14 26 0q-13 11-26 0z", TONGUE),
                  path(edge, outline=4))
    return {
        "smile": smile,
        "laugh": laugh,
        "talk": laugh.scale(0.78, 0.66),
        "lick": path("M3 5c2 16 20 10 12-5z", flat(TONGUE), outline=3) + smile,
        "uneasy": line("M-17 8q6-9 12-4t11-1t12 4", width=4.5),
        "sad": line("M-15 12q15-17 30 0", width=4.5),
        "gritted": rect(0, 6, 48, 21, flat(WHITE), 9, outline=4) + line("M-23 6h46M-11-3v18M1-3v18M12-3v18", INK, 2),
        "shout": path("M-22 18c-2-34 46-34 44 0q-22 5-44 0z", THROAT, outline=4)
        + patch("M-13 17q13-16 26 0q-13 2-26 0z", TONGUE),
    }


def glasses(colour, square=False):
    glass = gradient((WHITE, 0.16), (WHITE, 0))
    style = {"ink": colour, "outline": 4.5}
    lens = rect(0, 0, 47, 40, glass, 11, **style) if square else circle(0, 0, 23, glass, **style)
    return (_pair(lens) + line("M-6-3q6-5 12 0M-53-3l-26-5M53-3l9-3", colour, 4.5)).at(MIDDLE, EYE_LEVEL)


def freckles(skin):
    return dots([(-44, 30), (-35, 35), (-32, 27), (48, 28), (53, 35), (59, 29)], 2, mix(skin, "#a5481f", 0.7))


def moustache(colour):
    half = path("M0-4c10-9 22-2 28 2q6 2 11-4c0 20-28 20-39 10z", colour, outline=4)
    return half.both_sides().at(MIDDLE + 2, 33)
