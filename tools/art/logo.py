"""The game's logo. logo_letters.json holds its letters: outlines from M PLUS 2 Black, centred, on the baseline."""

import json
from pathlib import Path

from draw import circle, ellipse, flat, gleam, gradient, group, line, path, save, tube
from effects import flame, twinkle
from icons import burger
from palette import CREAM, INK, IRON, RED, WHITE, YELLOW, darker
from chef import toque

LETTERS = json.loads(Path(__file__).with_name("logo_letters.json").read_text())
GAP = 15
DEPTH = 13


def word(text, fill, side, arch):
    """Raised letters along an arch; `arch` is how many degrees they lean at either end."""
    half = (sum(LETTERS[letter]["width"] + GAP for letter in text) - GAP) / 2
    left, placed = -half, []
    for letter in text:
        x = left + LETTERS[letter]["width"] / 2
        left += LETTERS[letter]["width"] + GAP
        shape = path(LETTERS[letter]["path"], fill, outline=0)
        placed.append(shape.rotate(arch * x / half).at(x, arch * x * x / half / 115))
    faces = group(placed)
    return group(
        faces.silhouette(INK, 17).at(0, DEPTH),
        faces.silhouette(INK, 15),
        faces.silhouette(side, 2.5).at(0, DEPTH - 2),
        faces.silhouette(side, 2.5).at(0, DEPTH / 2),
        faces.silhouette(WHITE, 2.5),
        faces,
    )


def griddle():
    ridges = [line(f"M{x - 22} {-reach}l44 {2 * reach}", "#2a2e38", 9) for x, reach in ((-230, 34), (230, 34))]
    return group(
        tube("M300 6l70-20", IRON, 26, 9),
        tube("M372-14l84-24", RED, 42, 9) + gleam("M374-25l62-18", 7) + circle(454, -37, 8, flat(INK)),
        path("M-330 0v34a330 104 0 0 0 660 0v-34z", darker(IRON, 0.2), outline=10),
        ellipse(0, 0, 330, 104, "#7d8899", outline=10),
        ellipse(0, 2, 300, 86, gradient("#2f3440", "#4d5563"), outline=6),
        ridges,
        gleam("M-296 66q50 36 130 48", 7, 0.35),
    )


def logo():
    flames = [flame().scale(size).rotate(lean).at(x, y) for x, y, size, lean in
              ((-350, 110, 1.3, -30), (-270, 70, 1.5, -14), (280, 66, 1.4, 16))]
    emblem = group(
        flames,
        griddle().at(0, 150),
        word("Griddle", gradient("#fff07a", "#ffc93c", "#ff9a1f"), "#d9701a", 9).scale(1.12).at(0, -34),
        word("Rush", gradient("#ff9a7a", "#f5533f", "#d92f35"), "#99202c", 0).scale(1.04).rotate(-4).at(0, 176),
        burger().scale(1.15).rotate(16).at(376, -192),
        toque().scale(0.95).rotate(-20).at(-352, -122),
    )
    sparkles = [twinkle(size, colour).at(x, y) for x, y, size, colour in
                ((200, -256, 28, YELLOW), (470, -90, 18, WHITE), (-170, -240, 22, YELLOW), (-440, 40, 18, WHITE))]
    return group(emblem.silhouette(CREAM, 9), emblem, sparkles)


def make():
    save("ui/logo", 1040, 640, logo())
