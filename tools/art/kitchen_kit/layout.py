"""Places a menu on the worktop. Positions are the kitchen file's: canvas units, y UP.

A main line reads left to right: ingredients, stations, plates. The drinks and other side lines stand two to a column,
each with its plates in front of it. A kitchen with a single main line spreads it out and draws it larger.
"""

from dataclasses import dataclass, field

from recipes import Flow

from .drinks import CUP_PITCH, CUP_Y

HOLDER, STATION, PLATE, DISPENSER, BIN = (125, 112), (185, 150), (155, 130), (350, 245), (130, 150)
LEFT, RIGHT = -710, 710
ROWS = (-153, -303, -453)
SIDE_WIDTH = DISPENSER[0]
SIDE_ROWS = (-163, -407.5)
SIDE_ZOOM = 0.74
DISH_ON_PLATE = 0.93
CUP, CUP_ZOOM = (130, 150), 0.83
LONE_SIDE_ZOOM = 1.1
SPREAD_ROW_PITCH, SPREAD_GRID_PITCH = 212, 194


@dataclass(frozen=True)
class Spot:
    """Where something stands, the size it was drawn for, and how much it is enlarged."""

    x: float
    y: float
    sheet: tuple
    zoom: float = 1

    @property
    def at(self):
        return [round(self.x), round(self.y)]

    @property
    def size(self):
        return [int(side * self.zoom) for side in self.sheet]


@dataclass
class Block:
    """The places of one line."""

    stations: list = field(default_factory=list)
    plates: list = field(default_factory=list)
    holders: dict = field(default_factory=dict)  # by ingredient id
    is_main: bool = False

    @property
    def on_dispenser(self):
        return bool(self.stations) and self.stations[0].sheet is DISPENSER

    @property
    def dish_zoom(self):
        return DISH_ON_PLATE * self.plates[0].zoom if self.plates else 1


@dataclass
class Layout:
    blocks: dict = field(default_factory=dict)  # by the id of the line's base
    bin: Spot = None
    free: list = field(default_factory=list)  # room for an ornament


def _held(lines):
    """The ingredients that need a holder, in the order in which they are used."""
    self_starting = (Flow.AUTO, Flow.TAP_BATCH)
    return [i for line in lines if line.flow not in self_starting for i in line.core + line.toppings]


def _is_main(line):
    return line.flow in (Flow.COOK, Flow.ADD_ON, Flow.PIZZA, Flow.DIRECT) or (
        line.flow is Flow.FED_BATCH and bool(line.toppings)
    )


def _spaced(count, centre, pitch):
    return [centre + (index - (count - 1) / 2) * pitch for index in range(count)]


def _column_width(lines):
    return HOLDER[0] + STATION[0] + (0 if lines[0].flow is Flow.DIRECT else PLATE[0])


def _column(lines, left):
    """Three columns side by side. `lines` share their stations."""
    held, flow = _held(lines), lines[0].flow
    heights = _spaced(len(held), ROWS[1], -150 if len(held) <= 3 else -HOLDER[1] - 2)
    block = Block(holders={i.id: Spot(left + HOLDER[0] / 2, y, HOLDER) for i, y in zip(held, heights)}, is_main=True)
    order = {Flow.DIRECT: [STATION], Flow.PIZZA: [PLATE, STATION]}.get(flow, [STATION, PLATE])
    left += HOLDER[0]
    for sheet in order:
        (block.stations if sheet is STATION else block.plates).extend(Spot(left + sheet[0] / 2, y, sheet) for y in ROWS)
        left += sheet[0]
    return block


def _spread(line, left):
    """A row over the holders, then a square of four. Also gives the square's spare corner."""
    first, second = (PLATE, STATION) if line.flow is Flow.PIZZA else (STATION, PLATE)
    middle, right = left + 1.5 * SPREAD_ROW_PITCH, left + 3 * SPREAD_ROW_PITCH
    row = [Spot(x, -200, first, 1.14) for x in _spaced(3, middle, SPREAD_ROW_PITCH)]
    square = [
        Spot(right + (column + 0.5) * SPREAD_GRID_PITCH, y, second, (SPREAD_GRID_PITCH - 4) / second[0])
        for y in (-205, -415)
        for column in (0, 1)
    ]
    held = _held([line])
    holders = {i.id: Spot(x, -425, HOLDER, 1.22) for i, x in zip(held, _spaced(len(held), middle, 156))}
    count = max(3, *line.plate_counts)
    stations, plates = (square[:3], row) if line.flow is Flow.PIZZA else (row, square[:count])
    return Block(stations, plates, holders, is_main=True), square[count:]


def _side(line, holds_cups, x, y, zoom=1):
    """A dispenser with its cups; or holders and a station in a row behind three plates."""

    def spot(dx, dy, sheet, scale=1):
        return Spot(x + dx * zoom, y + dy * zoom, sheet, scale * zoom)

    if holds_cups:
        return Block([spot(0, 0, DISPENSER)], [spot(dx, -CUP_Y, CUP, CUP_ZOOM) for dx in _spaced(3, 0, CUP_PITCH)])
    held = _held([line])
    plates = [spot(dx, -70, PLATE, SIDE_ZOOM) for dx in _spaced(3, 0, 116)]
    if line.station == "YakitoriMachineController":
        plates = [spot(0, -70, (3 * PLATE[0], PLATE[1]), SIDE_ZOOM)]
    if line.flow is Flow.ASSEMBLE:
        return Block([], plates, {i.id: spot(dx, 46, HOLDER, 0.92) for i, dx in zip(held, _spaced(len(held), 0, 116))})
    return Block([spot(62 if held else 0, 50, STATION, 0.93)], plates, {i.id: spot(-102, 42, HOLDER) for i in held})


def _lefts(widths, order):
    """The left edge of each column when they stand in `order`, evenly spaced."""
    gap = (RIGHT - LEFT - sum(widths)) / len(widths)
    return [
        LEFT + gap / 2 + sum(widths[before] + gap for before in order[: order.index(index)])
        for index in range(len(widths))
    ]


def arrange(restaurant, holds_cups, sides_after):
    """`holds_cups(line)` tells which stations are dispensers; `sides_after` main lines stand left of the side lines."""
    by_station = {}
    for line in filter(_is_main, restaurant.lines):
        by_station.setdefault(line.station_id, []).append(line)
    mains = list(by_station.values())
    sides = sorted((line for line in restaurant.lines if not _is_main(line)), key=lambda line: not holds_cups(line))
    pairs = [sides[index : index + 2] for index in range(0, len(sides), 2)]
    is_spread = len(mains) == 1 and len(pairs) == 1
    side_zoom = LONE_SIDE_ZOOM if len(sides) == 1 else 1

    widths = [SIDE_WIDTH * side_zoom] * len(pairs)
    widths += [3 * SPREAD_ROW_PITCH + 2 * SPREAD_GRID_PITCH] if is_spread else [_column_width(lines) for lines in mains]
    needs_bin_column = not is_spread and len(sides) % 2 == 0
    widths += [BIN[0]] * needs_bin_column
    order = list(range(len(pairs), len(widths)))
    order[sides_after:sides_after] = range(len(pairs))
    lefts = _lefts(widths, order)

    layout, spare = Layout(), []
    for pair, left in zip(pairs, lefts):
        x = left + widths[0] / 2
        for line, y in zip(pair, SIDE_ROWS):
            layout.blocks[line.base.id] = _side(line, holds_cups(line), x, y - 200 * (side_zoom - 1), side_zoom)
        if len(pair) == 1:
            spare += [(x - 85, -440), (x + 85, -440)]
    for lines, left in zip(mains, lefts[len(pairs) :]):
        block, corner = _spread(lines[0], left) if is_spread else (_column(lines, left), [])
        layout.blocks.update({line.base.id: block for line in lines})
        spare += [(spot.x, spot.y) for spot in corner]
    if needs_bin_column:
        spare += [(lefts[-1] + BIN[0] / 2, y) for y in (-445, -190)]
    layout.bin, *layout.free = (Spot(x, y, BIN) for x, y in spare)
    return layout
