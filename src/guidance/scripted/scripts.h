#pragma once

#include "guidance/scripted/stage.h"

// The tutorials that a scene can name. The comments give the dishes that the scene's file must list.
namespace guidance {

// The first restaurant, which teaches the game itself.

/// The very first lesson: a baked dish and a drink, for one customer.
class FirstPlayTutorial : public ScriptedTutorialController {
    Script WriteScript(Stage& stage) const override;
};

/// A baked dish with a topping.
class SecondTutTutorial : public ScriptedTutorialController {
    Script WriteScript(Stage& stage) const override;
};

/// The first combo: a drink, a plain dish and the same with a topping, served in a row.
class ComboTutorialController : public ScriptedTutorialController {
    Script WriteScript(Stage& stage) const override;
};

/// The ice cream, for a customer who has ordered any dish and is running out of patience.
class IceCreamSelectTutorial : public ScriptedTutorialController {
    Script WriteScript(Stage& stage) const override;
};

/// The pudding, for two such customers with a dish each.
class PuddingTutorialController : public ScriptedTutorialController {
    Script WriteScript(Stage& stage) const override;
};

// Holder, station, plate.

/// One dish, with or without a topping.
class MachineTutorialController : public ScriptedTutorialController {
protected:
    Script WriteScript(Stage& stage) const override;
};

/// The same, after a longer look at the new kitchen.
class MachineTutorialController16 : public ScriptedTutorialController {
    Script WriteScript(Stage& stage) const override;
};

/// One dish from an oven, with or without a topping.
class ApplePieTutController : public ScriptedTutorialController {
    Script WriteScript(Stage& stage) const override;
};

/// One dish with its seasoning.
class KingCrabTutController : public ScriptedTutorialController {
    Script WriteScript(Stage& stage) const override;
};

/// One plain dish.
class FoieGrasMachineTutorialController : public ScriptedTutorialController {
    Script WriteScript(Stage& stage) const override;
};

// Stations that fill their plates by themselves.

/// One plain dish, fed from a holder.
class YakitoriTutorialController : public ScriptedTutorialController {
    Script WriteScript(Stage& stage) const override;
};

/// The same, with a moment for the cakes to reach their plates.
class CheeseCakeTutController : public ScriptedTutorialController {
    Script WriteScript(Stage& stage) const override;
};

/// One plain dish, started by a tap on its station.
class OrangeMachineTutorial : public ScriptedTutorialController {
    Script WriteScript(Stage& stage) const override;
};

/// The same, reported as the player's first ice cream.
class IceCreamTutorialController : public ScriptedTutorialController {
    Script WriteScript(Stage& stage) const override;
};

// Dishes that are put together.

/// A pizza with a topping.
class PizzaMachineTutorialController : public ScriptedTutorialController {
    Script WriteScript(Stage& stage) const override;
};

/// A bun with its add-on.
class BurgerTutorialController : public ScriptedTutorialController {
    Script WriteScript(Stage& stage) const override;
};

/// A side dish started by a tap and a main dish with a topping, for one customer.
class AsparagusMachineTutorialController : public ScriptedTutorialController {
    Script WriteScript(Stage& stage) const override;
};

// Two customers, one after the other.

/// A dish with or without a topping, then one started by a tap.
class MachineTutorialRestaurant6 : public MachineTutorialController {
    Script WriteScript(Stage& stage) const override;
};

/// A bun with its add-on, then a dish started by a tap.
class MachineTutorialRestaurant10 : public ScriptedTutorialController {
    Script WriteScript(Stage& stage) const override;
};

// Stations that serve straight to the customer.

/// One dish from a shared grill, and whatever a subclass adds to it.
class BaseMachineTutController : public ScriptedTutorialController {
    Script WriteScript(Stage& stage) const final;
    /// The whole lesson, given the steps up to the first dish's serving.
    virtual Script OnFinishTut(Stage& stage, Script firstDish) const = 0;
};

/// The grill's two dishes, for a customer each.
class HauChickenTutController : public BaseMachineTutController {
    Script OnFinishTut(Stage& stage, Script firstDish) const override;
};

}  // namespace guidance
