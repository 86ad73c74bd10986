"""The dice event: its boards (the pictures, and config/dice_boards.json that goes with them), the dice and the piece."""

import json
import math

from core import super_chef
from draw import ASSETS, circle, dots, ellipse, flat, gleam, group, line, path, rect, save, save_rig, shadow, tube
from events.scenery import HEIGHT, WIDTH, plain, save_scenery, wash
from lettering import lettering
from palette import CREAM, GOLD, GREEN, INK, LEAF, ORANGE, PINK, PURPLE, RED, SKY, TEAL, WHITE, WOOD, YELLOW, darker, lighter

COLUMNS, ROWS, CELL = 7, 5, 122
BOOSTERS = [100000, 110000, 120000, 100100, 100200, 101000]

# The two colours of a board's cells, and where each ladder's foot and snake's head leads.
BOARDS = {
    1: ((CREAM, lighter(GREEN, 0.45)), {2: 12, 8: 20, 17: 25, 22: 9, 10: 4, 29: 14}),
    2: ((CREAM, lighter(SKY, 0.2)), {5: 18, 13: 15, 21: 33, 11: 1, 25: 16, 31: 23}),
    3: ((CREAM, lighter(PINK, 0.35)), {1: 14, 9: 17, 23: 31, 19: 6, 29: 15, 33: 20}),
}
SNAKE_COLOURS = (LEAF, PURPLE, ORANGE)
PIPS = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)], 4: [(-1, -1), (1, -1), (-1, 1), (1, 1)]}
PIPS |= {5: PIPS[4] + PIPS[1], 6: PIPS[4] + [(-1, 0), (1, 0)]}


def place(cell):
    """The path winds upward from the bottom left."""
    row, column = divmod(cell, COLUMNS)
    column = COLUMNS - 1 - column if row % 2 else column
    return ((column - (COLUMNS - 1) / 2) * CELL, ((ROWS - 1) / 2 - row) * CELL)


def course(start, end):
    """The points from one cell to another: straight up a ladder, winding down a snake."""
    (x0, y0), (x1, y1) = place(start), place(end)
    if end > start:
        return [(x0, y0), (x1, y1)]
    length, steps = math.dist((x0, y0), (x1, y1)), 24
    sway = [20 * math.sin(3 * math.pi * i / steps) / length for i in range(steps + 1)]
    return [(x0 + (x1 - x0) * i / steps + (y1 - y0) * s, y0 + (y1 - y0) * i / steps - (x1 - x0) * s) for i, s in enumerate(sway)]


def ladder(points):
    (x0, y0), (x1, y1) = points
    length = math.dist(*points)
    rungs = [tube(f"M-19 {-y}h38", lighter(WOOD, 0.3), 7, 3) for y in range(14, int(length) - 24, 28)]
    rails = tube(f"M20 4V{-length + 22:.0f}", WOOD, 9, 4).both_sides()
    return group(rungs, rails).rotate(math.degrees(math.atan2(x1 - x0, y0 - y1))).at(x0, y0)


def snake(points, colour):
    pieces = [(pair, 26 - 19 * (i / len(points)) ** 2) for i, pair in enumerate(zip(points, points[1:]))]
    body = [line(pair, INK, width + 8) for pair, width in pieces] + [line(pair, colour, width) for pair, width in pieces]
    eye = circle(12, -14, 10, flat(WHITE), outline=3) + dots([(11, -13)], 4.5, INK)
    head = group(line("M0 18v14l-6 7m6-7l6 7", RED, 4), ellipse(0, 0, 30, 23, colour, outline=4), eye.both_sides(),
                 line("M-12 7q12 9 24 0", width=3))
    return group(body, dots(points[4:-3:3], 5, YELLOW), head.at(*points[0]))


def tile(cell, colours):
    last = COLUMNS * ROWS - 1
    colour = GREEN if cell == 0 else GOLD if cell == last else colours[cell % 2]
    number = lettering(str(cell + 1), 24, darker(colour, 0.6), 0).at(-34 if cell >= 9 else -42, -40)
    marks = None
    if cell == 0:
        marks = path("M-30-12h32v-18l34 30l-34 30v-18h-32z", flat(WHITE), outline=4)
    elif cell == last:
        checks = [plain(-8 + 16 * c, -32 + 16 * r, 16, 16, INK) for c in range(4) for r in range(3) if (c + r) % 2]
        marks = group(rect(16, -16, 66, 50, flat(WHITE), 2, outline=4), checks, tube("M-19-42v84", WOOD, 5, 3))
    return group(rect(0, 0, CELL - 4, CELL - 4, colour, 18, outline=3), number, marks).at(*place(cell))


def hedges():
    """The walls between rows, each open at the end where the path turns."""
    half = COLUMNS * CELL / 2
    for row in range(ROWS - 1):
        wall = tube(f"M{-half + 2} {(ROWS / 2 - 1 - row) * CELL}H{half - CELL}", darker(WOOD, 0.2), 7, 3)
        yield wall.mirror() if row % 2 else wall


def board(colours, links):
    ladders = [ladder(course(start, end)) for start, end in links.items() if end > start]
    heads = [start for start, end in links.items() if end < start]
    snakes = [snake(course(head, links[head]), colour) for head, colour in zip(heads, SNAKE_COLOURS)]
    tiles = [tile(cell, colours) for cell in range(COLUMNS * ROWS)]
    return group(rect(0, 0, 888, 634, WOOD, 28, outline=6), tiles, hedges(), ladders, snakes)


def cell_record(cell, links):
    def upward(point):
        return [round(point[0]), -round(point[1])]

    record = {"at": upward(place(cell))}
    if cell in links:
        record |= {"idOfCellConnected": links[cell], "pathToCellConnected": [upward(p) for p in course(cell, links[cell])[1:]]}
    return record


def write_boards():
    maps = []
    for number, (_, links) in BOARDS.items():
        cells = ",\n    ".join(json.dumps(cell_record(cell, links)) for cell in range(COLUMNS * ROWS))
        maps.append(f'{{"mapId": {number}, "picture": "events/dice/board_{number}", "diceEventCells": [\n    {cells}\n  ]}}')
    text = f'{{"diceEventBoosters": {BOOSTERS}, "diceEventMaps": [\n  ' + ",\n  ".join(maps) + "\n]}\n"
    (ASSETS / "config" / "dice_boards.json").write_text(text)


def picnic_cloth():
    across = [plain(0, y, WIDTH, 60, TEAL, 0.3) for y in range(-390, 420, 120)]
    down = [plain(x, 0, 60, HEIGHT, TEAL, 0.3) for x in range(-600, 640, 120)]
    return group(wash(WHITE, "#dff5ee"), across, down)


def die(face, colour, pip):
    spots = dots([(24 * x, 24 * y - 3) for x, y in PIPS[face]], 9.5, pip)
    return group(rect(0, 4, 98, 98, flat(darker(colour, 0.25)), 22), rect(0, -3, 98, 94, colour, 22), spots)


def roll_clip(face):
    tumble = [[round(0.11 * i, 2), f"events/dice/{{skin}}_{(face + 2 * i + i // 3) % 6 + 1}"] for i in range(8)]
    return {"duration": 1.2, "keys": {"die": {
        "image": tumble + [[0.9, f"events/dice/{{skin}}_{face}"]],
        "rotation": [[0, 0], [1, -720]],
        "y": [[0, 0], [0.25, 190], [0.55, 0], [0.75, 60], [0.95, 0]],
        "scale": [[0, 0.6], [0.25, 1.4], [0.95, 0.95], [1.08, 1.15], [1.2, 1]],
    }}}


def pawn():
    """A little chef who stands on the origin."""
    eyes = dots([(-9, -62), (9, -62)], 3.5, INK) + line("M-7-53q7 6 14 0", width=3)
    return group(path("M-32-2q0-14 16-20l6-24h20l6 24q16 6 16 20q-32 12-64 0z", RED), gleam("M-20-10l8-6", 4),
                 circle(0, -62, 24, "#ffd2a8"), eyes, super_chef().scale(0.56).at(0, -102))


def piece_rig():
    parts = [{"name": "shadow", "image": "events/dice/shadow", "y": -38}, {"name": "pawn", "image": "events/dice/pawn", "y": -38}]
    idle = {"duration": 1.2, "keys": {"pawn": {"scaleY": [[0, 1], [0.6, 0.95], [1.2, 1]]}}}
    run = {"duration": 0.66, "keys": {
        "pawn": {"y": [[0.06, 0], [0.33, 64], [0.6, 0]], "scaleY": [[0, 1], [0.06, 0.8], [0.2, 1.1], [0.6, 0.85], [0.66, 1]]},
        "shadow": {"scale": [[0.06, 1], [0.33, 0.6], [0.6, 1]]},
    }}
    return {"parts": parts, "clips": {"idle": idle, "run": run}}


def make():
    save_scenery("dice", picnic_cloth())
    for number, (colours, links) in BOARDS.items():
        save(f"events/dice/board_{number}", 900, 640, board(colours, links))
    write_boards()

    for face in PIPS:
        save(f"events/dice/normal_{face}", 112, 112, die(face, "#fffaf0", RED))
        save(f"events/dice/bought_{face}", 112, 112, die(face, PURPLE, YELLOW))
    save("events/dice/bought", 128, 128, die(5, PURPLE, YELLOW).rotate(-12))
    save_rig("die", {"parts": [{"name": "die", "image": "events/dice/{skin}_1"}], "skins": {"normal": {}, "bought": {}},
                     "clips": {f"roll {face}": roll_clip(face) for face in PIPS}})
    save("events/dice/pawn", 90, 280, pawn())
    save("events/dice/shadow", 90, 30, shadow(0, 0, 42, 12))
    save_rig("dice_piece", piece_rig())
