"""The SuperChef ranking: a stage with a podium, the medals and the rivals' faces."""

import customers
from core import super_chef
from draw import circle, flat, gleam, gradient, group, line, patch, path, polygon, rect, save, scallop, shadow
from effects import twinkle
from events.scenery import bunting, glow, plain, save_scenery, wash
from lettering import lettering
from palette import BLUE, GOLD, INK, NAVY, RED, SKY, STEEL, WHITE, WOOD, darker, lighter

BRONZE = "#d98a4e"
RIVAL_SKINS = {0: "100", 1: "101", 2: "102", 3: "103", 4: "104", 6: "105", 7: "106"}
PLAYER_AVATAR = 5


def stage():
    folds = [plain(x, 0, 34, 844, INK, 0.1) for x in range(-620, 640, 84)]
    beams = patch("M-620-422h70L-270 250h-360z", "#fff6cf", 0.2) + patch("M-350-422h70l10 672h-360z", "#fff6cf", 0.2)
    floor = rect(0, 350, 1400, 220, gradient(WOOD, darker(WOOD, 0.35)), 0)
    boards = [line(f"M{x} 244l{x * 0.2:g} 180", darker(WOOD, 0.4), 3) for x in range(-600, 601, 100)]
    stars = [twinkle(size).at(x, y) for x, y, size in ((-600, -170, 20), (-290, -200, 16), (-590, 20, 14))]
    return group(wash(BLUE, NAVY), folds, floor, boards, beams, glow(-450, -60, 260, "#fff6cf"), stars, bunting(sag=30))


def podium():
    def step(x, height, colour, place):
        top = 85 - height
        return group(rect(x, top + height / 2, 118, height, colour), rect(x, top + 9, 126, 20, lighter(colour, 0.4)),
                     lettering(place, 52).at(x, top + height / 2 + 10))

    return group(shadow(0, 84, 186, 12), step(-116, 120, STEEL, "2"), step(116, 96, BRONZE, "3"), step(0, 170, GOLD, "1"))


def medal(colour):
    ribbons = polygon([(-34, -52), (-8, -52), (10, -14), (-14, -8)], RED, 3, outline=4).both_sides()
    return group(ribbons, scallop(0, 7, 38, 38, colour, bumps=12, depth=0.4), gleam("M-28-2q4-16 18-21", 4))


def players_avatar():
    face = group(circle(0, 22, 30, "#ffd2a8", outline=4), circle(11, 20, 4, flat(INK), outline=0).both_sides(),
                 path("M-11 32q11 14 22 0z", flat(WHITE), outline=3))
    return group(circle(0, 2, 58, GOLD), circle(0, 2, 49, gradient(SKY, BLUE), outline=3), face, super_chef().scale(0.64).at(0, -24))


def make():
    save_scenery("chef", stage())
    save("events/chef/podium", 380, 200, podium())
    for place, colour in enumerate((GOLD, STEEL, BRONZE)):
        save(f"events/chef/medal_{place}", 112, 112, medal(colour))
    save("events/chef/medal_3", 112, 112, circle(0, 7, 42, SKY))
    rig, pictures = customers.build()
    for avatar, skin in RIVAL_SKINS.items():
        save(f"events/chef/avatar_{avatar}", 128, 128, customers.portrait(rig, pictures, skin))
    save(f"events/chef/avatar_{PLAYER_AVATAR}", 128, 128, players_avatar())
