"""Quests, daily tasks and achievements: their icons, trophies, medals and chests."""

import icons
from draw import (circle, dots, flat, gleam, gradient, group, line, path, polygon, rect, save, save_rig, scallop,
                  shadow, shine, star, tube)
from effects import flame, twinkle
from lettering import lettering
from palette import (BLUE, BROWN, CREAM, GOLD, GREEN, GREY, IRON, NAVY, ORANGE, PINK, PURPLE, RED, SAND, SKY, TEAL,
                     WHITE, WOOD, darker, lighter)
from treasure import chest, chest_open, coin, coin_stack, heap, ruby, small

ICON = 128
FIRST_DAILY_TASK = 33301
METALS = {"bronze": "#d9824a", "silver": "#c5d3de", "gold": GOLD}


def cone(scoop=PINK):
    return group(
        polygon([(-25, -4), (25, -4), (0, 60)], WOOD, 6),
        line("M-14 12l20 20M0 8l12 12M14 12l-20 20", darker(WOOD, 0.35), 3),
        circle(0, -28, 28, scoop),
        scallop(0, -6, 30, 9, scoop, 8),
        shine(-11, -38, 8, 5),
    )


def rocket():
    return group(
        path("M-12 32q12 44 24 0z", ORANGE, outline=4),
        path("M18 4q20 12 18 36l-22-10z", RED, outline=4).both_sides(),
        path("M0-62q36 34 17 94h-34q-19-60 17-94z", CREAM),
        path("M0-62q14 13 20 30h-40q6-17 20-30z", RED, outline=4),
        circle(0, -6, 11, SKY, outline=4),
    ).rotate(35)


def van():
    return group(
        cone().scale(0.42).rotate(-20).at(-12, -38),
        path("M-56 36v-46q0-12 12-12h68q10 0 16 12l16 22v24z", PINK),
        rect(-20, 2, 46, 24, flat(CREAM), 5, outline=4),
        path("M18-10h12l14 22h-26z", SKY, outline=4),
        [circle(x, 38, 14, IRON) + dots([(x, 38)], 5, WHITE) for x in (-30, 30)],
    )


def basket():
    return group(
        rocket().scale(0.72).at(2, -16),
        path("M-50 6h100l-12 48h-76z", TEAL),
        line("M-22 20l3 24M0 20v24M22 20l-3 24", darker(TEAL, 0.4), 5),
        rect(0, 6, 112, 16, lighter(TEAL)),
    )


def burst(text, colour):
    return star(0, 0, 61, colour, points=10, inner=0.76, radius=4) + lettering(text, 54)


def scroll():
    """The quests' own sign."""
    return group(
        rect(0, 0, 82, 96, flat("#fffdf0"), 4),
        [rect(0, y, 106, 20, SAND, 10) for y in (-47, 47)],
        line("M-25-22h50M-25-6h50M-25 10h20", WOOD, 6),
        polygon([(10, 30), (2, 60), (14, 54), (22, 62), (28, 34)], darker(RED), outline=4),
        scallop(24, 26, 19, 19, RED, 9, outline=4),
        star(24, 26, 11, flat(CREAM), outline=0),
    )


def daily_task_icons():
    """In the order of the tasks' ids."""
    gold_star = icons.gold_star()
    return [
        small(icons.burger(), 0, -4, 0.8) + rect(0, 46, 116, 14, WHITE),
        small(icons.customer(GREEN, GOLD), 26, -10, 0.7) + small(icons.customer(), -18, 8, 0.84),
        coin_stack(5).at(-20, 34) + small(coin(), 26, 22, 0.6, 10),
        small(icons.heart(PINK), 30, -26, 0.5, 18) + small(icons.heart(), -10, 10, 0.84, -8),
        cone().rotate(12),
        rocket(),
        small(icons.pan(), -6, -10, 0.78) + small(icons.upgrade(), 30, 26, 0.52),
        small(icons.upgrade(), 0, 20, 0.7) + small(icons.crown(), 0, -32, 0.52),
        van(),
        icons.video(),
        basket(),
        small(coin(), -10, -10, 0.86) + lettering("x2", 46).at(24, 32),
        icons.key(),
        flame().scale(0.95) + small(gold_star, 0, 24, 0.42),
        burst("x5", PURPLE),
        small(gold_star, 31, 20, 0.48, 15).both_sides() + small(gold_star, 0, -12, 0.72),
    ]


def rosette(colour):
    return scallop(0, 0, 68, 68, colour, 14, 0.45) + circle(0, 0, 56, flat(lighter(colour, 0.7)), outline=0)


def cup(metal, emblem):
    return group(
        shadow(0, 57, 44, 6),
        tube("M30-38h20q2 34-28 40", metal, 6, 4).both_sides(),
        path("M-7 10h14q0 18 13 26h-40q13-8 13-26z", darker(metal)),
        path("M-35-50h70c2 46-14 68-35 68s-37-22-35-68z", gradient(lighter(metal, 0.35), darker(metal, 0.2))),
        rect(0, -50, 80, 11, lighter(metal, 0.3)),
        rect(0, 46, 66, 20, BROWN, 5),
        rect(0, 46, 30, 8, flat(lighter(metal)), 2, outline=0),
        emblem.at(0, -18),
        gleam("M-25-36q0 18 5 29", 4),
    )


def trophies():
    """Locked, not yet won, then one for each tier; the numeral tells the metals apart without their colours."""
    won = [cup(metal, lettering(str(tier + 1), 36, outline=4)) for tier, metal in enumerate(METALS.values())]
    won[-1] += twinkle(13).at(-46, 20) + twinkle(10).at(48, 26)
    plain = cup(SAND, star(0, 0, 18, flat(darker(SAND)), radius=2, outline=0))
    return [cup(GREY, small(icons.lock(), 0, 0, 0.36)), plain, *won]


def medal(metal):
    return group(
        polygon([(10, -58), (40, -58), (14, -4), (-14, -4)], BLUE, 3),
        polygon([(-10, -58), (-40, -58), (-14, -4), (14, -4)], RED, 3),
        circle(0, 20, 39, metal),
        circle(0, 20, 27, flat(darker(metal)), outline=0),
        star(0, 21, 21, flat(lighter(metal, 0.6)), radius=3, outline=0),
        gleam("M-30 8a32 32 0 0 1 16-17", 4),
    )


def chest_rig():
    rock = [[0, 0], [0.1, 7], [0.25, -7], [0.4, 5], [0.55, -3], [0.7, 0]]
    return {
        "parts": [
            {"name": "rays", "image": "effects/rays", "size": [250, 250], "alpha": 0},
            {"name": "chest", "image": "goals/quest_chest", "y": -60, "offset": [0, 60], "size": [160, 160]},
        ],
        "clips": {
            "idle_click": {"duration": 2, "keys": {"chest": {"rotation": rock}}},
            "open": {
                "duration": 14,
                "linear": True,
                "keys": {
                    "chest": {"image": [[0, "goals/quest_chest_open"]]},
                    "rays": {"alpha": [[0, 1]], "rotation": [[0, 0], [14, -360]]},
                },
            },
        },
    }


def trophy_rig():
    leap = {"y": [[0, 0], [0.3, 70], [0.6, 0], [0.75, 16], [0.9, 0]], "rotation": [[0, 0], [0.2, 10], [0.45, -8], [0.7, 0]]}
    return {
        "parts": [{"name": "cup", "image": "goals/trophy_{picture}", "size": [360, 360]}],
        "skins": {name: {"picture": str(tier + 2)} for tier, name in enumerate(METALS)},
        "clips": {
            "active": {"duration": 1, "keys": {"cup": leap}},
            "idle": {"duration": 2, "keys": {"cup": {"scale": [[0, 1], [1, 1.05], [2, 1]]}}},
        },
    }


def make():
    pictures = {
        "quests": scroll(),
        "quest_chest": chest(NAVY),
        "quest_chest_open": chest_open(wood=NAVY),
        "bonus_chest": chest(PURPLE),
        "bonus_chest_open": chest_open(heap(ruby(), (2, 4), -10, 0.25), PURPLE),
        "combo_3": burst("x3", GREEN),
        "combo_4": burst("x4", ORANGE),
    }
    pictures.update({f"task_{FIRST_DAILY_TASK + i}": icon for i, icon in enumerate(daily_task_icons())})
    pictures.update({f"trophy_{i}": trophy for i, trophy in enumerate(trophies())})
    pictures.update({f"medal_{i}": medal(metal) for i, metal in enumerate((SAND, *METALS.values()))})
    for name, picture in pictures.items():
        save(f"goals/{name}", ICON, ICON, picture)
    for slot, colour in enumerate((ORANGE, TEAL, PINK, BLUE)):
        save(f"goals/rosette_{slot}", 160, 160, rosette(colour))
    save_rig("goals/quest_chest", chest_rig())
    save_rig("goals/trophy", trophy_rig())
