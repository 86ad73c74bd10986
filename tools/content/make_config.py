#!/usr/bin/env python3
"""Writes the restaurant and level texts under assets/config, and the restaurants' names."""

import json
from pathlib import Path

from levels import level_records, upgrade_path
from restaurants import RESTAURANTS

ASSETS = Path(__file__).resolve().parents[2] / "assets"
EVENT_STAGE_LENGTH = 5
FIRST_SEGMENTS = [2, 7]
UPGRADE_EXPERIENCE = [0, 10, 25]


def restaurant_record(restaurant):
    earlier = [] if restaurant.is_event else [other for other in RESTAURANTS if other.id < restaurant.id]
    stages = list(range(EVENT_STAGE_LENGTH, restaurant.levels + 1, EVENT_STAGE_LENGTH))

    def upgrades(item):
        return {"upgradePrices": [0, *restaurant.prices(item)], "rewardExps": UPGRADE_EXPERIENCE}

    return {
        "id": restaurant.id,
        "restaurantName": restaurant.name,
        "sceneName": f"Restaurant{restaurant.scene}",
        "keyRequired": sum(other.levels for other in earlier),
        "shopUpgradeProgress": "-".join(f"{item.id}_{level}" for item, level in upgrade_path(restaurant)),
        "levelProgressLock": stages if restaurant.is_event else [*FIRST_SEGMENTS, restaurant.levels],
        "ingredients": [
            {"id": i.id, "ingredientName": i.name, "level": 1, "unlock": i.unlock, "golds": i.golds, **upgrades(i)}
            for i in restaurant.ingredients
        ],
        "machines": [
            {
                "id": m.id,
                "machineName": m.name,
                "level": 1,
                "unlock": m.unlock,
                "machineCounts": m.counts,
                "workTimes": m.work_times,
                **upgrades(m),
            }
            for m in restaurant.machines
        ],
    }


def names(restaurant):
    return {
        f"res_name_{restaurant.id}": restaurant.name,
        **{f"ingredient_name_{ingredient.id}": ingredient.name for ingredient in restaurant.ingredients},
        **{f"machine_name_{machine.id}": machine.name for machine in restaurant.machines},
    }


def write(path, record):
    """One key to a line, and one line for each record of a list."""

    def text(value):
        if isinstance(value, list) and isinstance(value[0], dict):
            return "[\n" + ",\n".join("    " + json.dumps(item) for item in value) + "\n  ]"
        return json.dumps(value)

    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text("{\n" + ",\n".join(f'  "{key}": {text(value)}' for key, value in record.items()) + "\n}\n")


def main():
    texts = {}
    for restaurant in RESTAURANTS:
        folder = ASSETS / ("config/Events" if restaurant.is_event else "config")
        write(folder / f"RestaurantsData/res_config_{restaurant.id}.json", restaurant_record(restaurant))
        for level in level_records(restaurant):
            write(folder / f"LevelsData/level_{restaurant.id}_{level['id']}.json", level)
        texts.update(names(restaurant))
    write(ASSETS / "text/EN/restaurants.json", texts)


if __name__ == "__main__":
    main()
