"""Boosters, continues and rewards, saved under their item ids. The customers' portraits are drawn with the customers."""

from draw import circle, ellipse, flat, gleam, group, line, merge, path, polygon, rect, save
from draw import scallop, shine, tube
from effects import flame, twinkle
from icons import clock, customer, dish, energy, heart, pan, unlimited
from lettering import lettering
from palette import BLACK, BLUE, CREAM, GOLD, GREEN, ORANGE, PINK, RED, STEEL, WHITE, WOOD, YELLOW, darker
from treasure import coin, ruby, small

SIZE = 128


def anti_overcook():
    shield = path("M0-57q22 14 48 14c2 50-12 82-48 100c-36-18-50-50-48-100q26 0 48-14z", STEEL, outline=6)
    field = path("M0-45q18 10 38 12c0 38-10 62-38 78c-28-16-38-40-38-78q20-2 38-12z", BLUE, outline=3)
    return group(shield, field, flame().scale(0.56).at(0, -3), gleam("M-30-25q0 14 3 25", 4))


def more_customers():
    return group(
        customer(RED, GOLD).scale(0.6).at(-34, -20),
        customer(GREEN, BLACK, "#c98a5a").scale(0.6).at(34, -20),
        customer().scale(0.76).at(-4, 8),
        lettering("+3", 38, YELLOW).at(31, 38),
    )


def more_seconds():
    watch = group(rect(0, -62, 30, 16, STEEL), rect(0, -60, 16, 16, STEEL, 4).rotate(45), clock(ORANGE))
    return watch.scale(0.82).at(-6, -1) + lettering("+20", 37, YELLOW).at(19, 39)


def second_chance():
    arrow = merge(line("M45 16a48 48 0 1 1-14-52", GREEN, 12),
                  polygon([(52, -54), (56, -12), (14, -20)], flat(GREEN), 4))
    return arrow + heart().scale(0.52).at(-1, 4)


def cherry():
    return line("M0-6q2-10 10-13", width=4) + circle(0, 0, 10, RED, outline=4) + shine(-3, -3, 3, 2)


def pudding():
    return group(
        ellipse(0, 39, 58, 17, WHITE),
        path("M-30-14h60l12 48q-42 20-84 0z", YELLOW),
        path("M-30-16q30-14 60 0l5 20q-6 10-13 0q-6 20-15 2q-8 10-16 0q-9 16-15-2q-7 7-11 0z", "#b5622a", outline=4),
        scallop(0, -25, 16, 8, WHITE, 6, outline=4),
        cherry().at(0, -40),
        gleam("M-29 18l-3 12"),
    )


def ice_cream():
    return group(
        polygon([(-28, 4), (28, 4), (0, 66)], WOOD, 6),
        line("M-16 16l22 28M2 14l12 15M16 16l-22 28M-2 14l-12 15", darker(WOOD, 0.4), 3),
        path("M-32-6c-8-52 72-52 64 0q10 16-8 17q-8 10-16 1q-8 12-17 0q-8 8-15-1q-18-1-8-17z", PINK),
        path("M-28-28c10-24 46-24 56 0q-6 10-13 3q-7 16-15 0q-8 10-14 0q-9 6-14-3z", CREAM, outline=4),
        line("M-18-6l4-3M2-1l4 2M17-11l3 3", WHITE, 4),
        cherry().scale(0.85).at(0, -47),
    ).rotate(12).scale(0.93).at(0, 1)


def double_coin():
    return group(small(coin(), 20, -18, 0.68, 15), small(coin(), -17, 2, 0.76), lettering("x2", 44, GREEN).at(27, 35))


def instant_cook():
    bolt = polygon([(-4, -36), (22, -36), (10, -10), (28, -10), (-12, 38), (-4, 6), (-24, 6)], YELLOW, 3)
    return group(pan().mirror().at(4, -2), bolt.at(30, -20), twinkle(11).at(-48, -44))


def auto_serve():
    wing = path("M0 0q-4-34-36-44q-4 14 4 22q-8 0-8 0q2 14 16 16q-4 4-6 4q10 10 30 2z", flat(WHITE), outline=4)
    speed = tube("M-34 50h30M14 50h22", BLUE, 5, 3)
    return group(wing.at(-19, -6).both_sides(), dish().scale(0.86).at(0, -2), speed)


def bigger_energy():
    return energy().scale(0.95).at(-12, -1) + circle(30, 30, 29, RED) + lettering("8", 42, outline=0).at(30, 30)


def make():
    items = {
        100000: anti_overcook(),
        100100: more_customers(),
        100200: more_seconds(),
        100300: second_chance(),
        100400: coin(),
        100500: ruby(),
        100600: unlimited(energy()),
        100700: unlimited(anti_overcook()),
        100800: unlimited(instant_cook()),
        100900: unlimited(auto_serve()),
        101000: pudding(),
        102000: ice_cream(),
        110000: double_coin(),
        120000: instant_cook(),
        121212: bigger_energy(),
        130000: auto_serve(),
    }
    for item_id, picture in items.items():
        save(f"items/{item_id}", SIZE, SIZE, picture)
