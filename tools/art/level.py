"""What a level draws around its kitchen: order bubbles, combo bursts and the result panels' decorations."""

from draw import (
    circle, dots, ellipse, flat, gleam, gradient, group, line, merge, patch, path, polygon, radial, rect, ring_points,
    save, save_rig, scallop, shine, star,
)
from palette import (
    BLUE, CREAM, GLASS, GOLD, GREEN, INK, LEAF, ORANGE, PINK, PURPLE, RED, SAND, SKY, TEAL, WHITE, YELLOW, darker,
)

PAPER = "#fffdf4"
WIN_LAYOUTS = {"1card": ["gold_card"], "2card": ["gold_card", "key_card"], "2card2": ["gold_card", "ruby_card"]}
SHORT_TITLES = ["English", "Korean", "Japanese", "Chinese"]
LONG_TITLES = ["Espanol", "Deutsch", "Portugal", "Indonesia", "VietNam", "Italian", "Russian", "French"]


def bubble_tail():
    """Lies over the bubble's left edge, hiding a piece of its outline."""
    return patch("M16-19L8-19L-16 0L8 19L16 19z", PAPER) + line("M8-20L-16 0L8 20")


def burst(colour, points):
    return group(
        star(0, 0, 122, colour, points=points, inner=0.74, radius=6),
        star(0, 0, 96, gradient((WHITE, 0.5), (WHITE, 0.1)), points=points, inner=0.78, radius=6, outline=0),
    )


def snowflake():
    arm = line("M0 0V-16M-5-14L0-9L5-14", WHITE, 4)
    flake = group(arm.rotate(60 * i) for i in range(6))
    return flake.silhouette(BLUE, 2.5) + flake


def frost():
    """A halo of ice behind a customer whose patience is frozen."""
    return group(
        circle(0, 0, 180, radial((SKY, 0.9), (SKY, 0.8), (SKY, 0)), outline=0),
        star(0, 0, 168, radial((WHITE, 0.95), (GLASS, 0.85)), points=12, inner=0.8, radius=3, outline=4, ink=BLUE),
        star(0, 0, 140, flat(SKY), points=12, inner=0.8, radius=3, outline=0, opacity=0.6),
    )


def clock_ice():
    """Lies over the clock's counter, and leaves its figure readable."""
    icicles = [polygon([(x - 10, 34), (x + 10, 34), (x, 34 + length)], GLASS, 2, outline=3, ink=BLUE)
               for x, length in ((-30, 26), (0, 16), (32, 30), (66, 18))]
    block = rect(0, 0, 226, 80, gradient((GLASS, 0.45), (SKY, 0.35)), 34, outline=4, ink=BLUE)
    return group(icicles, block, gleam("M-30-29H60", 6, 0.9), snowflake().at(98, -26), snowflake().at(-96, 28))


def sunburst():
    """Golden rays behind the win panel."""
    tips = list(ring_points(32, 400))
    wedges = "".join(f"M0 0L{a[0]:.0f} {a[1]:.0f}L{b[0]:.0f} {b[1]:.0f}z" for a, b in zip(tips[::2], tips[1::2]))
    light = radial((YELLOW, 0.95), (YELLOW, 0.8), (GOLD, 0.45), (ORANGE, 0))
    return circle(0, 0, 400, radial((GOLD, 0.8), (ORANGE, 0.55), (ORANGE, 0)), outline=0) + path(wedges, light, outline=0)


def ribbon(half_width, colour):
    w = half_width
    tail = path(f"M{w - 30}-28H{w + 92}L{w + 58} 26L{w + 92} 78H{w - 30}z", darker(colour, 0.3))
    band = path(f"M{-w}-52Q0-92 {w}-52V56Q0 18 {-w} 56z", colour)
    return tail.both_sides() + band + gleam(f"M{-w + 26}-40Q{-w / 2}-55 {-w / 4}-57", 7, 0.4)


def swag_points(count):
    """Points along a string that hangs from (-150, -50) to (150, -20)."""
    for i in range(count):
        t = (i + 0.5) / count
        yield -150 + 300 * t, (1 - t) ** 2 * -50 + 2 * t * (1 - t) * 40 + t * t * -20


def bunting():
    flag = lambda colour: polygon([(-25, 0), (25, 0), (0, 54)], colour, 4, outline=4)
    flags = zip(swag_points(5), [BLUE, YELLOW, PINK, GREEN, ORANGE], [24, 14, 4, -6, -17])
    return line("M-150-50Q0 40 150-20") + group(flag(colour).rotate(turn).at(x, y) for (x, y), colour, turn in flags)


def holly():
    points = list(swag_points(6))
    baubles = [
        line([(x, y), (x, y + 40)], width=3) + circle(x, y + 50, 18, colour, outline=4) + shine(x - 6, y + 44, 6, 4)
        for (x, y), colour in zip(points[::2], [RED, GOLD, BLUE])
    ]
    branches = merge([scallop(x, y, 36, 20, LEAF, bumps=9) for x, y in points], outline=4)
    return group(baubles, branches, dots([(x + 6, y - 2) for x, y in points], 6, RED))


def drop(fill):
    return path("M0-36C10-18 26-4 26 12A26 26 0 0 1-26 12C-26-4-10-18 0-36z", fill)


def cross():
    return merge(rect(0, 0, 84, 24, RED, 10).rotate(45), rect(0, 0, 84, 24, RED, 10).rotate(-45))


def infinity():
    loop = "M0 0C10-18 30-16 30 0S10 18 0 0S-30-16-30 0S-10 18 0 0"
    return line(loop, INK, 17) + line(loop, YELLOW, 8)


def medal(colour):
    """A level of an event restaurant's block of five."""
    return group(
        circle(0, 6, 62, flat(darker(colour, 0.35))),
        circle(0, -2, 62, colour),
        circle(0, -2, 49, None, outline=3, ink=CREAM, opacity=0.7),
        shine(-26, -36, 16, 8),
    )


def focus_frame():
    return scallop(0, 0, 80, 80, YELLOW, bumps=16) + ellipse(0, 0, 70, 70, flat(WHITE), outline=0)


def pop(start, overshoot=1.15):
    return {"scale": [[0, 0], [start, 0], [start + 0.22, overshoot], [start + 0.36, 1]]}


def sway(amount, duration, phase=1):
    return {"rotation": [[0, -amount * phase], [duration / 2, amount * phase], [duration, -amount * phase]]}


def result_clips(start_win, idle_win, start_lose, idle_lose):
    """The same moves under the name of each reward layout, and the lose panel's."""
    clips = {"start_lose": start_lose, "idle_lose": idle_lose}
    for layout in WIN_LAYOUTS:
        clips |= {f"start_{layout}": start_win, f"idle_{layout}": idle_win}
    return clips


def title_rig():
    sad = {"image": [[0, "level/ribbon_{length}_lost"]]}
    return {
        "parts": [{"name": "ribbon", "image": "level/ribbon_{length}_won"}],
        "skins": {name: {"length": "short" if name in SHORT_TITLES else "long"} for name in SHORT_TITLES + LONG_TITLES},
        "clips": result_clips(
            {"duration": 0.4, "keys": {"ribbon": {"scaleX": [[0, 0.2], [0.25, 1.08], [0.4, 1]]}}},
            {"duration": 2, "keys": {"ribbon": {"scaleX": [[0, 1], [1, 1.015], [2, 1]]}}},
            {"duration": 0.5, "keys": {"ribbon": sad | {"scaleX": [[0, 0.6], [0.5, 1]]}}},
            {"duration": 1, "keys": {"ribbon": sad}},
        ),
    }


def decor_rig():
    dark = {"alpha": [[0, 0]]}
    swinging = {"left": sway(3, 3), "right": sway(3, 3, -1)}
    limp = {"rays": dark, "left": {"alpha": [[0, 0.55]]}, "right": {"alpha": [[0, 0.55]]}}
    return {
        "parts": [
            {"name": "rays", "image": "level/sunburst", "size": [1700, 1700]},
            {"name": "left", "image": "level/{skin}", "x": -430, "y": 330, "offset": [-140, 0]},
            {"name": "right", "image": "level/{skin}", "x": 430, "y": 330, "offset": [-140, 0], "scaleX": -1},
        ],
        "skins": {"bunting": {}, "holly": {}},
        "clips": result_clips(
            {"duration": 3, "keys": {"rays": pop(0) | sway(8, 3), "left": pop(0.2), "right": pop(0.2)}},
            {"duration": 3, "keys": swinging | {"rays": sway(8, 3)}},
            {"duration": 2, "keys": limp},
            {"duration": 3, "keys": limp | {side: limp[side] | swinging[side] for side in swinging}},
        ),
    }


def cards_rig():
    clips = {}
    for layout, cards in WIN_LAYOUTS.items():
        clips[f"start_{layout}"] = {"duration": 1, "keys": {card: pop(0.2 + 0.2 * i) for i, card in enumerate(cards)}}
        bob = {card: {"y": [[0, 0], [0.7 + 0.6 * i, 7], [2, 0]]} for i, card in enumerate(cards)}
        clips[f"idle_{layout}"] = {"duration": 2, "loop": True, "keys": bob}
    return {"clips": clips}


def pig_rig():
    rubies = [f"ruby{i}" for i in range(4)]
    falling = {
        name: {
            "y": [[0.35 * i, 0], [0.35 * i + 0.4, -130]],
            "alpha": [[0.35 * i, 0], [0.35 * i + 0.08, 1], [0.35 * i + 0.32, 1], [0.35 * i + 0.4, 0]],
        }
        for i, name in enumerate(rubies)
    }
    gulps = [[0.35 * i + offset, size] for i in range(4) for offset, size in ((0.3, 1), (0.42, 1.1))] + [[1.7, 1]]
    hop = {"y": [[0, -420], [0.45, 90], [0.7, 0], [0.9, 30], [1.1, 0]], "alpha": [[0, 0], [0.2, 1]]}
    return {
        "parts": [{"name": name, "image": "icons/ruby", "size": [56, 56], "y": 190, "alpha": 0} for name in rubies]
        + [{"name": "pig", "image": "icons/piggy", "size": [230, 230]}],
        "clips": {
            "jumpin_x": {"duration": 1.1, "keys": {"pig": hop}},
            "suckindiamond_x": {"duration": 1.7, "keys": falling | {"pig": {"scale": gulps}}},
        },
    }


def water_rig():
    lives = range(3)
    return {
        "parts": [{"name": f"life{i}", "image": f"level/drop_{{life{i}}}", "x": 64 * (i - 1)} for i in lives],
        "skins": {str(left): {f"life{i}": "full" if i < left else "empty" for i in lives} for left in (3, 2, 1, 0)},
    }


def interface_rig():
    """The animator states of the level's own interface."""
    return {
        "clips": {
            "Appear": {"duration": 0.3, "keys": {"": {"scale": [[0, 0.2], [0.2, 1.08], [0.3, 1]]}}},
            "Disappear": {"duration": 0.25, "keys": {"": {"scale": [[0, 1], [0.08, 1.06], [0.25, 0]]}}},
            "Idle": {"duration": 0},
            "Hurry": {
                "duration": 0.9,
                "loop": True,
                "keys": {"": {"rotation": [[0, 0], [0.08, 4], [0.2, -4], [0.32, 3], [0.44, 0]]}},
            },
            "ClosePanel": {"duration": 0.35, "keys": {"": {"y": [[0, 0], [0.1, -14], [0.35, 220]]}}},
            "Combo": {
                "duration": 1.3,
                "keys": {
                    "": {
                        "scale": [[0, 0], [0.15, 1.2], [0.3, 1], [1, 1], [1.3, 0.6]],
                        "rotation": [[0, -25], [0.2, 6], [0.4, 0]],
                        "alpha": [[1, 1], [1.3, 0]],
                    }
                },
            },
            "Rise": {
                "duration": 1,
                "keys": {
                    "": {"y": [[0, 0], [0.35, 56], [1, 84]], "scale": [[0, 0.4], [0.15, 1], [0.8, 1], [1, 0]]}
                },
            },
            "Goal": {
                "duration": 4,
                "keys": {
                    "card": {
                        "scale": [[0, 0], [0.3, 1.1], [0.45, 1], [2.7, 1], [2.85, 1.08], [3.3, 0.15]],
                        "y": [[2.85, 0], [3.3, 330]],
                        "alpha": [[3.1, 1], [3.3, 0]],
                    }
                },
            },
        }
    }


def make():
    save("level/bubble_tail", 44, 52, bubble_tail())
    for step, (colour, points) in enumerate([(TEAL, 10), (PURPLE, 12), (RED, 14)], start=3):
        save(f"level/combo_{step}", 260, 260, burst(colour, points))
    save("level/frost", 370, 370, frost())
    save("level/snowflake", 44, 44, snowflake())
    save("level/clock_ice", 250, 140, clock_ice())
    save("level/sunburst", 800, 800, sunburst())
    for length, half_width in (("short", 350), ("long", 400)):
        for outcome, colour in (("won", RED), ("lost", "#7d8fc9")):
            save(f"level/ribbon_{length}_{outcome}", 2 * half_width + 200, 180, ribbon(half_width, colour))
    save("level/bunting", 330, 170, bunting())
    save("level/holly", 340, 170, holly())
    save("level/drop_full", 64, 88, drop(BLUE) + shine(-10, 6, 9, 5, -60))
    save("level/drop_empty", 64, 88, drop(SAND))
    save("level/cross", 96, 96, cross())
    for name, colour in (("passed", GREEN), ("next", ORANGE), ("locked", "#b5aca6")):
        save(f"level/medal_{name}", 140, 144, medal(colour))
    save("level/infinity", 84, 52, infinity())
    save("level/focus_frame", 190, 190, focus_frame())
    for name, rig in (
        ("result_title", title_rig), ("result_decor", decor_rig), ("win_cards", cards_rig), ("piggy", pig_rig),
        ("water_lives", water_rig), ("interface", interface_rig),
    ):
        save_rig(f"level/{name}", rig())
