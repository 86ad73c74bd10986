"""What dresses the three passes: banners, tickets, badges, chests and the padlock."""

from draw import around, circle, dots, flat, gleam, gradient, group, line, merge, patch, path, polygon, rect
from draw import save, save_rig, scallop, star, tube
from effects import twinkle
from icons import crown
from palette import BLUE, BROWN, CREAM, GOLD, GREEN, INK, LEAF, NAVY, ORANGE, PINK, PURPLE, RED, SKY, STEEL, TEAL, WHITE
from palette import YELLOW, darker, lighter
from passes.mascots import EGG_COLOURS, SNOW, ball, bear_head, egg, rabbit_head, snowman_head
from treasure import chest_open, gift, heap, ruby

WIDTH, HEIGHT = 1340, 250
FESTIVE = (RED, YELLOW, TEAL, ORANGE, PURPLE)


def snowflake():
    return around(line("M0 0v-28M-8-23l8 8l8-8", BLUE, 5), 6)


def ticket(colour, emblem):
    return group(
        path("M-56-35h112v24a11 11 0 0 0 0 22v24h-112v-24a11 11 0 0 0 0-22z", colour, outline=4),
        rect(0, 0, 74, 52, flat(CREAM), 8, outline=0),
        emblem.scale(0.68),
        gleam("M-49-28h8", 3),
    )


def cloud():
    return scallop(0, 0, 56, 16, flat(WHITE), 7, outline=0, opacity=0.9)


def bunting(left, right, y):
    span = right - left
    flags = [(left + span * i / 8, y + 60 * (i / 8) * (1 - i / 8)) for i in range(1, 8)]
    return line(f"M{left} {y}q{span / 2} 30 {span} 0", width=3) + group(
        polygon([(x - 14, top), (x + 14, top), (x, top + 30)], FESTIVE[i % 5], outline=3) for i, (x, top) in enumerate(flags)
    )


def hills(colour, y, rise):
    return path(f"M-668 {y}q170 {-rise} 334 0t334 0t334 0t334 0V123H-668z", colour, outline=0)


def stadium():
    crowd = [
        circle(x, y, 9, flat(FESTIVE[(x // 28 + y) % 5]), outline=0, opacity=0.85)
        for y in (-22, 1)
        for x in range(-645 + y % 2 * 12, 650, 28)
    ]
    net = "".join(f"M{x}-22v74" for x in range(430, 630, 20)) + "".join(f"M412 {y}h216" for y in range(-6, 50, 18))
    return group(
        [cloud().at(x, y) for x, y in ((-380, -76), (330, -66))],
        rect(0, -8, WIDTH - 4, 68, flat(NAVY), 0, outline=0),
        crowd,
        rect(0, 74, WIDTH - 4, 100, GREEN, 0, outline=0),
        [patch(f"M{x} 26h70l{x / 30:g} 98h-76z", WHITE, 0.16) for x in range(-630, 600, 160)],
        rect(0, 22, WIDTH - 4, 14, WHITE, 0, outline=3),
        line(net, WHITE, 2, 0.8) + tube("M410 56v-80h220v80", WHITE, 7, 3),
        bunting(-664, -330, -116),
        bunting(330, 664, -116),
    )


def fir():
    tiers = [polygon([(-w, y), (0, y - 56), (w, y)], LEAF, 5, outline=4) for w, y in ((48, -12), (39, -42), (28, -70))]
    return group(rect(0, -6, 16, 18, BROWN, 2, outline=4), tiers, path("M-13-101l13-25l13 25l-13-5z", WHITE, outline=3))


def cabin():
    return group(
        rect(0, -30, 110, 62, BROWN, 3, outline=4),
        rect(24, -32, 28, 26, YELLOW, 3, outline=3).both_sides(),
        polygon([(-72, -56), (0, -108), (72, -56)], SNOW, 8, outline=4),
    )


def winter_night():
    flakes = [((i * 197) % 1300 - 650, (i * 71) % 170 - 112) for i in range(46)]
    return group(
        circle(-330, -66, 44, flat(YELLOW), outline=0, opacity=0.2) + circle(-330, -66, 30, CREAM, outline=0),
        [twinkle(12, YELLOW).at(x, y) for x, y in ((-620, -90), (-410, -96), (290, -50), (470, -84))],
        hills("#9db8e6", 30, 50),
        [fir().scale(size).at(x, y) for x, y, size in ((-625, 66, 1.1), (-345, 60, 0.7), (380, 52, 0.9), (625, 50, 0.8))],
        cabin().at(510, 44),
        hills(SNOW, 58, 26),
        gift(RED, GOLD).scale(0.5).at(-622, 88),
        dots(flakes, 3.5, WHITE, 0.85),
    )


def flower(colour):
    return line("M0 0v26", LEAF) + star(0, 0, 16, colour, inner=0.62, radius=6, outline=3) + dots([(0, 0)], 5, GOLD)


def blossom_tree():
    petals = dots([(-26, -96), (14, -112), (30, -84), (-4, -78)], 6, WHITE)
    return rect(0, -26, 18, 60, BROWN, 4, outline=4) + scallop(0, -92, 54, 38, PINK, 9, outline=4) + petals


def meadow():
    bands = zip((RED, ORANGE, YELLOW, GREEN, BLUE), range(150, 0, -12))
    return group(
        [line(f"M{470 - r} 60a{r} {r} 0 0 1 {2 * r} 0", lighter(colour, 0.3), 13) for colour, r in bands],
        [cloud().at(x, y) for x, y in ((-360, -80), (330, -20), (600, -60))],
        hills(lighter(GREEN, 0.35), 26, 56),
        blossom_tree().at(-605, 52),
        blossom_tree().scale(0.7).at(-335, 44),
        hills(GREEN, 56, 24),
        [flower(colour).at(x, y) for x, y, colour in ((-640, 84, WHITE), (-385, 80, YELLOW), (648, 14, WHITE))],
        [egg(colour).scale(0.6).rotate(x % 30 - 15).at(x, 96) for x, colour in zip((-600, -352, 382), EGG_COLOURS)],
    )


def banner(sky, scene):
    size = (WIDTH - 4, HEIGHT - 4)
    return rect(0, 0, *size, sky, 4, outline=0) + scene + rect(0, 0, *size, None, 4)


def dress(name, colour, emblem, head, sky, scene):
    folder = f"passes/{name}"
    save(f"{folder}/banner", WIDTH, HEIGHT, banner(sky, scene))
    save(f"{folder}/ticket", 136, 136, ticket(colour, emblem).rotate(-16))
    crowned = ticket(GOLD, emblem).at(0, 14) + crown().scale(0.46).at(0, -34)
    save(f"{folder}/gold_ticket", 168, 120, crowned.scale(0.92).rotate(-8), twinkle(13).at(-66, -30), twinkle(9).at(68, 34))
    save(f"{folder}/badge", 128, 128, head.scale(0.54).at(-6, 12), ticket(colour, emblem).scale(0.42).rotate(-20).at(36, 32))
    treasure = chest_open(heap(ruby(), (2, 4), -10, 0.27), darker(colour, 0.1))
    save(f"{folder}/chest", 140, 140, treasure.at(0, 4), emblem.scale(0.42).at(0, 34), twinkle(11).at(54, -48))


def opening(seconds):
    """The shackle springs up, and the padlock swells and fades."""
    return {
        "Shackle": {"y": [[0.4, 0], [0.6, 20]], "rotation": [[0.5, 0], [0.7, 24]]},
        "Padlock": {
            "rotation": [[0, 0], [0.1, 12], [0.2, -12], [0.3, 10], [0.4, 0]],
            "scale": [[0.7, 1], [seconds, 1.5]],
            "alpha": [[0.8, 1], [seconds, 0]],
        },
    }


def padlock():
    save("passes/shackle", 100, 100, tube("M-21 24v-26a21 21 0 0 1 42 0v26", STEEL, 10))
    keyhole = merge(circle(0, -4, 4, flat(INK)), rect(0, 7, 2, 14, flat(INK)), outline=4)
    save("passes/padlock", 100, 100, rect(0, 0, 78, 60, GOLD, 14), keyhole, gleam("M-28-8v-10h12"))
    landing = {"scale": [[0, 2], [0.3, 0.9], [0.45, 1]], "alpha": [[0, 0], [0.2, 1]]}
    clips = {
        "Idle": {"duration": 2.4, "loop": True, "keys": {"Padlock": {"rotation": [[0, -4], [1.2, 4], [2.4, -4]]}}},
        "NewLock": {"duration": 2, "next": "Idle", "keys": {"Padlock": landing, "Veil": {"alpha": [[0, 0], [0.4, 1]]}}},
        "Unlock": {"duration": 1.3, "keys": opening(1.3)},
        "UnlockRw": {"duration": 1.3, "keys": opening(1.3) | {"Veil": {"alpha": [[0.5, 1], [1.1, 0]]}}},
    }
    save_rig("passes/lock", {"clips": clips})


def make():
    day = gradient("#6cc4f2", "#e2f6ff")
    dress("event_pass", BLUE, ball(), bear_head("glad"), day, stadium())
    frosted = circle(0, 0, 35, WHITE, outline=0) + snowflake()
    dress("december_pass", RED, frosted, snowman_head("glad"), gradient("#1f2a5c", "#6579c4"), winter_night())
    dress("spring_pass", PINK, egg(SKY), rabbit_head("glad").scale(0.9).at(0, 10), day, meadow())
    padlock()
