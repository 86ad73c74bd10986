"""The backdrops of the splash and login screens."""

from draw import around, circle, dots, flat, gleam, gradient, group, line, patch, path, radial, rect, save
from menu import nature, zones
from palette import BLUE, BROWN, CREAM, GLASS, GOLD, INK, PINK, PURPLE, RED, TEAL, WHITE, WOOD, YELLOW, darker, lighter

PAVEMENT = 300


def awning(width, colour):
    count = int(width // 56)
    stripe = width / count
    scallops = [
        path(f"M{-width / 2 + i * stripe} 0h{stripe}v46a{stripe / 2} 22 0 0 1 {-stripe} 0z", CREAM if i % 2 else colour, outline=4)
        for i in range(count)
    ]
    return group(scallops, rect(0, 0, width + 16, 16, darker(colour, 0.15), 8))


def window(x, y):
    flowers = dots([(x - 22, y + 34), (x, y + 30), (x + 22, y + 34)], 10, PINK)
    pane = rect(x, y, 68, 90, GLASS, 22) + line(f"M{x} {y - 44}v88M{x - 33} {y}h66", INK, 3)
    return group(pane, flowers, rect(x, y + 48, 84, 18, BROWN, 5, outline=4))


def shop(wall, trim, floors):
    height = 270 + floors * 150
    upstairs = [window(x, -330 - floor * 150) for floor in range(floors) for x in (-100, 0, 100)]
    return group(
        rect(0, -height / 2, 350, height, lighter(wall, 0.35), 6),
        rect(0, -height, 384, 40, trim, 12),
        upstairs,
        rect(-56, -110, 180, 130, GLASS, 12), gleam("M-120-70l50-70M-90-66l30-42", 8), rect(-56, -40, 200, 18, WOOD, 6),
        rect(104, -90, 84, 180, trim, 10), circle(104, -116, 22, GLASS, outline=4), dots([(128, -70)], 6, GOLD),
        awning(340, trim).at(0, -236),
    )


def bunting():
    flags = []
    for i in range(26):
        x = -1125 + i * 90
        y = -540 + 130 * (1 - ((abs(x) - 585) / 585) ** 2) * 0.6
        flags.append(path(f"M{x - 32} {y}h64l-32 66z", (RED, GOLD, TEAL, PURPLE, BLUE)[i % 5], outline=4))
    return line("M-1170-540q585 156 1170 0q585 156 1170 0") + group(flags)


def street():
    meadow = zones.ZONES[0]
    shops = [(-1040, TEAL, BLUE, 2), (-670, YELLOW, RED, 1), (670, PINK, TEAL, 1), (1040, PURPLE, GOLD, 2)]
    joints = [line([(x, PAVEMENT), (x * 1.35, 540)], "#d9bd92", 4) for x in range(-1120, 1170, 160)]
    return group(
        zones.sky(meadow),
        [nature.cloud().scale(size).at(x, y) for x, y, size in ((-620, -320, 1), (760, -290, 0.8))],
        zones.far_view(0, meadow).at(0, PAVEMENT - 240),
        rect(0, PAVEMENT - 15, 2340, 40, flat(meadow.grass), 0, outline=0),
        rect(0, 430, 2400, 260, gradient("#f7e6c4", "#e9cb9c"), 0), joints, line("M-1170 370h2340M-1170 455h2340", "#d9bd92", 4),
        [shop(wall, trim, floors).at(x, PAVEMENT + 4) for x, wall, trim, floors in shops],
        group(nature.round_tree().at(420, PAVEMENT + 10), nature.lamp_post().at(856, PAVEMENT + 50), nature.bush().at(300, PAVEMENT + 14)).both_sides(),
        bunting(),
    )


def sunburst():
    glow = circle(0, 0, 900, radial(("#fff3b8", 1), ("#fff3b8", 0)), outline=0)
    rays = around(patch("M0 0l-130-1400h260z", WHITE, 0.14), 18)
    return group(rect(0, 0, 2340, 1080, gradient("#ffb93f", "#f7763a"), 0, outline=0), glow, rays)


def crane():
    girder = [line(f"M{x} -170l24 30l24-30", INK, 4) for x in range(-120, 160, 48)]
    return group(
        rect(-130, 20, 34, 360, GOLD, 4), rect(20, -172, 380, 16, GOLD, 4), girder, rect(20, -138, 340, 10, GOLD, 4, outline=4),
        rect(-186, -150, 50, 60, BROWN), line("M150-134v70"), rect(150, -46, 110, 36, RED),
    )


def building_site():
    barrier = [rect(x, 176, 16, 50, CREAM, 4) for x in (-40, 160)] + [rect(60, 150, 260, 34, YELLOW, 6)]
    stripes = [line(f"M{x} 162l18-24", INK, 9) for x in range(-50, 170, 44)]
    return group(shop(TEAL, BLUE, 0).scale(0.66).at(50, 190), crane(), barrier, stripes)


def make():
    save("menu/building", 520, 460, shop(YELLOW, RED, 1).at(0, 224))
    save("menu/building_site", 480, 420, building_site())
    save("menu/splash", 2340, 1080, sunburst())
    save("menu/street", 2340, 1080, street())
