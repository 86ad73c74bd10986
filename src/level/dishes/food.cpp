/*
 * Handles a dish on the counter: adding an ingredient swaps it for another dish, and a tap serves
 * it, throws it away or just makes it bounce. Dishes come from FoodFactory and go back to it
 * through DisposeFood.
 */
#include "level/dishes/food.h"

#include "core/data/data_controller.h"
#include "core/data/event_data_controller.h"
#include "engine/graphics.h"
#include "engine/string_tools.h"
#include "level/customers/customer_factory.h"
#include "level/dishes/food_factory.h"
#include "level/kitchen_parts.h"

namespace level {

int Food::GetFoodValue(bool isEvent) const {
    return isEvent ? core::EventDataController::Instance().GetFoodValue(IngredientIds())
                   : core::Data().GetFoodValue(IngredientIds());
}

void Food::DisposeFood() {
    GetObject().SetActive(false);
    FoodFactory::Instance().DisposeFood(*this);
}

void Food::Play(std::string_view animationState) {
    GetObject().Get<FoodAnimatorController>()->Play(animationState);
}

// Null means that no dish has these ingredients, and this one stays as it was. Otherwise the new
// dish is spawned under the same parent before this one is given up.
Food* ComonFood::MergeFood(int ingredientId) {
    std::vector<int> candidate = IngredientIds();
    candidate.push_back(ingredientId);
    auto& factory = FoodFactory::Instance();
    const int mergedId = factory.GetMergeFoodId(candidate);
    if (mergedId == FoodFactory::NO_DISH) return nullptr;

    Food* merged = factory.SpawnFoodById(mergedId, *GetObject().Parent());
    DisposeFood();
    return merged;
}

// Serving comes before tossing, so a double tap on a wanted dish never wastes it. True means that
// the dish is gone and must not be used further.
bool ComonFood::OnClick() {
    const double now = engine::Time().game;
    const bool isDoubleTap = clickTimeStamp && now - *clickTimeStamp < DOUBLE_TAP_SECONDS;
    clickTimeStamp = now;

    if (auto& customers = CustomerFactory::Instance(); customers.CheckFood(FoodId())) {
        customers.ServeFood(*this);
    } else if (isDoubleTap && !isToss) {
        Toss();
    } else {
        Play(FoodAnimatorController::APPEAR);
        return false;
    }
    DisposeFood();
    return true;
}

// Prefers a bin of the dish's own kind, or else takes the first. OnClick disposes of the dish
// afterwards.
void ComonFood::Toss() {
    const auto bins = engine::FindAll<Bin>();
    if (bins.empty()) return;
    const auto own = std::ranges::find(bins, isApplePie, &Bin::IsApplePieBin);
    (own == bins.end() ? bins.front() : *own)->TossTrash(FoodId());
}

void FoodAnimatorController::OnCreate() {
    anim = GetObject().Add<engine::Animator>();
}

void FoodAnimatorController::Play(std::string_view animationState) {
    if (anim) anim->Play(animationState);
}

// Reads the level on each enabling, so an upgrade shows the next time the dish appears. With
// neither id set the level is 1.
void IngredientSpriteController::OnEnable() {
    int level = 1;
    if (ingredientId != NOT_SET) {
        level = core::Data().GetIngredientLevel(ingredientId);
    } else if (machineId != NOT_SET) {
        level = core::Data().GetMachineLevel(machineId);
    }
    level = std::clamp(level, 1, core::MAX_UPGRADE_LEVEL);
    GetObject().Get<engine::Image>()->picture = engine::ReplaceAll(picture, "{level}", std::to_string(level));
}

}  // namespace level
