#pragma once

#include <vector>

#include "kitchen/machine.h"
#include "kitchen/plates.h"

namespace kitchen {

struct HolderSetup {
    int id = 0;  ///< the ingredient
    bool isEvent = false;
    std::vector<engine::Ref<Machine>> machines;  ///< that a holder feeds, in the order they are tried
    Plates plates;                               ///< that a topping goes on, likewise
    TrayView view;
};

/// A tray of one ingredient. It shows the ingredient at its upgrade level, or stays covered and ignores taps while
/// that is locked.
class IngredientTray : public engine::Component {
public:
    explicit IngredientTray(HolderSetup setup);

    /// The tap.
    void AddIngredient();
    void OnSelect() { AddIngredient(); }
    void ScaleIngredient() { TapPulse(*this, originScale); }
    bool IsIngredientUnlocked() const { return isIngredientUnlocked; }

protected:
    /// For a tray whose lock and level are the main restaurant's, in an event kitchen too.
    static HolderSetup FromMainRestaurant(HolderSetup setup) {
        setup.isEvent = false;
        return setup;
    }

    void OnCreate() override;
    /// What a tap does once the tray has pulsed.
    virtual void HandOut() = 0;
    void Jump() { HintJump(*this, originPosition); }

    const int id;
    const Upgrades upgrades;
    const std::vector<engine::Ref<Machine>> machines;
    const Plates plates;
    const TrayView view;

private:
    bool isIngredientUnlocked = false;
    engine::Vec2 originScale;
    RestingPlace originPosition;
};

/// Starts the first of its stations that will take its ingredient.
class IngredientHolder : public IngredientTray, public level::Holder {
public:
    using IngredientTray::IngredientTray;

    int IngredientId() const override { return id; }
    /// Hops, to say that a dish must be made first.
    void Pulse() { Jump(); }

private:
    void HandOut() override;
};

/// Starts the first crab cooker that is unlocked and free.
class IngredientKingCrabController : public IngredientTray {
public:
    /// Its lock and level are the main restaurant's, in an event kitchen too.
    explicit IngredientKingCrabController(HolderSetup setup) : IngredientTray(FromMainRestaurant(std::move(setup))) {}

private:
    void HandOut() override;
};

/// Puts its own dish into the first of the shared cookers that is unlocked and empty.
class IngredientHauChicken : public IngredientTray {
public:
    /// Its lock and level are the main restaurant's, in an event kitchen too.
    explicit IngredientHauChicken(HolderSetup setup) : IngredientTray(FromMainRestaurant(std::move(setup))) {}

private:
    void HandOut() override;
};

/// Adds itself to the first dish that takes it. When none does, it makes whatever should come first jump.
class ToppingIngredient : public IngredientTray, public level::Topping {
public:
    using IngredientTray::IngredientTray;

    int IngredientId() const override { return id; }
    /// `baseHolder` makes the dish that it goes on, and may be null.
    void SetHints(std::vector<engine::Ref<ToppingIngredient>> earlierToppings,
                  engine::Ref<IngredientHolder> baseHolder);
    void CookingWarning() { Jump(); }

private:
    void HandOut() override;
    void PointAtMissingBase();

    std::vector<engine::Ref<ToppingIngredient>> priorityIngredient;
    engine::Ref<IngredientHolder> ingredientHolders;
};

/// A topping that gives no hints.
class ToppingIngredientPizza : public IngredientTray {
public:
    /// Its lock and level are the main restaurant's, in an event kitchen too.
    explicit ToppingIngredientPizza(HolderSetup setup) : IngredientTray(FromMainRestaurant(std::move(setup))) {}

private:
    void HandOut() override { AddToFirstPlate(plates, id); }
};

/// A topping that gives no hints, and is absent altogether while it is locked.
class AsparagusIngredientPlate : public IngredientTray {
public:
    using IngredientTray::IngredientTray;

private:
    void OnCreate() override;
    void HandOut() override { AddToFirstPlate(plates, id); }
};

/// Marks the cheesecake's holder; it does nothing.
class CheeseIngredientHolder : public engine::Component {};

}  // namespace kitchen
