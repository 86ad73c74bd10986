"""The few pictures that the widget kit cannot make from rounded boxes."""

from draw import flat, gradient, path, save
from palette import WHITE

# Light, dark and lip, as in src/ui/theme.cpp.
TONES = {
    "green": ("#9be052", "#4fae2f", "#37801f"),
    "blue": ("#69c2ff", "#2f84dd", "#215ea3"),
    "red": ("#ff7a62", "#dc3f3a", "#b92f30"),
    "gold": ("#ffe46b", "#f7a81b", "#c47a10"),
    "purple": ("#c79bff", "#8a52dd", "#6437a8"),
    "teal": ("#5fd0c5", "#259a9b", "#1a7073"),
    "pink": ("#ffa3c4", "#f0568f", "#b83a6b"),
    "orange": ("#ffb84d", "#f57c1f", "#bb5812"),
    "wood": ("#f0b269", "#d98c43", "#a8652c"),
    "grey": ("#e2ddd6", "#b1a89f", "#857c74"),
}
PAPER = "#fffdf6"


def ribbon(light, dark, lip):
    return [
        path("M-432-30h122v104h-122l34-52zM432-30h-122v104h122l-34-52z", flat(lip)),
        path("M-346-60q346-44 692 0v110q-346-44-692 0z", gradient(light, dark), outline=6),
        path("M-326-50q326-40 652 0v12q-326-40-652 0z", flat(WHITE), outline=0, opacity=0.25),
    ]


def bubble_tail():
    """Hangs from an edge through the picture's centre, and covers that edge's outline."""
    return [
        path("M-22-7h44v5l-22 30l-22-30z", flat(PAPER), outline=0),
        path("M-24-2.5h2l22 31l22-31h2", None),
    ]


def make():
    for name, shades in TONES.items():
        save(f"ui/ribbon_{name}", 880, 180, ribbon(*shades))
    save("ui/bubble_tail", 60, 68, bubble_tail())
