"""Coins, rubies, their growing piles, and what they are kept in."""

from draw import circle, dots, ellipse, flat, gleam, gradient, group, line, patch, path, polygon, rect, save, shadow
from draw import shine, star
from effects import twinkle
from palette import BROWN, CHOCOLATE, GOLD, INK, PINK, PURPLE, RED, RUBY, TEAL, WOOD, darker, lighter

ICON = 128
PILE = (256, 224)
BULLION = gradient("#ffe46b", "#f7a81b")


def coin():
    return group(
        circle(0, 0, 54, BULLION, outline=6),
        circle(0, 0, 38, gradient("#ee9a15", "#fbc233"), outline=0),
        star(0, 5, 30, flat("#d98410"), radius=5, outline=0),
        star(0, 1, 30, flat("#fff3b0"), radius=5, outline=0),
        gleam("M-42-16a45 45 0 0 1 24-25", opacity=0.85),
    )


def ruby():
    edge = [(-32, -42), (32, -42), (58, -10), (0, 52), (-58, -10)]
    return group(
        polygon(edge, flat(RUBY), 5, outline=0),
        patch("M-32-42l-25 32h35z", "#ff7c9d"),
        patch("M-32-42l10 32l22-32zM32-42l-10 32l-22-32z", "#ff9db6"),
        patch("M0-42l-22 32h44z", "#ffc4d3"),
        patch("M-22-10h44l-22 60z", "#ff6690"),
        patch("M22-10h35l-57 60z", "#c92555"),
        polygon(edge, None, 5, outline=6),
        twinkle(14).at(-26, -20),
    )


def small(token, x, y, scale=0.5, angle=0):
    """A coin or ruby in a pile, with its outline kept heavy."""
    return (token.silhouette(INK, 2 / scale - 2) + token).rotate(angle).scale(scale).at(x, y)


def coin_stack(count):
    """Lying coins, the lowest at the origin."""
    rim = path("M-36-12v12a36 14 0 0 0 72 0v-12z", gradient("#ffd84d", "#e8920f", across=True), outline=4)
    face = ellipse(0, -12, 36, 14, flat("#ffe46b"), outline=4) + ellipse(0, -12, 23, 8, flat("#f7b523"), outline=0)
    return group((rim + face).at(3 * (i % 2), -15 * i) for i in range(count))


def heap(token, rows, y, scale=0.46):
    """Rows of tokens from the top down, the last at height `y`."""
    return group(
        small(token, (i - (count - 1) / 2) * 88 * scale, y - (len(rows) - 1 - row) * 52 * scale, scale,
              (i * 47 + row * 29) % 60 - 30)
        for row, count in enumerate(rows)
        for i in range(count)
    )


def sack(token, colour):
    return group(
        path("M-48-22c-56 40-56 108 0 110h96c56-2 56-70 0-110z", colour),
        ellipse(0, -38, 62, 18, flat(darker(colour, 0.6))),
        heap(token, (2, 3), -44, 0.42),
        path("M-64-40q64 26 128 0q6 16-14 26q-50 16-100 0q-20-10-14-26z", lighter(colour, 0.15)),
        gleam("M-56 12q-16 20-16 42", 7, 0.4),
        small(token, 0, 42, 0.46),
    )


def _chest_box(wood):
    return group(
        path("M-52 0h104l-4 44q0 5-6 5h-84q-6 0-6-5z", wood),
        line("M-48 26h96", darker(wood, 0.4), 3),
        rect(36, 25, 14, 48, BULLION, 3, outline=4).both_sides(),
        rect(0, 3, 110, 13, BULLION, 5, outline=4),
        path("M-13-7h26v20q0 10-13 14q-13-4-13-14z", BULLION, outline=4),
        dots([(0, 6)], 4.5, INK) + line("M0 8v8", width=4),
    )


def chest(wood=BROWN):
    return group(
        path("M-52 0v-14q0-30 28-30h48q28 0 28 30v14z", lighter(wood, 0.15)),
        line("M-48-20h96", darker(wood, 0.3), 3),
        path("M29 0v-16q0-18-9-29h14q9 11 9 29v16z", BULLION, outline=4).both_sides(),
        gleam("M-15-33h22", opacity=0.45),
        _chest_box(wood),
    )


def chest_open(contents=None, wood=BROWN):
    return group(
        path("M-46-8l-8-36q0-14 16-14h76q16 0 16 14l-8 36z", BULLION),
        path("M-38-10l-6-32q0-6 8-6h72q8 0 8 6l-6 32z", gradient(darker(wood, 0.2), CHOCOLATE), outline=3),
        path("M-46-12h92l6 14h-104z", flat(INK)),
        contents or heap(coin(), (2, 4), -10, 0.25),
        _chest_box(wood),
    )


def gift(colour=TEAL, ribbon=RED):
    return group(
        rect(0, 22, 88, 64, colour),
        patch("M-41 2h82v9h-82z", INK, 0.2),
        rect(0, -11, 104, 26, lighter(colour, 0.15)),
        rect(0, 15, 22, 78, ribbon, 2, outline=4),
        path("M0-26c8-36 44-36 38-12c-3 11-20 13-38 12z", ribbon).both_sides(),
        rect(0, -28, 20, 17, lighter(ribbon)),
        gleam("M-43-14h18"),
    )


def piggy():
    return group(
        small(coin(), -6, -40, 0.34),
        line("M-48 6q-13 0-11-11", width=4),
        [rect(x, 44, 20, 24, darker(PINK, 0.1), 7) for x in (-24, 18)],
        ellipse(-3, 12, 48, 38, PINK),
        path("M10-18q2-18 20-20q6 12 2 26", darker(PINK, 0.1)),
        rect(47, 14, 22, 28, darker(PINK, 0.08), 10),
        line("M44 11v6M51 11v6M-20-16q11-4 20-2", width=4),
        dots([(24, 3)], 4.5, INK) + dots([(17, 20)], 7, RUBY, 0.35),
        shine(-30, -1, 10, 6, -45),
    )


def _pile(*pictures, width=100):
    sparkles = twinkle(16).at(-width * 0.85, 10 - width * 0.6) + twinkle(11).at(width * 0.9, 30 - width * 0.7)
    return group(shadow(0, 88, width + 8, 16), pictures, sparkles)


def coin_piles():
    token = coin()
    return [
        _pile(coin_stack(4).scale(1.3).at(-28, 68), small(token, 36, 48, 0.75, 12), width=80),
        _pile(coin_stack(9).at(-4, 50), coin_stack(5).at(-62, 72), coin_stack(6).at(58, 66), small(token, 4, 56, 0.66)),
        _pile(sack(token, WOOD), coin_stack(4).at(-84, 80), coin_stack(2).at(84, 82), width=112),
    ]


def ruby_piles():
    token = ruby()
    loose = small(token, -92, 76, 0.46, -25) + small(token, 92, 76, 0.46, 25)
    bowl = path("M-92 16h184q-8 52-56 60l8 14h-88l8-14q-48-8-56-60z", BULLION) + rect(0, 18, 196, 16, GOLD)
    hoard = chest_open(heap(token, (2, 3, 4), -10, 0.29), PURPLE)
    return [
        _pile(small(token, 38, 48, 0.75, 22), small(token, -22, 38, 0.98, -12), width=80),
        _pile(heap(token, (1, 2, 3), 58, 0.68)),
        _pile(heap(token, (2, 3, 4), -2, 0.52), bowl, gleam("M-68 38q8 16 22 23")),
        _pile(sack(token, PURPLE), loose, width=112),
        _pile(hoard.scale(1.66).at(0, 6), loose, small(token, 54, 86, 0.36, -15), width=116),
    ]


def make():
    for draw in (coin, ruby, chest, chest_open, gift, piggy):
        save(f"icons/{draw.__name__}", ICON, ICON, draw())
    for name, piles in (("coins", coin_piles()), ("rubies", ruby_piles())):
        for number, pile in enumerate(piles, 1):
            save(f"icons/{name}_{number}", *PILE, pile)
