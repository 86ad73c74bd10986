#!/usr/bin/env python3
"""Shows a restaurant without building the game: its kitchen at upgrade levels 1 and 3, its dishes and its building."""

import argparse
import importlib
import tempfile
from pathlib import Path

from draw import flat, group, rect, svg
from kitchen_kit.buildings import emblem
from kitchen_kit.foods import burned
from kitchen_kit.layout import DISH_ON_PLATE
from kitchen_kit.pictures import Kitchen
from kitchen_kit.scenery import softened
from kitchen_kit.worktop import worktop
from palette import GREY, WHITE
from restaurants import BY_ID
from sheet import rasterise

WIDTH, SCENE_HEIGHT, STRIP_HEIGHT = 1920, 1080, 480


def placed(picture, spot):
    return picture and picture.scale(spot.zoom).at(spot.x, -spot.y)


def line_at_work(kitchen, line, level):
    """Level 3 shows the food raw, done and burned."""
    block, cooked = kitchen.block(line), line.core[-1]
    pictures = [
        placed(kitchen.holder(i, level), block.holders[i.id])
        for i in line.core + line.toppings
        if i.id in block.holders
    ]
    if block.stations:
        done = kitchen.cooked(cooked, level)
        states = [done, kitchen.raw(cooked, level), burned(done)][:level]
        pours = kitchen.appliance(line, level).stream
        pictures += [
            placed(kitchen.station(line, level, None if pours else food), spot)
            for spot, food in zip(block.stations, states)
        ]
    for index, spot in enumerate(block.plates[: line.plate_counts[level - 1]]):
        dish = line.dishes[-1 - index % len(line.dishes)]
        pictures.append(
            placed(group(kitchen.plate(line, level), kitchen.dish(dish.ingredients, level).scale(DISH_ON_PLATE)), spot)
        )
    return pictures


def scene(kitchen, level):
    bin_spot = kitchen.layout.bin
    return group(
        softened(kitchen.design.backdrop),
        worktop(kitchen.design, kitchen.layout),
        rect(bin_spot.x, -bin_spot.y, 100, 120, GREY),
        [line_at_work(kitchen, line, level) for line in kitchen.restaurant.lines],
    )


def strip(kitchen):
    """Every order at the size of a bubble, then the fullest dishes at level 2."""
    design, restaurant = kitchen.design, kitchen.restaurant
    dishes = [kitchen.dish(dish.ingredients, 1) for dish in restaurant.dishes]
    dishes += [kitchen.dish(line.dishes[-1].ingredients, 2) for line in restaurant.lines]
    return group(
        rect(0, 0, WIDTH, STRIP_HEIGHT, flat(WHITE), 0, outline=0),
        design.building.at(-690, 0),
        emblem(design.signature, design.theme.accent).at(-320, 0),
        [dish.scale(0.88).at(-130 + 145 * (index % 8), -150 + 150 * (index // 8)) for index, dish in enumerate(dishes)],
    )


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("module", help="a module in kitchens/, such as sunrise_cafe")
    parser.add_argument("output", help="the PNG file to write")
    options = parser.parse_args()
    design = importlib.import_module(f"kitchens.{options.module}").DESIGN
    kitchen = Kitchen(design, BY_ID[design.restaurant_id])

    height = 2 * SCENE_HEIGHT + STRIP_HEIGHT
    top = (SCENE_HEIGHT - height) / 2
    page = [
        scene(kitchen, 3).at(0, top + SCENE_HEIGHT),
        scene(kitchen, 1).at(0, top),
        strip(kitchen).at(0, (height - STRIP_HEIGHT) / 2),
    ]
    with tempfile.TemporaryDirectory() as scratch:
        source = Path(scratch, "preview.svg")
        source.write_text(svg(WIDTH, height, page))
        rasterise(source, Path(options.output), 1980)


if __name__ == "__main__":
    main()
