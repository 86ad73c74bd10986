"""The records in which a restaurant's module describes its look."""

import functools
from dataclasses import dataclass
from typing import Callable

from draw import Picture, group
from palette import CREAM, GOLD, IRON, STEEL, WOOD, darker, mix

LEVELS = (1, 2, 3)
COPPER = "#e08a4e"


@dataclass(frozen=True)
class Finish:
    """How equipment looks at an upgrade level: pale and plain, then bright enamel and chrome, then deep and gilded."""

    level: int
    accent: str

    def pick(self, plain, better, best):
        return (plain, better, best)[self.level - 1]

    @property
    def body(self):
        return self.pick(mix(self.accent, CREAM, 0.55), self.accent, darker(self.accent, 0.36))

    @property
    def trim(self):
        return self.pick("#aab6bf", "#f1f6f9", GOLD)

    @property
    def metal(self):
        """Of pots and pans."""
        return self.pick(mix(IRON, STEEL, 0.3), STEEL, COPPER)


def by_finish(draw):
    """Turns `pot(finish, broth)` into `pot(broth)`, which the kit then draws in each finish."""

    @functools.wraps(draw)
    def configured(*arguments, **options):
        return lambda finish: draw(finish, *arguments, **options)

    return configured


def from_level(level, first, *pictures):
    """The pictures, once an upgrade has reached level `first`."""
    return group(*pictures) if level >= first else group()


@dataclass(frozen=True)
class Appliance:
    """A station, 185 x 150; one that `holds_cups` is 350 x 245."""

    back: Picture
    front: Picture = None  # drawn over the food
    style: str = "fry"  # fry, grill, bake, steam, boil, chop, chill or pour
    food_at: tuple = (0, -14)
    food_scale: float = 0.72
    stream: str = None  # the colour of what it pours
    holds_cups: bool = False


@dataclass(frozen=True)
class Food:
    """The art of one ingredient.

    Its layer of a dish lies on a 140 x 140 sheet, seen from the front and a little above, and rests on the plate at
    about y = 30. `raw` and `cooked` are drawn at the same scale.
    """

    layer: Callable[[int], Picture]  # by upgrade level; a drink or a soup includes its glass or bowl
    appliance: Callable = None  # from appliances or drinks
    holder: Callable = None  # from tableware; else a tray of `raw`
    plate: Callable = None  # from tableware; else a round plate
    raw: Picture = None  # else `cooked`, paler
    cooked: Picture = None  # as it lies in the station, when that is not its layer
    top: Callable[[int], Picture] = None  # drawn over all other layers, like the top of a bun


@dataclass(frozen=True)
class Theme:
    accent: str  # of the appliances, the crockery and the emblem
    cloth: str  # of the runners under the plates
    counter: str = WOOD
    surface: str = "#fbecd0"
    pattern: str = "tiles"  # of the worktop: tiles, checks, planks or marble


@dataclass(frozen=True)
class Design:
    """A restaurant. `foods` holds every ingredient of its menu, by its name in snake_case."""

    restaurant_id: int
    theme: Theme
    foods: dict
    backdrop: Picture  # 2340 x 1080; the counter hides it below y = 25
    building: Picture  # 520 x 460, standing on y = 230
    signature: Picture  # the dish on the emblem, 140 x 140
    props: list  # five or so ornaments, 120 x 150, standing on y = 65. The first stands by the bin: no food
    sides_after: int = 0  # how many main lines stand to the left of the drinks and side dishes
