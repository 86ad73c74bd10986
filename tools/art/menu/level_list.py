"""The level list's cakes, key box and tab pictures."""

from draw import circle, dots, ellipse, flat, gleam, gradient, group, line, path, polygon, radial, rect, save, save_rig
from draw import scallop, shadow, shine, star, tube
from palette import BROWN, CREAM, GOLD, GREEN, INK, IRON, LEAF, ORANGE, PINK, PURPLE, RED, SAND, SKY, STEEL, TEAL, WHITE, WOOD
from palette import YELLOW, darker

ICING = "M-72-30q0-26 72-26t72 26v16q-6 16-18 4q-12 22-26 4q-14 14-28 0q-14 20-28 0q-12 14-24-4q-14 14-20-4z"


def plate():
    return shadow(0, 66, 92, 14) + ellipse(0, 54, 94, 22, gradient(WHITE, STEEL))


def cake(sponge, icing, topping):
    body = path("M-70-26v70q0 20 70 20t70-20v-70z", sponge)
    return group(plate(), body, path(ICING, icing), shine(-40, -40, 18, 5, -10), topping)


def cherry():
    return group(line("M2-72q2-14 14-18", LEAF, 5), circle(0, -60, 15, RED, outline=4), shine(-5, -65, 5, 3))


def candle():
    return group(rect(0, -58, 14, 32, SKY, 4, outline=4), path("M0-97q18 20 0 24q-18-4 0-24z", ORANGE, outline=3))


def cloche():
    """A level that is not open yet is still under its cover."""
    dome = path("M-76 46q-4-104 76-104t76 104q-76 22-152 0z", "#c3ccd4")
    return group(plate(), circle(0, -64, 12, "#c3ccd4"), dome, gleam("M-56 4q4-36 34-46", 7))


def box_base():
    bands = [rect(x, 0, 22, 84, GOLD, 4, outline=4) for x in (-54, 54)]
    keyhole = circle(0, -14, 7, flat(INK), outline=0) + polygon([(0, -14), (7, 6), (-7, 6)], flat(INK), outline=0)
    return group(shadow(0, 44, 92, 12), rect(0, 0, 164, 80, PURPLE, 12), bands, rect(0, -8, 46, 52, GOLD, 14), keyhole)


def box_lid():
    bands = [path(f"M{x - 11} 30v-54h22v54z", GOLD, outline=4) for x in (-54, 54)]
    return group(path("M-86 30v-18q0-42 44-42h84q44 0 44 42v18z", PURPLE), bands, gleam("M-32-16h40", 7))


def box_rig():
    lid_flies = {"y": [[0.25, 0], [0.5, 70]], "x": [[0.25, 0], [0.5, 30]], "rotation": [[0.25, 0], [0.5, -32]]}
    squash = {"scaleY": [[0, 1], [0.2, 0.8], [0.35, 1.15], [0.5, 1]], "scaleX": [[0, 1], [0.2, 1.15], [0.35, 0.92], [0.5, 1]]}
    return {
        "parts": [
            {"name": "box"},
            {"name": "glow", "parent": "box", "image": "effects/rays", "size": [280, 280], "alpha": 0},
            {"name": "base", "parent": "box", "image": "menu/levels/box_base", "y": -24},
            {"name": "lid", "parent": "box", "image": "menu/levels/box_lid", "y": 40},
        ],
        "clips": {
            "idle": {"duration": 2, "keys": {"box": {"scaleY": [[0, 1], [1, 1.03], [2, 1]]}}},
            "full": {
                "duration": 1.2,
                "keys": {
                    "box": {"rotation": [[0, 0], [0.1, 7], [0.2, -7], [0.3, 5], [0.4, 0]]},
                    "glow": {"alpha": [[0, 0.6], [0.6, 1], [1.2, 0.6]]},
                },
            },
            "click_open": {"duration": 0.8, "keys": {"box": squash, "lid": lid_flies, "glow": {"alpha": [[0.2, 0], [0.5, 1]]}}},
        },
    }


def key_rig():
    return {
        "parts": [{"name": "key", "image": "icons/key", "size": [68, 68]}],
        "clips": {
            "idle": {"duration": 2, "keys": {"key": {"y": [[0, 0], [1, 4], [2, 0]]}}},
            "shake": {"duration": 1, "keys": {"key": {"rotation": [[0, 0], [0.1, 16], [0.2, -16], [0.3, 12], [0.4, 0]]}}},
            "FX_key": {"duration": 1, "keys": {"key": {"scale": [[0, 1], [0.4, 2], [1, 1]], "rotation": [[0, 0], [0.7, 360]]}}},
            "FX_key_2": {"duration": 0.6, "keys": {"key": {"scale": [[0, 1], [0.15, 1.7], [0.6, 1]]}}},
        },
    }


def ingredients_tab():
    carrot = group(scallop(0, -44, 14, 12, GREEN, 5), path("M-14-34h28q-2 40-14 62q-12-22-14-62z", ORANGE)).rotate(24).at(22, -4)
    tomato = circle(-22, -8, 26, RED) + star(-22, -30, 13, LEAF, outline=3) + shine(-33, -14, 7, 4)
    weave = line("M-24 12l4 38M0 12v38M24 12l-4 38M-42 30h84", darker(WOOD, 0.3), 3)
    return group(carrot, tomato, polygon([(-52, 8), (52, 8), (40, 54), (-40, 54)], WOOD, 8), weave, rect(0, 8, 112, 14, BROWN, 7))


def machines_tab():
    knobs = [circle(x, -8, 6, CREAM, outline=3) for x in (-28, 0, 28)]
    pan = group(tube("M24-40l32-10", BROWN, 6, 4), path("M-38-46h66q-2 22-18 22h-30q-16 0-18-22z", IRON))
    return group(pan, rect(0, 18, 100, 80, TEAL, 12), knobs, rect(0, 28, 72, 38, YELLOW, 8, outline=4), gleam("M-24 36l14-16"))


def make():
    folder = "menu/levels"
    save(f"{folder}/cake_passed", 200, 200, cake(darker(SAND, 0.25), PINK, cherry()))
    save(f"{folder}/cake_next", 200, 200, cake(GREEN, CREAM, [dots([(-44, -30), (30, -40), (50, -26)], 4, RED), candle()]))
    save(f"{folder}/cake_locked", 200, 200, cloche())
    glow = circle(0, 0, 108, radial(WHITE, YELLOW), outline=7, ink=ORANGE)
    save(f"{folder}/focus", 228, 228, glow)
    save(f"{folder}/box_base", 190, 120, box_base())
    save(f"{folder}/box_lid", 190, 76, box_lid())
    save(f"{folder}/tab_ingredients", 128, 128, ingredients_tab())
    save(f"{folder}/tab_machines", 128, 128, machines_tab())
    save_rig("menu/key_box", box_rig())
    save_rig("menu/key", key_rig())
