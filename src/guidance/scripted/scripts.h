#pragma once

#include "guidance/scripted/stage.h"

/// The scripts that a tutorial scene can name. Each places its customers and lists its steps; the comments give the
/// dishes that the scene's file must list.
namespace guidance {

// The first restaurant, which teaches the game itself.

/// A baked dish and a drink, for one customer.
Script FirstPlayTutorial(Stage& stage);
/// A baked dish with a topping.
Script SecondTutTutorial(Stage& stage);
/// A drink, a plain dish and the same with a topping, served in a row.
Script ComboTutorialController(Stage& stage);
/// Any dish, for a customer who is running out of patience.
Script IceCreamSelectTutorial(Stage& stage);
/// Any two dishes, for two such customers.
Script PuddingTutorialController(Stage& stage);

// Holder, station, plate.

/// One dish, with or without a topping.
Script MachineTutorialController(Stage& stage);
Script MachineTutorialController16(Stage& stage);
Script ApplePieTutController(Stage& stage);
/// One dish with its seasoning.
Script KingCrabTutController(Stage& stage);
/// One plain dish.
Script FoieGrasMachineTutorialController(Stage& stage);

// Stations that fill their plates by themselves: one plain dish, fed from a holder or started by a tap.

Script YakitoriTutorialController(Stage& stage);
Script CheeseCakeTutController(Stage& stage);
Script OrangeMachineTutorial(Stage& stage);
Script IceCreamTutorialController(Stage& stage);

// Dishes that are put together.

/// A pizza with a topping.
Script PizzaMachineTutorialController(Stage& stage);
/// A bun with its add-on.
Script BurgerTutorialController(Stage& stage);
/// A side dish started by a tap and a main dish with a topping, for one customer.
Script AsparagusMachineTutorialController(Stage& stage);

// Two customers, one after the other.

/// The two dishes of a shared grill.
Script HauChickenTutController(Stage& stage);
/// A dish with or without a topping, then one started by a tap.
Script MachineTutorialRestaurant6(Stage& stage);
/// A bun with its add-on, then a dish started by a tap.
Script MachineTutorialRestaurant10(Stage& stage);

}  // namespace guidance
