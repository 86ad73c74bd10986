#pragma once

#include <vector>

#include "kitchen/feedback.h"
#include "kitchen/level_context.h"
#include "kitchen/views/fittings_view.h"
#include "level/kitchen_parts.h"

namespace kitchen {

/// What stations and toppings need of a plate, whatever kind it is.
class DishPlate {
public:
    virtual ~DishPlate() = default;

    /// Puts a new dish on it; false when it is full.
    virtual bool StoreCookedFood(int foodId) = 0;
    /// Adds to its dish; false when it is empty or the dish does not take that ingredient.
    virtual bool AddIngredient(int ingredientId) = 0;
    /// Null when it is empty.
    virtual level::Food* ActiveFood() const = 0;
    /// Lets go of a dish that a station has served from it. The plate still takes taps, which then do nothing.
    virtual void ForgetFood() = 0;

    bool IsShown() const { return level::ObjectOf(*this).IsActive(); }
    bool IsReady() const { return IsShown() && !ActiveFood(); }
};

using Plates = std::vector<engine::Ref<DishPlate>>;

inline constexpr int NO_PLATE = -1;

/// The index of the first plate that is shown and empty, or `NO_PLATE`.
int FirstReadyPlate(const Plates& plates);

/// Each offers to the shown plates in order, and stops at the first that accepts.
bool StoreOnFirstPlate(const Plates& plates, int foodId);
bool AddToFirstPlate(const Plates& plates, int ingredientId);

/// Offers the first dish that stands on any of the plates to the customers. False when there was none to offer.
bool OfferFirstDish(const Plates& plates);

/// Makes a dish at `spot` and gives it straight to the customer who ordered it, without a sound. False when there is no
/// such dish.
bool ServeNewDish(int foodId, engine::Object& spot);

/// Replaces `dish` with itself plus an ingredient; false when there is no dish or it does not take that.
bool MergeInto(engine::Ref<level::Food>& dish, int ingredientId);

struct PlateSetup {
    int id = 100;       ///< the machine whose level picks its picture
    int foodId = 0;     ///< the dish that it is for
    int idMachine = 0;  ///< the station that fills it
    bool isEvent = false;
    PlateView view;
};

/// Holds one finished dish until a tap, or the auto-serve booster, gives it to a customer. It takes taps from the
/// moment it holds one until it gives it away itself, so that later taps reach a station behind it; a dish that the
/// station behind it serves leaves it taking taps.
class FoodPlate : public engine::Component, public DishPlate {
public:
    explicit FoodPlate(PlateSetup setup) : id(setup.id), view(std::move(setup.view)) {}

    bool StoreCookedFood(int foodId) override;
    bool AddIngredient(int ingredientId) override;
    level::Food* ActiveFood() const override;
    void ForgetFood() override;

    /// The tap: serves the dish, or on a double tap throws it away.
    virtual void ServeFood();
    void OnSelect() { ServeFood(); }

protected:
    void OnStart() override;
    void OnUpdate() override;
    virtual void SetTappable(bool tappable) { view.tapArea->SetEnabled(tappable); }

    const int id;
    const PlateView view;

private:
    void OnCreate() override;
    void Empty();

    engine::Ref<level::Food> activeFood;
};

/// The ordinary plate, which hints and upgrade sparkles know of.
class ServePlateController : public FoodPlate, public level::Plate {
public:
    explicit ServePlateController(const PlateSetup& setup) : FoodPlate(setup), idFood(setup.foodId) {}

    bool StoreCookedFood(int foodId) override;
    /// Hops, to say that it needs a dish first.
    void Pulse() { HintJump(*this, originPosition); }

    int MachineId() const override { return id; }
    int FoodId() const override { return idFood; }
    level::Food* ActiveFood() const override { return FoodPlate::ActiveFood(); }

protected:
    void OnStart() override;

private:
    int idFood;
    RestingPlace originPosition;
};

/// A cup stand whose picture never changes with upgrades.
class OrangePlate : public ServePlateController {
public:
    using ServePlateController::ServePlateController;

private:
    void OnStart() override;
};

/// Holds one skewer for each upgrade level of its grill, and is there only once the skewers are unlocked.
class YakitoriServePlateController : public ServePlateController {
public:
    static constexpr int POSITIONS = 2 * MAX_UPGRADE_LEVEL - 1;

    explicit YakitoriServePlateController(const PlateSetup& setup)
        : ServePlateController(setup), foodId(setup.foodId), idMachine(setup.idMachine), upgrades(setup.isEvent) {}

    /// Fills every empty slot; false when there was none.
    bool StoreCookedFood(int dishId) override;
    void ServeFood() override;
    int SkewerCount() const;

private:
    void OnStart() override;
    void OnUpdate() override;
    void SetTappable(bool) override {}

    int foodId;
    int idMachine;
    Upgrades upgrades;
    std::array<engine::Ref<level::Food>, MAX_UPGRADE_LEVEL> YakiFoods;
};

/// Takes taps even while it is empty.
class CocktailPlateController : public FoodPlate {
public:
    using FoodPlate::FoodPlate;

private:
    void SetTappable(bool) override {}
};

class JuicePlateController : public FoodPlate {
public:
    using FoodPlate::FoodPlate;
};

/// Only a place for a glass: it draws no plate.
class SodaPlateController : public FoodPlate {
public:
    using FoodPlate::FoodPlate;

private:
    void OnStart() override;
};

class KingCrabPlateController : public FoodPlate {
public:
    using FoodPlate::FoodPlate;
};

}  // namespace kitchen
