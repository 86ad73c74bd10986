"""What every kitchen shares: clocks, the bin, covers, cooking effects, and the rigs that animate any station."""

from draw import (
    around, blob, circle, ellipse, flat, gleam, gradient, line, merge, path, polygon, radial, rect, save,
    save_rig, shadow, shine, star,
)  # fmt: skip
from palette import (
    BLACK, BLUE, CREAM, GOLD, GREEN, GREY, INK, IRON, ORANGE, RED, SKY, STEEL, WHITE, YELLOW, darker, lighter,
)  # fmt: skip

# Clocks


def flame(colour=ORANGE, outline=3):
    body = path("M0-22C4-10 16-6 16 7A16 15 0 0 1-16 7C-16 0-11-3-9-10C-6-7-3-10 0-22z", colour, outline=outline)
    return body + path("M0 0C3 5 8 7 8 12A8 7 0 0 1-8 12C-8 7-2 6 0 0z", flat(YELLOW), outline=0)


def clocks():
    marks = {
        "cooking": (GREEN, line("M0-15V0L10 6", INK, 5) + circle(0, 0, 4, flat(INK), outline=0)),
        "warning": (GOLD, flame().scale(0.8)),
        "danger": (RED, rect(0, -6, 10, 24, flat(WHITE), 5, outline=3) + circle(0, 14, 5, flat(WHITE), outline=3)),
    }
    for name, (colour, mark) in marks.items():
        knob = rect(0, -33, 16, 10, colour, 3, outline=4)
        save(f"stations/clock_{name}", 80, 80, knob, circle(0, 0, 30, flat(WHITE)))
        save(f"stations/clock_{name}_fill", 80, 80, circle(0, 0, 25, colour, outline=0))
        save(f"stations/clock_{name}_mark", 80, 80, mark)
    shake = {"rotation": [[0, -9], [0.12, 9], [0.24, -9]], "scale": [[0, 1.1], [0.12, 1.25], [0.24, 1.1]]}
    save_rig("stations/alarm", {"clips": {"ring": {"duration": 0.24, "loop": True, "keys": {"": shake}}}})


# The bin and covers


def bin_body():
    ribs = [line([(x, -12), (x * 0.85, 48)], darker(GREEN, 0.35), 5) for x in (-22, 0, 22)]
    can = polygon([(-50, -32), (50, -32), (41, 66), (-41, 66)], GREEN, 10)
    return shadow(0, 64, 56, 10) + can + ribs + gleam("M-38-14L-33 44") + ellipse(0, -32, 50, 10, flat(BLACK))


def bin_lid():
    return rect(0, -19, 38, 18, STEEL, 7) + rect(0, 0, 116, 24, STEEL, 12) + gleam("M-42-4H-8", 4)


def padlock():
    shackle = line("M-15-4V-18A15 15 0 0 1 15-18V-4", INK, 15) + line("M-15-4V-18A15 15 0 0 1 15-18V-4", STEEL, 7)
    keyhole = circle(0, 9, 6, flat(INK), outline=0) + line("M0 10V22", INK, 5)
    return shackle + rect(0, 13, 54, 42, GOLD, 10) + keyhole + shine(-16, 1, 6, 3)


def covered_tray():
    dome = path("M-56 26C-56-34 56-34 56 26z", STEEL) + gleam("M-40 12C-37-4-24-10-14-12")
    return shadow(0, 42, 68, 11) + circle(0, -24, 9, GREY) + dome + rect(0, 32, 132, 16, GREY, 8)


def furniture():
    save("stations/bin", 130, 160, bin_body())
    save("stations/bin_lid", 130, 70, bin_lid())
    save("stations/bin_open", 200, 250, bin_body(), bin_lid().at(0, -40).rotate(38, 54, -36))
    save("stations/lock", 70, 90, padlock())
    save("stations/covered", 150, 120, covered_tray(), padlock().scale(0.5).at(0, 8))
    lid = {"rotation": [[0, 0], [0.1, -55], [0.3, -48], [0.42, 3], [0.5, 0]]}
    can = {"scaleY": [[0, 1], [0.15, 0.92], [0.3, 1.05], [0.5, 1]], "scaleX": [[0, 1], [0.15, 1.07], [0.5, 1]]}
    parts = [
        {"name": "can", "image": "stations/bin", "y": -66, "offset": [0, 66]},
        {"name": "lid", "parent": "can", "image": "stations/bin_lid", "x": 54, "y": 102, "offset": [-54, 2]},
    ]
    save_rig("stations/bin", {"parts": parts, "clips": {"on": {"duration": 0.5, "keys": {"lid": lid, "can": can}}}})


# What rises from a station


def particles():
    wisp = "M-2 26C-16 12 12 4 2-8C-4-16 0-22 4-26"
    save("stations/wisp", 44, 70, line(wisp, GREY, 13, 0.35), line(wisp, WHITE, 9, 0.95))
    cloud = merge(*(circle(x, y, r, IRON) for x, y, r in ((-13, 6, 15), (13, 7, 14), (0, -8, 17))), outline=2)
    save("stations/soot", 70, 64, cloud, shine(-6, -13, 7, 4, opacity=0.25))
    save("stations/spit", 24, 24, circle(0, 0, 8, YELLOW, outline=3, ink=darker(ORANGE, 0.3)))
    save("stations/bubble", 36, 36, circle(0, 0, 14, flat(lighter(SKY, 0.6)), outline=3, ink=BLUE), shine(-5, -5, 4, 3))
    save("stations/crumb", 26, 26, polygon([(-9, -5), (3, -9), (9, 4), (-4, 9)], CREAM, 2, outline=3))
    arm = "M0 0V-17M-6-15L0-10L6-15"
    save("stations/frost", 46, 46, around(line(arm, BLUE, 7), 6), around(line(arm, WHITE, 3), 6))
    save("stations/flame", 44, 54, flame())
    save("stations/glint", 44, 44, star(0, 0, 19, flat(WHITE), 4, 0.35, outline=3, ink=GOLD))
    save("stations/heat", 170, 170, circle(0, 0, 84, radial((YELLOW, 0.85), (ORANGE, 0.55), (ORANGE, 0)), outline=0))


# Boosters


def boosters():
    bolt = polygon([(12, -52), (-30, 8), (-4, 8), (-14, 52), (30, -12), (4, -12)], gradient(YELLOW, GOLD), 3)
    save("stations/bolt", 76, 120, bolt, gleam("M2-28L-16 0", 4))
    save("stations/ring", 150, 150, circle(0, 0, 66, None, outline=9, ink=YELLOW))
    shield = path("M0-28C10-21 18-20 24-20C26 6 16 22 0 30C-16 22-26 6-24-20C-18-20-10-21 0-28z", BLUE, outline=4)
    save("stations/shield", 64, 72, shield, flame().scale(0.7), gleam("M-17-13C-17-2-15 4-12 10", 3))
    wing = blob([(30, 4), (44, -22), (70, -30), (66, -10), (56, 8), (42, 14)], WHITE, outline=4)
    dome = path("M-36 14C-36-30 36-30 36 14z", GOLD) + circle(0, -24, 6, GOLD, outline=4) + rect(0, 19, 88, 11, STEEL)
    save("stations/cloche", 156, 80, wing.both_sides(), dome, gleam("M-24 4C-22-6-14-11-8-12", 4))

    for name, picture, rise in (("instant_cook", "bolt", 20), ("auto_serve", "cloche", 110)):
        keys = {
            "ring": {"scale": [[0, 0.3], [0.45, 1.4]], "alpha": [[0, 1], [0.45, 0]]},
            "sign": {
                "scale": [[0, 0.2], [0.14, 1.2], [0.26, 1]],
                "y": [[0, 0], [0.8, rise]],
                "alpha": [[0, 1], [0.5, 1], [0.8, 0]],
            },
        }
        parts = [{"name": "ring", "image": "stations/ring"}, {"name": "sign", "image": f"stations/{picture}"}]
        save_rig(f"stations/{name}", {"parts": parts, "clips": {"play": {"duration": 0.8, "keys": keys}}})
    hover = {"duration": 1.4, "keys": {"shield": {"y": [[0, 0], [0.7, 7], [1.4, 0]]}}}
    save_rig("stations/anti_overcook", {"parts": [{"name": "shield", "image": "stations/shield"}], "clips": {"play": hover}})


# Station rigs. The families call the same stages by different clip names, so each rig is one such vocabulary.


def _food(picture, duration, **keys):
    shown = {"alpha": [[0, 1]], "image": [[0, f"{{{picture}}}_{{skin}}"]]}
    return {"duration": duration, "keys": {"food": shown | keys}}


EMPTY = {"duration": 1, "keys": {}}
COOKING = _food("raw", 0.4, scaleY=[[0, 1], [0.2, 1.05], [0.4, 1]], rotation=[[0, -1.5], [0.2, 1.5], [0.4, -1.5]])
# Played at a speed that stretches its eight seconds over the cooking time.
PREPARING = _food("raw", 8, rotation=[[i / 2, 4 if i % 2 else -4] for i in range(17)], scale=[[0, 0.9], [8, 1]])
DONE = _food("cooked", 1.1, y=[[0, 0], [0.16, 12], [0.32, 0], [1.1, 0]], scale=[[0, 1], [0.16, 1.07], [0.32, 1]])
BURNED = _food("burned", 1.6, rotation=[[0, -2], [0.8, 2], [1.6, -2]])
BAKING = {"duration": 1, "keys": {"heat": {"alpha": [[0, 0.6], [0.5, 0.9], [1, 0.6]]}}}

BATCH_AT_REST = ("idle", "off", "idle_binh")
BATCH_AT_WORK = ("lv1", "lv2", "lv3", "on", "doing")

VOCABULARIES = {
    "pan": {"idle": EMPTY, "lv1": COOKING, "lv2": DONE, "lv3": BURNED},
    "board": {"idle": EMPTY, "lv1": PREPARING, "lv2": DONE, "lv3": BURNED},
    "pot": {"idle": EMPTY, "lv2": COOKING, "lv3": DONE, "lv4": BURNED},
    "twin": {"idle": EMPTY, "doing": COOKING, "lv1": DONE, "lv2": BURNED},
    "oven": {"idle": EMPTY, "lv1": BAKING, "lv2": EMPTY},
    "batch": dict.fromkeys(BATCH_AT_REST, EMPTY) | dict.fromkeys(BATCH_AT_WORK, COOKING) | {"lv4": DONE},
    "spout": dict.fromkeys(BATCH_AT_REST + BATCH_AT_WORK + ("lv4",), EMPTY),
    "glass": {"idle": EMPTY, "lv1": EMPTY, "lv4": DONE},
}


def rigs():
    for name, clips in VOCABULARIES.items():
        part = {"name": "heat", "image": "stations/heat"} if name == "oven" else {"name": "food"}
        save_rig(f"stations/{name}", {"parts": [part | {"alpha": 0}], "clips": clips})
    save_rig("stations/shell", {"parts": [{"name": "shell", "image": "{picture}_{skin}"}], "clips": {}})

    def squash(amount, duration=0.3, **rest):
        keys = {"scaleY": [[0, 1], [duration / 2, 1 - amount], [duration, 1]]}
        keys["scaleX"] = [[0, 1], [duration / 2, 1 + amount / 2], [duration, 1]]
        return {"duration": duration, "keys": {"": keys}} | rest

    states = {"idle": EMPTY, "on": squash(-0.06), "off": squash(0.06), "idle_2": squash(0.03)}
    save_rig("stations/body", {"clips": states | {"lv1": squash(0.02, 0.4, loop=True), "lv2": squash(-0.07)}})


def make():
    clocks()
    furniture()
    particles()
    boosters()
    rigs()
