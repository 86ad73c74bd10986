"""Derives every picture that a kitchen needs from a restaurant's design."""

import re

from draw import group

from recipes import Flow

from .design import Finish, from_level
from .foods import burned, twinkle, uncooked
from .layout import DISPENSER, HOLDER, PLATE, STATION, arrange
from .tableware import coaster, plate, serving_board, skewer_platter, tray

DISH = (140, 140)
UPGRADE = (180, 180)


def slug(ingredient):
    return re.sub(r"\W+", "_", ingredient.name.lower())


class Kitchen:
    """A design applied to its menu: the layout, and each thing's picture at an upgrade level before it is zoomed."""

    def __init__(self, design, restaurant):
        self.design, self.restaurant = design, restaurant
        wanted = {slug(ingredient) for ingredient in restaurant.ingredients}
        if wanted != set(design.foods):
            raise SystemExit(f"{restaurant.name}: foods must be exactly {sorted(wanted)}")
        self.layout = arrange(restaurant, self.holds_cups, design.sides_after)

    def food(self, ingredient):
        return self.design.foods[slug(ingredient)]

    def block(self, line):
        return self.layout.blocks[line.base.id]

    def finish(self, level):
        return Finish(level, self.design.theme.accent)

    def has_station(self, line):
        return line.flow is not Flow.ASSEMBLE

    def holds_cups(self, line):
        return self.has_station(line) and self.appliance(line, 1).holds_cups

    def owner(self, line):
        """The first of the lines that share this one's stations."""
        return next(other for other in self.restaurant.lines if other.station_id == line.station_id)

    def appliance(self, line, level):
        return self.food(self.owner(line).core[-1]).appliance(self.finish(level))

    def layer(self, ingredient, level):
        is_base = any(line.base is ingredient for line in self.restaurant.lines)
        return group(
            self.food(ingredient).layer(level), is_base and from_level(level, 3, twinkle(-52, -30), twinkle(54, 30, 7))
        )

    def dish(self, ingredients, level):
        top = self.food(ingredients[0]).top
        return group([self.layer(ingredient, level) for ingredient in ingredients], top and top(level))

    def cooked(self, ingredient, level):
        food = self.food(ingredient)
        return food.cooked or group(food.layer(level), food.top and food.top(level))

    def raw(self, ingredient, level):
        return self.food(ingredient).raw or uncooked(self.cooked(ingredient, level))

    def holder(self, ingredient, level):
        holder = self.food(ingredient).holder or tray(self.raw(ingredient, level).scale(0.46))
        return holder(self.finish(level))

    def plate(self, line, level):
        """None for cups that stand on their dispenser."""
        if line.station == "YakitoriMachineController":
            return skewer_platter()(self.finish(level))
        if self.holds_cups(line):
            return None
        default = coaster() if self.has_station(line) and self.appliance(line, level).stream else plate()
        return (self.food(line.base).plate or default)(self.finish(level))

    def station(self, line, level, food=None):
        appliance = self.appliance(line, level)
        return group(appliance.back, food and food.scale(appliance.food_scale).at(*appliance.food_at), appliance.front)

    def sheets(self, level):
        """(name without its level, sheet size, zoom, picture) of everything in the kitchen's folder."""
        for line in self.restaurant.lines:
            yield from self._dish_sheets(line, level)
            if self.has_station(line):
                yield from self._station_sheets(line, level)

    def _dish_sheets(self, line, level):
        block, base = self.block(line), slug(line.base)
        # A pizza goes into its oven at the size it has on the plate.
        zoom = 0.95 * block.stations[0].zoom if line.flow is Flow.PIZZA else block.dish_zoom
        for ingredient in line.core + line.toppings:
            yield slug(ingredient), DISH, zoom, self.layer(ingredient, level)
            if line.flow is Flow.PIZZA:
                yield f"{slug(ingredient)}_raw", DISH, zoom, self.raw(ingredient, level)
            if ingredient.id in block.holders:
                yield f"{slug(ingredient)}_holder", HOLDER, block.holders[ingredient.id].zoom, self.holder(
                    ingredient, level
                )
        if self.food(line.base).top:
            yield f"{base}_top", DISH, zoom, self.food(line.base).top(level)
        if block.plates and self.plate(line, level):
            yield f"{base}_plate", block.plates[0].sheet, block.plates[0].zoom, self.plate(line, level)
        if "PlateSpriteController" in line.wiring.get("extras", ()):
            yield f"{base}_board", (PLATE[0], 3 * STATION[1]), 1, serving_board()(self.finish(level))

    def _station_sheets(self, line, level):
        spot, appliance, cooked = self.block(line).stations[0], self.appliance(line, level), line.core[-1]
        name, food_zoom = slug(cooked), spot.zoom * appliance.food_scale
        if self.owner(line) is line:
            yield f"{name}_station", spot.sheet, spot.zoom, appliance.back
            if appliance.front:
                yield f"{name}_front", spot.sheet, spot.zoom, appliance.front
        if not appliance.stream and line.flow is not Flow.PIZZA:
            yield f"{name}_raw", DISH, food_zoom, self.raw(cooked, level)
            yield f"{name}_cooked", DISH, food_zoom, self.cooked(cooked, level)
            if line.burns:
                yield f"{name}_burned", DISH, food_zoom, burned(self.cooked(cooked, level))

    def upgrade_pictures(self, level):
        """What the upgrade tabs show, by machine or ingredient id."""
        pictures = {}
        for line in reversed(self.restaurant.lines):
            pictures[line.base.id] = self.dish([line.base], level).scale(1.22)
            pictures.update({i.id: self.holder(i, level).scale(1.4) for i in line.core[1:] + line.toppings})
            if line.plate_id != line.station_id:
                heights = [
                    (index - (line.plate_counts[level - 1] - 1) / 2) * -16 - 24
                    for index in range(line.plate_counts[level - 1])
                ]
                pictures[line.plate_id] = group(self.plate(line, level).at(0, y) for y in heights).scale(1.12)
            if self.has_station(line):
                pictures[line.station_id] = self._station_at_work(line, level)
        return pictures

    def _station_at_work(self, line, level):
        appliance = self.appliance(line, level)
        if appliance.holds_cups:
            spot = self.block(line).stations[0]
            cups = [
                self.layer(line.base, level)
                .scale(cup.zoom / spot.zoom)
                .at((cup.x - spot.x) / spot.zoom, (spot.y - cup.y) / spot.zoom)
                for cup in self.block(line).plates[:level]
            ]
            return group(appliance.back, cups).scale(UPGRADE[0] / DISPENSER[0])
        return self.station(line, level, None if appliance.stream else self.cooked(line.core[-1], level)).scale(
            UPGRADE[0] / STATION[0]
        )
