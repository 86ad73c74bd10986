/*
 * Reuses the dishes of a level instead of building each one anew. A spawn first looks for a pooled
 * dish with the wanted id and builds one from the catalog only when there is none, and
 * `DisposeFood` fills the pool again. Recipes are looked up in the same catalog.
 */
#include "level/dishes/food_factory.h"

#include <algorithm>
#include <numeric>

namespace level {

void FoodFactory::OnCreate() {
    if (!IsInstance()) GetObject().Destroy();
}

Food* FoodFactory::SpawnFoodById(int id, engine::Object& parent) {
    const auto pooled = std::ranges::find_if(foodsPool, [id](const auto& food) { return food && food->FoodId() == id; });
    if (pooled == foodsPool.end()) {
        const DishRecord* dish = catalog.Find(id);
        if (!dish) return nullptr;
        Food& created = Create(*dish, parent);
        onCreated(created);
        return &created;
    }

    Food* food = pooled->Get();
    foodsPool.erase(pooled);
    engine::Object& object = food->GetObject();
    // A tween left from its last use would go on changing the dish after the reset below.
    engine::KillTweensOf(object);
    object.SetParent(&parent, false);
    object.At({}).Scaled(1).SetActive(true);
    return food;
}

Food& FoodFactory::Create(const DishRecord& dish, engine::Object& parent) const {
    engine::Object& object = parent.AddChild("food_" + std::to_string(dish.foodId));
    catalog.Draw(dish, object);
    object.Add<FoodAnimatorController>();
    if (dish.type == "Coffee") return object.Add<Coffee>(dish);
    return object.Add<ComonFood>(dish);
}

void FoodFactory::DisposeFood(Food& food) {
    // A dish pooled twice would later stand on two plates at once.
    if (std::ranges::count(foodsPool, &food, &engine::Ref<Food>::Get) == 0) foodsPool.emplace_back(food);
}

// Looks the dish up by the sum of the ids, then checks that it lists each of them. Ids 10 and 20
// lead to dish 30, but a dish 30 that lists only ingredient 30 gives `NO_DISH`.
int FoodFactory::GetMergeFoodId(const std::vector<int>& ids) const {
    const DishRecord* dish = catalog.Find(std::accumulate(ids.begin(), ids.end(), 0));
    const auto isListed = [dish](int id) { return std::ranges::count(dish->ingredientIds, id) > 0; };
    return dish && std::ranges::all_of(ids, isListed) ? dish->foodId : NO_DISH;
}

}  // namespace level
