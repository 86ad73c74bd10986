"""Writes a restaurant's pictures and its kitchen file."""

import json
import shutil

from draw import ASSETS, save

from recipes import Flow
from restaurants import BY_ID

from .buildings import emblem
from .design import LEVELS
from .pictures import UPGRADE, Kitchen, slug
from .scenery import softened
from .worktop import worktop

SCREEN = (2340, 1080)
TUNES = ("kitchen", "kitchen_2", "kitchen_3")
CLOCK_INSET = 24
MARGIN = 24  # for handles, stalks and shadows that reach beyond the place of a thing


def _place(spot):
    return {"at": spot.at, "size": spot.size}


def _places(spots):
    return {"at": [spot.at for spot in spots], "size": spots[0].size}


def _plates(kitchen, line):
    plates = {"id": line.plate_id, **_places(kitchen.block(line).plates), "foodAt": [0, 0]}
    return {**plates, **line.wiring.get("plates", {})}


def _dispenser_record(kitchen, line):
    """The tray of bases that fills a line's plates."""
    is_automatic = line.station in ("BunMachine16", "ServePlatePizzaController")
    return {
        "name": slug(line.base),
        "class": "BunMachine16" if is_automatic else "BunMachine",
        "foodId": line.base.id,
        **_places([kitchen.block(line).holders[line.base.id]]),
        "plates": _plates(kitchen, line),
    }


def _station_record(kitchen, line):
    block, appliance, cooked = kitchen.block(line), kitchen.appliance(line, 1), line.core[-1]
    spot = block.stations[0]
    record = {
        "name": slug(cooked),
        "class": line.station,
        "id": line.station_id,
        "foodId": cooked.id,
        "style": appliance.style,
        **_places(block.stations),
        "foodAt": [round(appliance.food_at[0] * spot.zoom), round(-appliance.food_at[1] * spot.zoom)],
        "clockAt": [CLOCK_INSET - spot.size[0] // 2, spot.size[1] // 2 - CLOCK_INSET],
    }
    if appliance.stream:
        record["color"] = appliance.stream
    if cooked.id in block.holders:
        record["holder"] = _place(block.holders[cooked.id])
    if line.add_on:
        record["onto"] = [slug(line.base)]
    elif block.plates:
        record["plates"] = _plates(kitchen, line)
    for other in kitchen.restaurant.lines:
        if other is not line and kitchen.owner(other) is line:
            record["second"] = {
                "name": slug(other.base),
                "foodId": other.base.id,
                "holder": _place(block.holders[other.base.id]),
            }
    return {**record, **{key: line.wiring[key] for key in ("layout", "extras") if key in line.wiring}}


def kitchen_record(kitchen):
    restaurant, lines, toppings = kitchen.restaurant, [], []
    for line in restaurant.lines:
        if line.flow in (Flow.ADD_ON, Flow.ASSEMBLE):
            lines.append(_dispenser_record(kitchen, line))
        if kitchen.has_station(line) and kitchen.owner(line) is line:
            lines.append(_station_record(kitchen, line))
        toppings += [
            {
                "name": slug(topping),
                "id": topping.id,
                **_place(kitchen.block(line).holders[topping.id]),
                "onto": [slug(line.base)],
                **line.wiring.get("toppings", {}),
            }
            for topping in line.toppings
        ]
    return {
        "art": f"restaurants/{restaurant.id}",
        "music": "event" if restaurant.is_event else TUNES[(restaurant.id - 1) % len(TUNES)],
        "isEvent": restaurant.is_event,
        "bin": kitchen.layout.bin.at,
        "lines": lines,
        "toppings": toppings,
        "dishes": [[slug(i) for i in dish.ingredients] for dish in restaurant.dishes],
    }


def _text(record):
    """JSON with a line for each station, topping and dish."""

    def value(item):
        is_table = isinstance(item, list) and item and not isinstance(item[0], int)
        return "[\n" + ",\n".join("    " + json.dumps(row) for row in item) + "\n  ]" if is_table else json.dumps(item)

    return "{\n" + ",\n".join(f'  "{key}": {value(item)}' for key, item in record.items()) + "\n}\n"


def publish(design):
    restaurant = BY_ID[design.restaurant_id]
    kitchen, folder = Kitchen(design, restaurant), f"restaurants/{restaurant.id}"
    shutil.rmtree(ASSETS / "art" / folder, ignore_errors=True)
    save(f"{folder}/backdrop", *SCREEN, softened(design.backdrop))
    save(f"{folder}/worktop", *SCREEN, worktop(design, kitchen.layout))
    save(f"{folder}/building", 520, 460, design.building)
    save(f"{folder}/emblem", 200, 200, emblem(design.signature, design.theme.accent))
    for level in LEVELS[:1] if restaurant.is_event else LEVELS:
        for name, (width, height), zoom, picture in kitchen.sheets(level):
            # A dish's layers are fitted into the order bubble by their sheet, so only they get no margin.
            margin = 0 if name.removesuffix("_top") in design.foods else MARGIN
            save(
                f"{folder}/{name}_{level}",
                round(width * zoom) + margin,
                round(height * zoom) + margin,
                picture.scale(zoom),
            )
        if not restaurant.is_event:
            for item_id, picture in kitchen.upgrade_pictures(level).items():
                save(f"upgrades/{item_id}_{level}", *UPGRADE, picture)
    file = ASSETS / "kitchens" / f"Restaurant{restaurant.scene}.json"
    file.parent.mkdir(exist_ok=True)
    file.write_text(_text(kitchen_record(kitchen)))
