"""Levels, worked out from a model of the player and the kitchen.

A try asks for a number of taps a second. Dishes are added to its wave until they take that many taps, or until the
stations that a thrifty player owns by then could not cook more. The target is a share of what the wave is worth.
"""

import math
import random
from collections import Counter
from dataclasses import dataclass

from recipes import Flow

GOLD, HEARTS, DISHES = 1, 2, 3
SECONDS, CUSTOMERS = 1, 2
NO_CONDITION, NO_BURNING, NO_THROWING, NO_LEAVERS = 0, 1, 2, 3

# The numbers to tune. Triples are for the first, second and third try.
EXTRA_PACE = (0.0, 0.18, 0.4)  # taps a second on top of the restaurant's pace
INTERVAL = (6, 5, 5)  # seconds between customers, if the kitchen can keep up
PATIENCE = (36, 32, 27)
NO_LEAVERS_GRACE = 3  # more patience where a single lost customer loses the level
WALKING_SPEED = (4.0, 4.4, 4.8)
TARGET_SHARE = {GOLD: (0.75, 0.82, 0.9), HEARTS: (0.5, 0.58, 0.66), DISHES: (0.75, 0.8, 0.86)}
LINE_LOAD = (0.62, 0.7, 0.78)  # the share of the time that any one line may be busy
HANDLING_SECONDS = 1.2  # a station stands still this long between two dishes
CLOSING_SECONDS = 8  # left on the clock when the last customer sits down
GOLD_SPENT = 0.5  # the share of their winnings that the player is trusted to spend on upgrades
WAVE_LENGTH = (7, 15)  # customers of a first try, at the first and at the last level
EXTRA_CUSTOMERS = (0, 2, 4)
OPENING_WAVES = {1: 4, 2: 5, 3: 6, 4: 6}  # the game's very first levels are short
FIRST_CONDITION_LEVEL = 4
FIRST_CONDITION_LEVEL_OF_GAME = 7

MAX_DISHES_EACH = 3
NEW_DISH_WEIGHT = 3
GOALS = (
    (DISHES, CUSTOMERS),
    (GOLD, CUSTOMERS),
    (GOLD, SECONDS),
    (HEARTS, CUSTOMERS),
    (DISHES, SECONDS),
    (GOLD, CUSTOMERS),
    (HEARTS, SECONDS),
)
CONDITIONS = (NO_CONDITION, NO_BURNING, NO_CONDITION, NO_CONDITION, NO_LEAVERS, NO_CONDITION, NO_THROWING, NO_CONDITION)
GOLD_PER_POINT = {GOLD: 1, HEARTS: 10, DISHES: 5}


def upgrade_path(restaurant):
    """The recommended upgrades as (machine or ingredient, level): room to cook before dearer food."""

    def turn(step):
        item, level = step
        delay = {2: 0, 3: 0.45}[level] + (0 if item in restaurant.machines else 0.2)
        return item.unlock + delay * restaurant.levels

    return sorted(
        ((item, level) for level in (2, 3) for item in restaurant.machines + restaurant.ingredients), key=turn
    )


class Kitchen:
    """The upgrades of a player who arrives with no gold and follows the recommended path."""

    def __init__(self, restaurant):
        self.restaurant = restaurant
        self._machines = {machine.id: machine for machine in restaurant.machines}
        self._levels = Counter()
        self._wishes = [] if restaurant.is_event else upgrade_path(restaurant)
        self._gold = 0

    def collect(self, gold, won_level):
        self._gold += gold * GOLD_SPENT
        for item, level in [wish for wish in self._wishes if wish[0].unlock <= won_level]:
            price = self.restaurant.prices(item)[level - 2]
            if price > self._gold:
                break
            self._gold -= price
            self._levels[item.id] += 1
            self._wishes.remove((item, level))

    def worth(self, dish):
        return sum(ingredient.golds[self._levels[ingredient.id]] for ingredient in dish.ingredients)

    def seconds_per_dish(self, line):
        if line.flow is Flow.ASSEMBLE:
            return 2 * HANDLING_SECONDS
        station, level = self._machines[line.station_id], self._levels[line.station_id]
        # A dish that is served straight from its station blocks it until somebody wants it.
        handling = HANDLING_SECONDS * (3 if line.flow is Flow.DIRECT else 1)
        # Cooking ahead of the orders is a gamble, so further places count for less than the first.
        return (station.work_times[level] + handling) / (1 + 0.6 * (station.counts[level] - 1))


@dataclass
class Try:
    objective_type: int
    objective: int
    limit_type: int
    limit: int
    condition: int
    interval: int
    orders: list


def _between(ends, progress):
    return ends[0] + (ends[1] - ends[0]) * progress


def _weights(dishes, level):
    """A line is ordered about as often as any other, however many dishes it has; what is new is ordered most."""
    per_line = Counter(dish.line.base.id for dish in dishes)
    return [
        (NEW_DISH_WEIGHT if dish.debut == level else 1) * (1 + dish.taps / 3) / per_line[dish.line.base.id]
        for dish in dishes
    ]


def _pick_dishes(kitchen, level, customers, taps, busy_seconds, rng):
    """Dishes that take about `taps` taps and keep no line busy for longer than `busy_seconds`."""
    on_menu = [dish for dish in kitchen.restaurant.dishes if dish.debut <= level]
    newcomers = [dish for dish in on_menu if dish.debut == level][:2]
    picked, load = [], Counter()

    def load_with(dish):
        return load[dish.line.station_id] + kitchen.seconds_per_dish(dish.line)

    while len(picked) < customers * MAX_DISHES_EACH:
        if len(picked) >= customers and sum(dish.taps for dish in picked) >= taps:
            break
        possible = [dish for dish in on_menu if load_with(dish) <= busy_seconds]
        if not possible:
            break
        dish = newcomers.pop(0) if newcomers else rng.choices(possible, _weights(possible, level))[0]
        load[dish.line.station_id] = load_with(dish)
        picked.append(dish)
    return picked


def _deal(dishes, customers, rng):
    """One dish each, the rest at random; the first customer never has more than two."""
    dishes = rng.sample(dishes, len(dishes))
    orders = [[dishes.pop()] for _ in range(customers)]
    for dish in dishes:
        with_room = [order for order in orders if len(order) < MAX_DISHES_EACH]
        rng.choice([order for order in with_room if order is not orders[0] or len(order) < 2] or with_room).append(dish)
    return orders


def _goal(restaurant, level, attempt):
    if attempt == 0 and level in restaurant.tutorials:
        return (DISHES if level % 2 else GOLD), CUSTOMERS
    return GOALS[(level - 1 + 2 * attempt + 3 * (restaurant.id - 1)) % len(GOALS)]


def _condition(restaurant, level, attempt, dishes):
    first = FIRST_CONDITION_LEVEL_OF_GAME if restaurant.id == 1 else FIRST_CONDITION_LEVEL
    if level < first or (attempt == 0 and level in restaurant.tutorials):
        return NO_CONDITION
    condition = CONDITIONS[(level + 3 * attempt + restaurant.id + 1) % len(CONDITIONS)]
    nothing_burns = not any(dish.line.burns for dish in dishes)
    return NO_LEAVERS if condition == NO_BURNING and nothing_burns else condition


def _plan_try(kitchen, level, attempt):
    restaurant = kitchen.restaurant
    rng = random.Random(f"{restaurant.id}_{level}_{attempt}")
    progress = (level - 1) / (restaurant.levels - 1)
    customers = round(_between(WAVE_LENGTH, progress))
    if restaurant.id == 1:
        customers = OPENING_WAVES.get(level, customers - 2)
    customers += EXTRA_CUSTOMERS[attempt]
    pace = _between(restaurant.pace, progress) + EXTRA_PACE[attempt]

    interval, dishes = INTERVAL[attempt] - 1, []
    while len(dishes) < customers:
        interval += 1
        seconds = customers * interval
        dishes = _pick_dishes(kitchen, level, customers, pace * seconds, LINE_LOAD[attempt] * seconds, rng)

    objective_type, limit_type = _goal(restaurant, level, attempt)
    most = {GOLD: sum(map(kitchen.worth, dishes)), HEARTS: customers, DISHES: len(dishes)}[objective_type]
    objective = int(most * TARGET_SHARE[objective_type][attempt])
    if objective_type == GOLD:
        objective -= objective % 5
    limit = customers if limit_type == CUSTOMERS else 5 * math.ceil((seconds + CLOSING_SECONDS) / 5)
    condition = _condition(restaurant, level, attempt, dishes)
    return Try(objective_type, objective, limit_type, limit, condition, interval, _deal(dishes, customers, rng))


def _wave_text(orders):
    return "_".join("".join(str(len(dish.ingredients)) for dish in order) for order in orders)


def _share_text(restaurant, orders):
    """Shares rounded up, so that the game's truncation deals exactly the planned dishes, whatever else is unlocked."""
    counts = Counter(dish for order in orders for dish in order)
    of_size = Counter(len(dish.ingredients) for dish in counts.elements())
    return "-".join(
        f"{dish.id}_{min(100, 100 * counts[dish] // of_size[len(dish.ingredients)] + 1)}"
        for dish in restaurant.dishes
        if counts[dish]
    )


def _stars_for_key(restaurant, level):
    if restaurant.is_event or level <= 7 or level in restaurant.tutorials:
        return 1
    if restaurant.id == 1:
        return 2 if level == 11 else 1
    return 3 if level == restaurant.levels else 2 if level % 6 == 5 else 1


def _level_record(restaurant, level, tries):
    waves = [_wave_text(t.orders) for t in tries]
    return {
        "chapter": restaurant.id,
        "id": level,
        "key": _stars_for_key(restaurant, level),
        "objectiveType": [t.objective_type for t in tries],
        "objective": [t.objective for t in tries],
        "limitType": [t.limit_type for t in tries],
        "limit": [t.limit for t in tries],
        "conditionType": [t.condition for t in tries],
        "experiences": [20 + level + 10 * attempt for attempt in range(len(tries))],
        # Only a level with six waves leaves room for the customers that its lesson places by hand.
        "waves": waves * 2 if level in restaurant.tutorials else waves,
        "foodSpawnPercents": [_share_text(restaurant, t.orders) for t in tries],
        "customerSpeed": list(WALKING_SPEED),
        "customerIntervals": [t.interval for t in tries],
        "customerWaitTime": [wait + NO_LEAVERS_GRACE * (t.condition == NO_LEAVERS) for wait, t in zip(PATIENCE, tries)],
        "gemreward": [1 if level % 5 == 0 else 0, 1, 2],
    }


def level_records(restaurant):
    kitchen = Kitchen(restaurant)
    for level in range(1, restaurant.levels + 1):
        tries = [_plan_try(kitchen, level, attempt) for attempt in range(3)]
        yield _level_record(restaurant, level, tries)
        kitchen.collect(tries[0].objective * GOLD_PER_POINT[tries[0].objective_type], level)
