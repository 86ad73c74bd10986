"""The four zones: the scenery behind and under their restaurants, and their islands on the map."""

from dataclasses import dataclass

from draw import blob, circle, dots, ellipse, flat, gleam, gradient, group, line, merge, patch, path, polygon, radial, rect
from draw import save
from menu import nature
from palette import BROWN, CREAM, GREY, INK, STEEL, WHITE, WOOD, darker, lighter, mix

TILE = 600
HORIZON = 60


@dataclass(frozen=True)
class Zone:
    sky: tuple
    sea: tuple
    grass: str
    beach: str
    paving: str
    hills: str
    tree: object
    ornament: object


ZONES = [
    Zone(("#6ec9f4", "#fdf3d2"), (), "#8fd257", "#f6dfa6", "#e8d3ac", "#a5dba0", nature.round_tree, nature.bush),
    Zone(("#43bdf2", "#dcf8f6"), ("#52d5df", "#1f9fd0"), "#86d44e", "#fbe5a4", "#f7ecd2", "#6fc9a4", nature.palm, nature.parasol),
    Zone(("#f7a9c4", "#fff0cf"), ("#8fd0e6", "#5a9bd8"), "#a8d96c", "#f3d9b4", "#e7dbe0", "#c3a3dc", nature.blossom_tree, nature.lantern_post),
    Zone(("#6d86dd", "#ffd9c4"), ("#7fb4e6", "#3f6fbd"), "#eef7ff", "#bcd3ea", "#cfc6d8", "#9db0e4", nature.pine, nature.snowman),
]


def ripples(points, opacity=0.5):
    return group(line(f"M{x - 44} {y}q22 12 44 0q22 12 44 0", WHITE, 5, opacity) for x, y in points)


def scattered(count, width, top, height):
    """Points that look random and never change."""
    return [((i * 613) % width - width / 2, top + (i * 271) % height) for i in range(count)]


def sky(zone):
    picture = rect(0, -190, 2340, 700, gradient(*zone.sky), 0, outline=0) + rect(0, 349, 2340, 382, flat(zone.sky[1]), 0, outline=0)
    picture += circle(430, -300, 230, radial(("#fffbe0", 0.9), ("#fffbe0", 0)), outline=0)
    picture += circle(430, -300, 74, flat("#fff6c2"), outline=0)
    if zone.sea:
        picture += rect(0, (540 + HORIZON) / 2, 2340, 540 - HORIZON, gradient(*zone.sea), 0, outline=0)
        picture += ripples(scattered(46, 2300, HORIZON + 30, 440))
    return picture


def hill(x, half, height, colour):
    """Far pictures are 420 high, so their ground is at y = 210."""
    return patch(f"M{x - half} 210q{half * 0.45} {-height} {half} {-height}q{half * 0.55} 0 {half} {height}z", colour)


def peak(x, half, height, colour):
    top = 210 - height
    cap = [(x, top), (x + half * 0.3, top + height * 0.3), (x + half * 0.12, top + height * 0.24), (x, top + height * 0.36)]
    cap += [(x - half * 0.13, top + height * 0.24), (x - half * 0.3, top + height * 0.3)]
    body = polygon([(x - half - 12, 222), (x, top), (x + half + 12, 222)], flat(colour), 16, outline=0)
    return body + polygon(cap, flat(nature.SNOW), 12, outline=0)


def far_house(x, y, colour):
    roof = polygon([(x - 40, y - 36), (x, y - 70), (x + 40, y - 36)], flat("#e88a78"), 4, outline=0)
    return rect(x, y - 18, 62, 40, flat(colour), 3, outline=0) + roof + dots([(x - 14, y - 20), (x + 14, y - 20)], 6, "#8fc3dd")


def pagoda(x, colour):
    floors = []
    for level in range(4):
        y, half = 190 - level * 62, 76 - level * 13
        floors.append(rect(x, y - 8, half * 1.2, 60, flat(lighter(colour, 0.3)), 2, outline=0))
        floors.append(patch(f"M{x - half - 14} {y - 30}q{half} -4 {half + 14} -34q14 30 {half + 14} 34q{-half - 14} 22 {-2 * half - 28} 0z", colour))
    return group(floors)


def far_view(index, zone):
    pale, near = mix(zone.hills, zone.sky[1], 0.45), zone.hills
    if index == 0:
        back = [peak(x, 330, height, "#b4d3e6") for x, height in ((-1150, 380), (-620, 410), (260, 360), (1050, 410))]
        front = [hill(x, 520, height, pale) for x, height in ((-1300, 230), (-300, 250), (750, 220))]
        front += [hill(x, 460, height, near) for x, height in ((-850, 160), (180, 150), (1200, 180))]
        return group(back, front, [far_house(x, y, CREAM) for x, y in ((-900, 110), (-790, 130), (150, 120), (1130, 100), (1250, 110))])
    if index == 1:
        volcano = patch("M-760 210q250-110 320-330h110q70 220 320 330z", "#8fbfae") + patch("M-440-120h110l22 56l-40-16l-34 34l-30-36l-50 18z", "#f4a37f")
        return group(nature.cloud().scale(0.6).at(-360, -160), volcano, [hill(x, half, height, near) for x, half, height in ((-1150, 280, 110), (-120, 300, 130), (620, 260, 170), (900, 240, 100))])
    if index == 2:
        hills = [hill(x, 380, height, near) for x, height in ((-1100, 150), (-200, 110), (980, 170))]
        return group(peak(-480, 560, 400, pale), hills, pagoda(560, "#d989a4"), pagoda(-1000, "#d989a4").scale(0.8).at(-120, 42))
    back = [peak(x, 380, height, pale) for x, height in ((-1050, 400), (-200, 410), (760, 390))]
    return group(back, [peak(x, 300, height, near) for x, height in ((-650, 290), (250, 270), (1130, 300))])


def band(top, bottom, fill, edge=0):
    """A stripe across a tile, a little wider than it so that neighbours overlap."""
    stripe = rect(0, (top + bottom) / 2, TILE + 40, bottom - top, fill, 0, outline=0)
    return stripe + line([(-TILE, top), (TILE, top)], INK, edge) if edge else stripe


def tufts(points, colour):
    return group(line(f"M{x - 10} {y - 12}l6 12M{x} {y - 18}v18M{x + 10} {y - 12}l-6 12", colour, 4) for x, y in points)


def railway_tile(zone):
    sleepers = [polygon([(x - 20, -62), (x + 12, -62), (x + 20, -24), (x - 16, -24)], BROWN, 4, outline=4) for x in range(-262, 300, 75)]
    fence = [rect(x, -158, 16, 62, CREAM, 6, outline=4) for x in range(-250, 300, 100)]
    return group(
        band(-140, 240, gradient(lighter(zone.grass, 0.15), darker(zone.grass, 0.18)), 5),
        band(-170, -156, flat(CREAM), 4), line([(-TILE, -156), (TILE, -156)], INK, 4), fence,
        band(-84, -6, gradient("#d9cdbd", "#b7a794"), 5), line([(-TILE, -6), (TILE, -6)]),
        dots([(-220, -16), (-70, -14), (76, -17), (228, -14)], 4, GREY), sleepers,
        band(-70, -54, gradient(STEEL, GREY), 4), line([(-TILE, -54), (TILE, -54)], INK, 4),
        tufts([(-200, 70), (40, 130), (210, 56), (-90, 200)], darker(zone.grass, 0.35)),
        dots([(-120, 96), (-104, 110), (150, 170), (250, 120)], 7, WHITE), dots([(-120, 96), (-104, 110), (150, 170), (250, 120)], 3, "#f7a81b"),
    )


def island_tile(zone):
    joints = [line([(x, -96), (x - 18, -14)], darker(zone.paving, 0.16), 4) for x in range(-240, 300, 100)]
    foam = "M-375 120" + "q37.5 30 75 0" * 10 + "v-30h-750z"
    return group(
        patch(foam, WHITE, 1),
        band(20, 108, gradient(zone.beach, darker(zone.beach, 0.1))), line([(-TILE, 108), (TILE, 108)]),
        band(-190, 40, gradient(lighter(zone.grass, 0.15), darker(zone.grass, 0.12)), 5), line([(-TILE, 40), (TILE, 40)]),
        band(-100, -10, gradient(zone.paving, darker(zone.paving, 0.07)), 4), line([(-TILE, -10), (TILE, -10)], INK, 4), joints,
        tufts([(-210, 26), (120, 28), (240, -130)], darker(zone.grass, 0.3)),
        dots([(-140, 76), (30, 88), (200, 70)], 5, darker(zone.beach, 0.25)),
    )


def shore(zone):
    """The island's left end; its right edge meets a tile."""
    return group(
        patch("M230 132H60q-250-6-250-130q0-110 200-150z", WHITE),
        path("M230 108H70q-232-4-232-108q0-130 240-160h152z", gradient(zone.beach, zone.beach, darker(zone.beach, 0.1))),
        path("M230 40H90q-190-4-190-90q0-140 230-140h100z", gradient(lighter(zone.grass, 0.15), darker(zone.grass, 0.12))),
        path("M230-10H90q-70 0-70-45t70-45h140z", gradient(zone.paving, darker(zone.paving, 0.07)), outline=4),
    )


def map_island(index, zone):
    outline = [(-370, 110), (-300, -10), (-120, -64), (130, -70), (320, -10), (372, 110), (270, 200), (10, 228), (-260, 200)]
    land = lambda grow, lift: [(x * grow, 80 + (y - 80) * grow - lift) for x, y in outline]
    tree, ornament = zone.tree(), zone.ornament()
    slope = darker(zone.hills, 0.1)
    landmark = merge(hill(0, 210, 220, slope) if index == 1 else peak(0, 190, 250, slope)).at(20, -235)
    road = "M-270 120q270 90 540 0"
    way = line(road, zone.paving, 34) if index else group(line(road, "#c9bba8", 34), line(road, BROWN, 18), line(road, "#c9bba8", 8))
    return group(
        blob(land(1.09, -22), flat(WHITE), outline=0, opacity=0.55),
        landmark,
        blob(land(1, -22), darker(zone.beach, 0.22)),
        blob(land(1, 0), zone.beach),
        blob(land(0.88, 12), zone.grass),
        way,
        tree.scale(0.6).at(-280, 60), tree.scale(0.5).at(-190, -16), tree.scale(0.62).at(282, 64),
        ornament.scale(0.5).at(200, 186), nature.bush(darker(zone.grass, 0.2)).scale(0.5).at(-170, 196),
    )


def sailing_boat():
    return group(
        ripples([(-30, 70), (40, 72)], 0.8),
        path("M-70 34h140q-12 34-40 34h-60q-28 0-40-34z", WOOD),
        path("M-4 24v-100q-50 40-58 100z", WHITE), path("M8 24v-84q44 34 52 84z", "#ee5546"),
        gleam("M-52 44h50"),
    )


def make():
    for index, zone in enumerate(ZONES):
        folder = f"menu/zone_{index}"
        save(f"{folder}/sky", 2340, 1080, sky(zone))
        save(f"{folder}/far", 2900, 420, far_view(index, zone))
        save(f"{folder}/ground", TILE + 8, 480, island_tile(zone) if zone.sea else railway_tile(zone))
        save(f"{folder}/tree", 320, 400, zone.tree().at(0, 175))
        save(f"{folder}/ornament", 220, 300, zone.ornament().at(0, 128))
        save(f"{folder}/island", 840, 600, map_island(index, zone))
        if zone.sea:
            save(f"{folder}/shore", 420, 480, shore(zone))
    save("menu/cloud", 260, 150, nature.cloud())
    save("menu/boat", 190, 180, sailing_boat())
    sea = rect(0, 0, 2340, 1080, gradient("#7fdcea", "#2f9bdc"), 0, outline=0)
    shallows = [ellipse(x, y, 380, 90, flat(WHITE), outline=0, opacity=0.08) for x, y in scattered(7, 2200, -420, 860)]
    save("menu/open_sea", 2340, 1080, sea, shallows, ripples(scattered(70, 2300, -520, 1040)))
