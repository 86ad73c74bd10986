"""Digits and a few signs as rounded strokes, for the numerals that are part of a picture."""

from draw import OUTLINE, group, line
from palette import INK, WHITE

ADVANCE = 33
HEIGHT = 50

STROKES = {
    "0": "M0-20c-14 0-14 40 0 40s14-40 0-40z",
    "1": "M-7-13l9-7v40",
    "2": "M-10-13c4-11 21-9 20 3c-1 10-17 16-20 30h21",
    "3": "M-10-16c13-11 29 10 8 15c24 3 9 29-9 18",
    "4": "M6 20v-40l-18 28h24",
    "5": "M9-20h-17l-1 16c27-6 24 31-1 22",
    "6": "M7-19c-22-6-24 39-6 39c14 0 14-31-11-19",
    "7": "M-10-20h21l-14 40",
    "8": "M0-2c-13-2-12-18 0-18s13 16 0 18c-15 2-14 22 0 22s15-20 0-22z",
    "9": "M-7 19c22 6 24-39 6-39c-14 0-14 31 11 19",
    "+": "M-10 0h20M0-10v20",
    "x": "M-8-3l16 21M8-3l-16 21",
    "!": "M0-20v24M0 20v.1",
    "?": "M-11-12c1-13 23-12 22 0c0 9-11 9-11 17M0 20v.1",
    "A": "M-13 20l13-40l13 40M-8 9h16",
    "D": "M-10-20v40c31 2 31-42 0-40z",
    "P": "M-9 20v-40c28-3 28 26 0 23",
    "X": "M-11-20l22 40M11-20l-22 40",
}


def lettering(text, height=HEIGHT, colour=WHITE, outline=OUTLINE):
    """`text` centred on the origin."""
    scale = height / HEIGHT
    start = -ADVANCE * (len(text) - 1) / 2
    letters = group(line(STROKES[sign], colour, 10).at(start + ADVANCE * i, 0) for i, sign in enumerate(text))
    return group(outline and letters.silhouette(INK, outline / scale), letters).scale(scale)
