"""The piggy bank in its six glazes, and the rig that makes it jump, swallow rubies and break."""

from draw import dots, ellipse, flat, gleam, group, line, path, polygon, rect, save, save_rig, shadow, shine, star, tube
from icons import crown
from palette import GOLD, INK, ORANGE, PINK, PURPLE, RUBY, SKY, STEEL, TEAL, WHITE, WOOD, darker, lighter
from treasure import heap, ruby, small

GLAZES = (PINK, SKY, lighter(TEAL), lighter(ORANGE), lighter(PURPLE), GOLD)
SIZE = (460, 420)


def pig(glaze, level):
    deep = darker(glaze, 0.15)
    return group(
        tube("M-168 10c-40 6-44-40-18-36c18 4 4 34-24 22", deep, 9),
        [rect(x, 146, 56, 70, darker(glaze, 0.28), 18) for x in (-50, 96)],
        path("M84-92q16-56 62-52q10 40-14 76z", deep),
        ellipse(0, 20, 176, 138, glaze, outline=6),
        [rect(x, 154, 60, 66, deep, 20) for x in (-96, 48)],
        path("M14-84q-4-62 48-70q26 38 6 84", deep),
        rect(-52, -92, 84, 16, flat(INK), 8).rotate(-12, -52, -92),
        ellipse(158, 34, 44, 48, deep),
        [ellipse(x, 34, 7, 13, flat(INK), outline=0) for x in (146, 174)],
        [ellipse(x, -22, 12, 17, flat(INK), outline=0) + dots([(x - 3, -29)], 5, WHITE) for x in (72, 126)],
        dots([(52, 34)], 24, RUBY, 0.3),
        line("M76 76q24 26 54 18", width=6),
        shine(-108, -36, 38, 18, -45),
        [star(-70 + 36 * (i % 3) - 18 * (i // 3), 34 + 34 * (i // 3), 16, flat(WHITE), radius=2, outline=3)
         for i in range(level - 1)],
        crown().scale(0.8).rotate(14).at(96, -140) if level == len(GLAZES) else None,
    )


def shard(glaze):
    return polygon([(-60, -30), (-14, -52), (4, -22), (52, -36), (62, 22), (18, 50), (-48, 36)], glaze, 5) + gleam("M-40-18l22-12")


def mallet():
    """Held at the origin."""
    return tube("M0 0v-170", WOOD, 22) + rect(0, -190, 150, 84, STEEL, 16) + gleam("M-54-214h50", 7)


def hop(start, height, seconds):
    return [[start, 0], [start + seconds / 2, height], [start + seconds, 0]]


def drop_in(duration):
    return {"duration": duration, "keys": {"body": {
        "y": [[0, 700], [0.35, 0]] + hop(0.45, 90, 0.4),
        "scaleY": [[0.3, 1.1], [0.4, 0.8], [0.55, 1.05], [0.85, 1], [0.92, 0.9], [1.05, 1]],
    }}}


def clips():
    jump_in = drop_in(1.8)
    jump_in["keys"]["mallet"] = {"alpha": [[1, 0], [1.15, 1]], "rotation": [[1.1, 0], [1.6, -35], [1.8, 70]]}
    flights = ((-330, 260), (-190, 400), (30, 440), (220, 380), (350, 220))
    breaking = {
        "body": {"alpha": [[0, 1], [0.08, 0]]},
        "hoard": {"alpha": [[0, 0], [0.08, 1]], "scale": [[0, 0.5], [0.25, 1.2], [0.45, 1]]},
        "rays": {"alpha": [[0, 0], [0.3, 1]], "rotation": [[0, 0], [4, -120]]},
    }
    for i, (x, y) in enumerate(flights):
        breaking[f"shard_{i}"] = {"x": [[0, 0], [0.9, x * 1.5]], "y": [[0, 0], [0.35, y], [0.9, -120]],
                                  "rotation": [[0, 0], [0.9, -x]], "alpha": [[0, 1], [0.7, 1], [0.9, 0]]}
    swallowing = {
        f"ruby_{i}": {"x": [[0.3 * i, 150 * (i - 1.5)], [0.3 * i + 0.4, 0]], "y": [[0.3 * i, 260], [0.3 * i + 0.4, 0]],
                      "alpha": [[0.3 * i, 0], [0.3 * i + 0.08, 1], [0.3 * i + 0.36, 1], [0.3 * i + 0.42, 0]]}
        for i in range(4)
    }
    swallowing["body"] = {"scale": [[0.1 + 0.15 * i, 1 + 0.06 * (i % 2)] for i in range(11)]}
    return {
        "idle": {"duration": 1.8, "keys": {"body": {"scaleY": [[0, 1], [0.9, 1.035], [1.8, 1]]}}},
        "jumpin": jump_in,
        "break": {"duration": 4, "keys": breaking},
        "jumpin_x": drop_in(1.3),
        "suckindiamond_x": {"duration": 1.6, "keys": swallowing},
        "jumpin_loop": {"duration": 1, "keys": {"body": {"y": hop(0, 110, 0.45) + hop(0.5, 70, 0.4)}}},
    }


def rig():
    """Its origin is on the ground."""
    parts = [
        {"name": "rays", "image": "effects/rays", "y": 130, "size": [700, 700], "alpha": 0},
        {"name": "shadow", "image": "economy/piggy_shadow"},
        *({"name": f"ruby_{i}", "image": "icons/ruby", "x": -50, "y": 270, "size": [84, 84], "alpha": 0} for i in range(4)),
        {"name": "body", "image": "economy/piggy_{skin}", "offset": [0, 184]},
        {"name": "hoard", "image": "economy/piggy_hoard", "offset": [0, 110], "alpha": 0},
        *({"name": f"shard_{i}", "image": "economy/piggy_shard_{skin}", "y": 160, "alpha": 0} for i in range(5)),
        {"name": "mallet", "image": "economy/mallet", "x": 230, "y": 300, "alpha": 0},
    ]
    return {"parts": parts, "skins": {str(level): {} for level in range(1, len(GLAZES) + 1)}, "clips": clips()}


def make():
    for level, glaze in enumerate(GLAZES, 1):
        save(f"economy/piggy_{level}", *SIZE, pig(glaze, level))
        save(f"economy/piggy_shard_{level}", 140, 120, shard(glaze))
    loose = [small(ruby(), x, 92, 0.6, x / 6) for x in (-186, 190)]
    save("economy/piggy_hoard", 460, 280, heap(ruby(), (1, 2, 3, 4), 74, 0.9), loose)
    save("economy/piggy_shadow", 380, 70, shadow(0, 0, 180, 30))
    save("economy/mallet", 170, 490, mallet())
    save_rig("piggy", rig())
