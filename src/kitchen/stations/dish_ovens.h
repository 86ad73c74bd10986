#pragma once

#include "kitchen/stations/burnable_machine.h"

namespace kitchen {

/// A cooker that is given a whole dish and serves it straight to a customer. It idles until its first dish arrives.
class DishOven : public BurnableMachine, public LockableSlot {
public:
    using BurnableMachine::BurnableMachine;

    /// Takes a dish and starts cooking it; false when one is already inside.
    virtual bool StoreCookedFood(int dishId);
    /// Adds a topping to the dish inside.
    bool AddIngredient(int ingredientId);
    void TossFood() override;

    /// Null when it is empty.
    level::Food* ActiveFood() const;

protected:
    static constexpr int EMPTY = 1;

    void OnStart() override;
    void Show(Stage stage) override;
    int DishId() const override { return dishId; }
    bool IsFree() const { return IsUnlocked() && dishId == EMPTY; }

private:
    bool HandOn() override;
    void Wait() override;

    int dishId = EMPTY;
    engine::Ref<level::Food> activeFood;
};

/// Cooks either the hau dish or the chicken dish, each with a rig of its own.
class HauChickenMachineController : public DishOven {
public:
    static constexpr int HAU = 18800, CHICKEN = 18900;

    explicit HauChickenMachineController(StationSetup setup);

    /// Unlocked and empty.
    bool IsUnlock() const { return IsFree(); }
    /// On the rig of the dish inside.
    void PlayAnim(std::string_view name, bool loop);

private:
    void OnStart() override;
    void Play(Cue cue) override { PlayAnim(cue.clip, cue.loops); }
    void Rest() override { PlayAnim("idle", false); }
};

/// Bakes the pizza that a plate hands it, and shows its toppings turn from raw to cooked to burned.
class PizzaMachineController : public DishOven {
public:
    explicit PizzaMachineController(const StationSetup& setup);

    bool IsMachineReady() const { return IsFree(); }

private:
    void OnStart() override;
    void Show(Stage stage) override;

    int countMachine;  ///< its place among the ovens
};

/// One layer of a pizza. It is raw until an oven says otherwise, and raw again when its dish goes back to the pool.
class IngredientSpritePizzaController : public engine::Component {
public:
    /// The pictures are named without their level.
    IngredientSpritePizzaController(int ingredientId, std::string raw, std::string cooked)
        : ingredientId(ingredientId), sprites(std::move(raw)), spriCooked(std::move(cooked)) {}

    void IsCooking() { ShowPicture(sprites); }
    void IsCompleted() { ShowPicture(spriCooked); }
    void IsBurned() { foodSprite->tint = BURNED_TINT; }
    void IsSecondChange();
    void IsOnclickAfterDisable();

private:
    static constexpr engine::Color BURNED_TINT{227, 89, 89};

    void OnCreate() override;
    void OnEnable() override { IsCooking(); }
    void OnDisable() override;
    void ShowPicture(const std::string& picture);

    int ingredientId;
    int level = 1;
    std::string sprites, spriCooked;
    engine::Ref<engine::Image> foodSprite;
    engine::Color oriColor;
};

}  // namespace kitchen
