"""The orange harvest: the orchard, a tree in four stages, and the watering can whose drops are the lives."""

from core import orange
from draw import circle, dots, ellipse, flat, gleam, group, line, merge, path, polygon, rect, save, save_rig, scallop
from draw import shadow, shine, star, tube
from events.scenery import glow, hill, save_scenery, wash
from menu.nature import bush, cloud
from palette import BLUE, BROWN, CREAM, GOLD, GREEN, LEAF, SKY, TEAL, WHITE, YELLOW, darker, lighter

STAGES, LIVES = 4, 3
FRUIT_SPOTS = ((-92, -215), (-38, -290), (44, -300), (98, -222), (4, -222), (-48, -165), (56, -160))
DROP = "M0-30C10-12 22-2 22 12a22 22 0 0 1-44 0C-22-2-10-12 0-30z"


def landscape():
    pickets = [polygon([(-13, 40), (-13, -26), (0, -44), (13, -26), (13, 40)], CREAM, 3, outline=4).at(x, 20) for x in range(-630, 660, 45)]
    flowers = [dots([(x, y)], 7, WHITE) + dots([(x, y)], 3, GOLD) for x, y in ((-590, 190), (-250, 215), (40, 205), (290, 200), (600, 215))]
    return group(wash(SKY, "#eefaff", "#eefaff"), glow(-500, -270, 200, YELLOW), circle(-500, -270, 58, YELLOW),
                 cloud().scale(0.8).at(-250, -230), cloud().at(430, -250), hill(10, 90, lighter(TEAL, 0.4), -500),
                 hill(30, 70, lighter(GREEN, 0.3), 500), rect(0, 22, 1400, 14, CREAM, outline=4), pickets,
                 hill(66, 10, GREEN), bush().at(590, 110), flowers)


def crown(size):
    lumps = merge(scallop(-62, -205, 76, 66, LEAF, 8), scallop(62, -205, 76, 66, LEAF, 8), scallop(0, -262, 96, 78, LEAF, 9))
    leaves = line("M-70-250q10 12 22 4M52-262q12 10 22 0M-20-185q12 10 24 0", lighter(GREEN), 5)
    trunk = path("M-26 0q16-70 6-170h40q-10 100 6 170z", BROWN) + line("M-4-30q4-30 0-60", darker(BROWN), 4)
    return group(trunk, lumps, leaves, shine(-44, -304, 28, 11, -20, 0.3)).scale(size)


def tree(stage):
    """Stands on the origin; stage 0 is the bare mound."""
    mound = group(shadow(0, 8, 96), path("M-72 6q72-56 144 0q-72 18-144 0z", "#a9683a"))
    leaf = path("M0 0q18-52 70-38q-14 50-70 38z", GREEN) + line("M8-5l40-22", LEAF, 3)
    sapling = group(tube("M0-14q-10-60 0-130", LEAF, 10), leaf.at(-3, -56), leaf.mirror().at(-4, -84), leaf.rotate(-35).at(0, -138))
    blossom = star(0, 0, 19, flat(WHITE), inner=0.6, radius=8, outline=3) + dots([(0, 0)], 5, GOLD)
    growth = {
        1: sapling,
        2: crown(0.72),
        3: group(crown(1), [blossom.at(x, y) for x, y in FRUIT_SPOTS]).scale(0.9),
        4: group(crown(1), [orange().scale(0.46).at(x, y) for x, y in FRUIT_SPOTS]).scale(1.08),
    }
    return group(growth.get(stage), mound)


def tree_rig():
    def picture(stage):
        return f"events/orange/stage_{stage}"

    clips = {}
    for stage in range(1, STAGES + 1):
        clips[f"lvlup{stage}"] = {"duration": 0.9, "events": [[0.88, "idle"]], "keys": {"tree": {
            "image": [[0, picture(stage - 1)], [0.25, picture(stage)]],
            "scaleY": [[0, 1], [0.25, 0.7], [0.5, 1.15], [0.7, 0.95], [0.88, 1]],
            "scaleX": [[0, 1], [0.25, 1.1], [0.5, 0.92], [0.88, 1]],
        }}}
        clips[f"idle_lv{stage}"] = {"duration": 3, "keys": {"tree": {
            "image": [[0, picture(stage)]], "rotation": [[0, 0], [0.75, 1.5], [2.25, -1.5], [3, 0]],
        }}}
    return {"parts": [{"name": "tree", "image": picture(0)}], "clips": clips}


def can():
    spout = tube("M-50 30L-104-30", TEAL, 18) + ellipse(0, 0, 26, 13, GOLD).rotate(-42).at(-110, -36)
    return group(tube("M50-26c70-20 70 80 4 70", darker(TEAL), 12), spout, path("M-52-46h104l10 104q0 12-12 12h-100q-12 0-12-12z", TEAL),
                 ellipse(0, -46, 54, 13, darker(TEAL, 0.4)), gleam("M-40-18l-5 54", 7), orange().scale(0.5).at(6, 14))


def can_rig():
    parts = [{"name": f"stream_{i}", "image": "events/orange/drop_full", "x": -120, "y": -70, "alpha": 0, "scale": 0.7} for i in range(6)]
    parts.append({"name": "can", "image": "events/orange/can", "y": -40})
    parts += [{"name": f"life_{i}", "image": f"events/orange/drop_{{life_{i}}}", "x": 72 * (i - 1), "y": 84} for i in range(LIVES)]
    skins = {str(left): {f"life_{i}": "full" if i < left else "empty" for i in range(LIVES)} for left in range(LIVES, -1, -1)}
    pour = {"can": {"rotation": [[0, 0], [0.3, 40], [1.6, 40], [2, 0]]}}
    for i in range(6):
        start = 0.25 + 0.13 * i
        pour[f"stream_{i}"] = {"x": [[start, 0], [start + 0.7, 120 - 130 * (i % 3) * 2 + 60 * (i // 3)]], "y": [[start, 0], [start + 0.7, -260]],
                               "alpha": [[start, 0], [start + 0.05, 1], [start + 0.6, 1], [start + 0.7, 0]]}
    idle = {f"life_{i}": {"y": [[0, 0], [0.4 + 0.3 * i, 8], [1.8, 0]]} for i in range(LIVES)}
    return {"parts": parts, "skins": skins, "clips": {"idle": {"duration": 1.8, "keys": idle}, "action": {"duration": 2, "keys": pour}}}


def make():
    save_scenery("orange", landscape())
    for stage in range(STAGES + 1):
        save(f"events/orange/stage_{stage}", 360, 800, tree(stage))
    save("events/orange/tree_4", 360, 420, tree(STAGES).at(0, 184))
    save_rig("orange_tree", tree_rig())
    save("events/orange/can", 280, 160, can())
    save("events/orange/drop_full", 72, 88, group(path(DROP, BLUE), gleam("M-12 14q0-10 6-18", 4)).scale(1.2))
    save("events/orange/drop_empty", 72, 88, group(path(DROP, flat("#d8dde2")), line("M-8 4l16 16m0-16l-16 16", width=4)).scale(1.2))
    save_rig("watering_can", can_rig())
    bounce = {"scale": [[0, 1], [0.3, 1.3], [0.6, 1]], "rotation": [[0, 0], [0.15, 12], [0.45, -12], [0.6, 0]]}
    save_rig("orange_button", {"clips": {"OHBtnIdle": {"duration": 0},
                                         "OHBtnAnim": {"duration": 0.9, "loop": True, "keys": {"orange_box": bounce}}}})
