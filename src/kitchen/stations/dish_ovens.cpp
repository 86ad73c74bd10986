/*
 * Cooks one whole dish at a time and serves it straight to a customer, from `StoreCookedFood`
 * through the burnable cycle to `HandOn` or `TossFood`. The food and its id arrive together; the
 * reference is dropped when the dish leaves, and the id when `Show` reaches the empty stage. One
 * cooker picks a rig by that id, while the pizza oven passes each stage on to the layers of its
 * pizza.
 */
#include "kitchen/stations/dish_ovens.h"

#include "kitchen/plates.h"
#include "level/dishes/food_factory.h"

namespace kitchen {

namespace {

constexpr BurnRules HAU_CHICKEN{.cues = {.cooking = {"doing", false}, .done = {"lv1", true}, .burned = {"lv2", true}},
                                .burnTimes = BurnTimes{15, 15, 15},
                                .taps = BurnRules::Taps::Always,
                                .pulses = false,
                                .raisesViolation = false,
                                .completeSfx = {},
                                .burnSfx = sfx::COMPLETE,
                                .soundsWhenStarted = false};

// The cooking cue keeps its default, the looping `lv1`, which is also the done cue, so the
// toppings and not the oven's clip show that a pizza is ready.
constexpr BurnRules PIZZA_OVEN{.cues = {.empty = {"idle", false}, .done = {"lv1", true}, .burned = {"lv2", true}},
                               .taps = BurnRules::Taps::Always,
                               .pulses = false,
                               .pausesAtLevelEnd = false,
                               .raisesViolation = false,
                               .burnSfx = sfx::COMPLETE,
                               .soundsWhenStarted = false};

}  // namespace

void DishOven::OnStart() {
    BurnableMachine::OnStart();
    isPlaying = dishId != EMPTY;
}

level::Food* DishOven::ActiveFood() const {
    return activeFood.Get();
}

bool DishOven::StoreCookedFood(int newDishId) {
    if (dishId != EMPTY) return false;
    activeFood = level::FoodFactory::Instance().SpawnFoodById(newDishId, *view.spots.front());
    if (!activeFood) return false;
    activeFood->Play(level::FoodAnimatorController::APPEAR);
    // The id must be in place before the fill: the hau and chicken cooker chooses its rig by
    // `DishId()`, and a clip played while that is still `EMPTY` would reach neither.
    dishId = newDishId;
    isPlaying = true;
    FillIngredent();
    return true;
}

bool DishOven::AddIngredient(int ingredientId) {
    if (!MergeInto(activeFood, ingredientId)) return false;
    dishId = activeFood->FoodId();
    return true;
}

bool DishOven::HandOn() {
    if (!activeFood || !activeFood->OnClick()) return false;
    activeFood = nullptr;
    PlaySfx(sfx::SERVE);
    return true;
}

void DishOven::Wait() {
    // `HandOn` is tested last because it has a side effect: it runs only with the booster active
    // and the dish ordered. If any test fails, the ordinary wait goes on.
    if (!IsActive(Booster::AutoServe) || !IsOrdered(dishId) || !HandOn()) return BurnableMachine::Wait();
    Empty();
    ShowAutoServe();
}

void DishOven::TossFood() {
    if (activeFood) activeFood->DisposeFood();
    activeFood = nullptr;
    BurnableMachine::TossFood();
}

void DishOven::Show(Stage stage) {
    BurnableMachine::Show(stage);
    // The id is cleared after the base step, so that a clip played there still finds the rig of
    // the dish that is leaving.
    if (stage == Stage::Empty) dishId = EMPTY;
}

HauChickenMachineController::HauChickenMachineController(StationSetup setup)
    : DishOven(std::move(setup), HAU_CHICKEN) {}

void HauChickenMachineController::OnStart() {
    DishOven::OnStart();
    view.foods.front()->SetMachineSkin(upgrades.IngredientLevel(HAU));
    view.foods.back()->SetMachineSkin(upgrades.IngredientLevel(CHICKEN));
    view.spots.front()->alpha = 0;  // the rigs draw the dish
}

void HauChickenMachineController::PlayAnim(std::string_view name, bool loop) {
    if (DishId() == HAU) view.foods.front()->PlayAnimation(name, loop);
    if (DishId() == CHICKEN) view.foods.back()->PlayAnimation(name, loop);
}

PizzaMachineController::PizzaMachineController(const StationSetup& setup)
    : DishOven(setup, PIZZA_OVEN), countMachine(setup.index) {}

void PizzaMachineController::OnStart() {
    DishOven::OnStart();
    // With two open slots, indexes 0 and 1 are unlocked and 2 is not.
    SetUnlocked(countMachine < upgrades.OpenSlots(id));
}

void PizzaMachineController::Show(Stage stage) {
    DishOven::Show(stage);
    if (!ActiveFood()) return;
    for (auto* layer : ActiveFood()->GetObject().GetAllInChildren<IngredientSpritePizzaController>()) {
        if (stage == Stage::Cooking) layer->IsCooking();
        if (stage == Stage::Done) layer->IsCompleted();
        if (stage == Stage::Burned) layer->IsBurned();
        if (stage == Stage::Restored) layer->IsSecondChange();
    }
}

void IngredientSpritePizzaController::OnCreate() {
    level = Upgrades().IngredientLevel(ingredientId);
    foodSprite = GetObject().Get<engine::Image>();
    oriColor = foodSprite->tint;
}

void IngredientSpritePizzaController::OnDisable() {
    if (foodSprite) IsOnclickAfterDisable();
}

void IngredientSpritePizzaController::IsSecondChange() {
    IsCompleted();
    foodSprite->tint = oriColor;
}

// `OnEnable` resets only the picture, so without the tint reset here a burned layer would come
// back from the pool still tinted.
void IngredientSpritePizzaController::IsOnclickAfterDisable() {
    IsCooking();
    foodSprite->tint = oriColor;
}

void IngredientSpritePizzaController::ShowPicture(const std::string& picture) {
    foodSprite->picture = AtLevel(picture, level);
}

}  // namespace kitchen
