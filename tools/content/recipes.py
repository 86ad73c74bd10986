"""What a menu is made of, and the ids, prices and dishes that follow from it."""

import itertools
from dataclasses import dataclass, field
from enum import Enum
from functools import cached_property


class Flow(Enum):
    """How a line turns taps into a dish."""

    COOK = "holder, station, plate"
    ADD_ON = "a base from a dispenser; holder, station, and the cooked item joins the base"
    ASSEMBLE = "a dispenser keeps the plates filled; only toppings are left to add"
    PIZZA = "toppings on a base, plate into an oven, oven to the customer"
    DIRECT = "holder, station, and from there straight to the customer"
    FED_BATCH = "holder; the station fills its plates by itself"
    TAP_BATCH = "a tap on the station; it fills its plates by itself"
    AUTO = "the station refills by itself"


_STATIONS_BY_FLOW = {
    Flow.COOK: "ApplePieMachineController BreadMachine CakeMachine CrabMachineLevelController CroissantMachine "
    "LobsterMachine SashimiMachineController StewchickenMachine WaffleMachine WhippedCreamMachine",
    Flow.ADD_ON: "GrillPorkMachine SausageMachine SausageMachineLevel ServePlatePizzaController",
    Flow.ASSEMBLE: "BunMachine16",
    Flow.PIZZA: "PizzaMachineController",
    Flow.DIRECT: "HauChickenMachineController PizzaMachine",
    Flow.FED_BATCH: "CheeseMachineController MisoMachineController TakoyakiMachineController YakitoriMachineController",
    Flow.TAP_BATCH: "CurryMachine FrenchFriedMachine IceCreamMachine OvenMachineController",
    Flow.AUTO: "CocktailMachineController GreenTeaMachine JuiceMachineController KachangMachine KouchaMachineController "
    "PizzaCocktailMachineController SodaMachineController SoupMachine WaterMachine WineMachine",
}
FLOWS = {station: flow for flow, stations in _STATIONS_BY_FLOW.items() for station in stations.split()}

# Taps from nothing to a served dish without toppings.
TAPS = {
    Flow.COOK: 3,
    Flow.ADD_ON: 4,
    Flow.ASSEMBLE: 1,
    Flow.PIZZA: 2,
    Flow.DIRECT: 2,
    Flow.FED_BATCH: 2,
    Flow.TAP_BATCH: 2,
    Flow.AUTO: 1,
}
OWN_PLATE_MACHINE = (Flow.COOK, Flow.ADD_ON, Flow.ASSEMBLE, Flow.PIZZA)
BURNING = (Flow.COOK, Flow.ADD_ON, Flow.PIZZA, Flow.DIRECT)
FIRST_EVENT_ID = 51

# Gold for the upgrades to levels 2 and 3, before the restaurant's own price factor.
STATION_PRICES = (120, 480)
PLATE_PRICES = (90, 360)
PRICES_PER_GOLD = (24, 64)
GOLD_GROWTH = (1.0, 1.25, 1.5)
WORK_TIME_GAIN = (1.0, 0.85, 0.7)


@dataclass
class Ingredient:
    id: int
    name: str
    gold: int
    unlock: int = 1

    @property
    def golds(self):
        """Its worth at each upgrade level; every upgrade adds at least one coin."""
        return [max(round(self.gold * growth), self.gold + step) for step, growth in enumerate(GOLD_GROWTH)]

    @property
    def prices(self):
        return [self.gold * price for price in PRICES_PER_GOLD]


@dataclass
class Machine:
    id: int
    name: str
    unlock: int
    counts: tuple
    work_times: tuple
    prices: tuple


@dataclass
class Line:
    """One family of dishes: a base, the station that makes it and what may go on top."""

    base: Ingredient
    station: str
    station_name: str
    work: float
    toppings: list = field(default_factory=list)
    add_on: Ingredient = None
    plate_name: str = None
    plate_counts: tuple = (1, 2, 3)
    machine_id: int = None  # when it is not a tenth of the base's id
    debut: int = None  # the first level that orders it, when that is later than its unlock
    wiring: dict = field(default_factory=dict)  # for the kitchen file: layout, extras, and keys for plates or toppings

    def __post_init__(self):
        self.flow = FLOWS[self.station]
        first_id = self.machine_id or self.base.id // 10
        self.station_id = first_id + 2 if self.add_on else first_id
        self.plate_id = first_id + 5 if self.flow in OWN_PLATE_MACHINE else first_id
        self.debut = self.debut or self.base.unlock

    @property
    def core(self):
        """The ingredients of its plainest dish that can be ordered."""
        return [self.base, self.add_on] if self.add_on else [self.base]

    @property
    def burns(self):
        return self.flow in BURNING and self.station != "SashimiMachineController"

    @property
    def dishes(self):
        """Every dish that can be ordered, plainest first."""
        sets = (s for size in range(len(self.toppings) + 1) for s in itertools.combinations(self.toppings, size))
        return [Dish(self, (*self.core, *toppings)) for toppings in sets]


@dataclass(eq=False)
class Dish:
    line: Line
    ingredients: tuple

    @property
    def id(self):
        return sum(ingredient.id for ingredient in self.ingredients)

    @property
    def debut(self):
        return max(self.line.debut, *(ingredient.unlock for ingredient in self.ingredients))

    @property
    def taps(self):
        return TAPS[self.line.flow] + len(self.ingredients) - len(self.line.core)


@dataclass
class Restaurant:
    id: int
    name: str
    theme: str
    scene: int
    levels: int
    tutorials: tuple  # the levels that open with a scripted lesson
    pace: tuple  # taps a second that a first try asks for, at the first and at the last level
    price: float  # factor on every upgrade price
    lines: list

    @property
    def is_event(self):
        return self.id >= FIRST_EVENT_ID

    @cached_property
    def dishes(self):
        """The order icons, in the order the kitchen lists them."""
        return [dish for line in self.lines for dish in line.dishes]

    @cached_property
    def ingredients(self):
        return [ingredient for line in self.lines for ingredient in line.core + line.toppings]

    @cached_property
    def machines(self):
        by_id = {}
        for line in self.lines:
            for machine in self._machines_of(line):
                by_id.setdefault(machine.id, machine)
        return list(by_id.values())

    def prices(self, upgradable):
        """What its upgrades to levels 2 and 3 cost here."""
        return [5 * round(price * self.price / 5) for price in upgradable.prices]

    def _machines_of(self, line):
        unlock = line.base.unlock
        # An event kitchen is never upgraded, so it starts with everything that works at level 1.
        complete = self.is_event and line.burns
        if line.flow is not Flow.ASSEMBLE:
            counts = (3, 3, 3) if complete else (1, 2, 3)
            times = tuple(round(line.work * gain * 2) / 2 for gain in WORK_TIME_GAIN)
            yield Machine(line.station_id, line.station_name, unlock, counts, times, STATION_PRICES)
        if line.flow in OWN_PLATE_MACHINE:
            name = line.plate_name or f"{line.base.name} Plate"
            yield Machine(
                line.plate_id, name, unlock, (3, 3, 3) if complete else line.plate_counts, (0, 0, 0), PLATE_PRICES
            )
