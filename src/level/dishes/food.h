#pragma once

#include <optional>
#include <string>

#include "engine/rig.h"
#include "level/dishes/dish_catalog.h"

namespace level {

/// A dish that stands on a plate or in a station. It takes no taps itself: its holder calls `OnClick`.
class Food : public engine::Component {
public:
    explicit Food(FoodBase foodBase) : foodBase(std::move(foodBase)) {}

    int FoodId() const { return foodBase.foodId; }
    const std::vector<int>& IngredientIds() const { return foodBase.ingredientIds; }
    /// The gold that a customer pays for it.
    int GetFoodValue(bool isEvent) const;

    /// The dish with one more ingredient, which takes this one's place; null when there is no such dish.
    virtual Food* MergeFood(int ingredientId) = 0;
    /// True when the dish is gone and its holder must forget it.
    virtual bool OnClick() = 0;
    /// Hides it and returns it to the pool.
    void DisposeFood();
    /// "FoodAppear" or "Idle", on the dish's `FoodAnimatorController`.
    void Play(std::string_view animationState);

private:
    FoodBase foodBase;
};

/// The ordinary dish: a tap serves it, a double tap throws it away, and it takes toppings.
class ComonFood : public Food {
public:
    explicit ComonFood(const DishRecord& dish) : Food(dish), isToss(dish.isToss), isApplePie(dish.isApplePie) {}

    Food* MergeFood(int ingredientId) override;
    bool OnClick() override;

private:
    static constexpr double DOUBLE_TAP_SECONDS = 0.5;

    void OnEnable() override { clickTimeStamp.reset(); }
    void Toss();

    bool isToss;
    bool isApplePie;
    std::optional<double> clickTimeStamp;
};

/// A drink that its station serves by itself.
class Coffee : public Food {
public:
    using Food::Food;

    Food* MergeFood(int) override { return nullptr; }
    bool OnClick() override { return true; }
};

/// Plays the small animations of a dish or an order icon, and puts it back to rest when it is hidden.
class FoodAnimatorController : public engine::Component {
public:
    static constexpr const char* APPEAR = "FoodAppear";
    static constexpr const char* IDLE = "Idle";

    void Play(std::string_view animationState);

private:
    void OnCreate() override;
    void OnDisable() override { Play(IDLE); }

    engine::Ref<engine::Animator> anim;
};

/// Shows the picture of an ingredient, or else of a machine, at its upgrade level, each time its object appears.
class IngredientSpriteController : public engine::Component {
public:
    static constexpr int NOT_SET = 1100;

    /// "{level}" in `picture` stands for the level.
    explicit IngredientSpriteController(std::string picture, int ingredientId = NOT_SET, int machineId = NOT_SET)
        : picture(std::move(picture)), ingredientId(ingredientId), machineId(machineId) {}

private:
    void OnEnable() override;

    std::string picture;
    int ingredientId;
    int machineId;
};

}  // namespace level
