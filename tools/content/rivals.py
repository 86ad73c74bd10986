#!/usr/bin/env python3
"""Writes the SuperChef ranking as a run begins: a hundred made-up rivals over the player, and the place of each row."""

import json
from pathlib import Path

CONFIG = Path(__file__).resolve().parents[2] / "assets" / "config"
ROW_PITCH = 120
LEADER_POINTS = 220

FLAVOURS = ("Zesty", "Salty", "Minty", "Toasty", "Spicy", "Jolly", "Nutty", "Sunny", "Crispy", "Sweet")
NAMES = ("Pia", "Otto", "Mina", "Remo", "Juno", "Kofi", "Lulu", "Ivo", "Nala", "Theo", "Suki", "Dov", "Edda")
AVATARS = (1, 2, 3, 40, 60, 70)  # 50 is the player's own face


def rival(rank, count):
    name = f"{FLAVOURS[rank * 3 % len(FLAVOURS)]} {NAMES[rank * 5 % len(NAMES)]}"
    points = 1 + round(LEADER_POINTS * (1 - rank / count) ** 2.2)
    return {"rank": rank, "point": points, "ava": AVATARS[rank * 5 % len(AVATARS)], "nameUserFake": name}


def write(name, key, rows):
    lines = ",\n  ".join(json.dumps(row) for row in rows)
    (CONFIG / f"{name}.json").write_text(f'{{"{key}": [\n  {lines}\n]}}\n')


def main(count=100):
    rows = [rival(rank, count) for rank in range(count)] + [{"rank": count, "point": 0, "ava": 50, "nameUserFake": "You"}]
    write("SuperCheftData", "superChefNameData", rows)
    places = [{"pos": {"x": 0, "y": -ROW_PITCH // 2 - ROW_PITCH * rank, "z": 0}} for rank in range(len(rows))]
    write("SuperCheftDataPos", "superChefNameData3", places)


if __name__ == "__main__":
    main()
