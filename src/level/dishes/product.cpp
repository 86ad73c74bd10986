/*
 * Keeps the order icons of a level in a pool and picks the dishes that customers may order. An
 * icon comes from the pool or is drawn from the catalog, and either way `Init` places and shows
 * it; `Dispose` hides it and hands it back. The choice of dishes reads the unlock state from the
 * player's data.
 */
#include "level/dishes/product.h"

#include <algorithm>

#include "core/data/data_controller.h"
#include "core/data/event_data_controller.h"
#include "level/dishes/food.h"
#include "level/level_goal.h"

namespace level {

void Product::Init(engine::Vec2 initPos, engine::Object& parent) {
    engine::Object& object = GetObject();
    object.SetParent(&parent, false);
    object.Scaled(1).SetWorldPosition(initPos);
    object.SetActive(true);
}

void Product::Dispose() {
    auto& factory = ProductFactory::Instance();
    engine::KillTweensOf(GetObject());
    GetObject().SetActive(false);
    // Moved under the factory, the icon no longer depends on the bubble it hung in.
    GetObject().SetParent(&factory.GetObject(), false);
    factory.DisposeProduct(*this);
}

void Product::SetParent(engine::Object& parent) {
    constexpr float GLIDE_SPEED = 5 * engine::UNIT;
    engine::Object& object = GetObject();
    object.SetParent(&parent);
    glide.Kill();
    // After the change of parent, `position` is the offset from the new slot, so the time follows
    // from the distance: 10 units away takes 2 seconds. The old glide is killed first, or two
    // would pull at the same icon.
    glide = Tweens().Move(object, {}, object.position.Length() / GLIDE_SPEED).Eased(engine::Ease::InSine);
}

void ProductFactory::OnCreate() {
    if (!IsInstance()) GetObject().Destroy();
}

Product* ProductFactory::SpawnProductById(int id, engine::Vec2 originPos, engine::Object& parent) {
    Product* product = nullptr;
    const auto pooled = std::ranges::find_if(productsPool, [id](const auto& each) { return each->FoodId() == id; });
    if (pooled != productsPool.end()) {
        product = pooled->Get();
        productsPool.erase(pooled);
    } else if (const DishRecord* dish = catalog.Find(id)) {
        engine::Object& object = parent.AddChild("order_" + std::to_string(id));
        catalog.Draw(*dish, object, Product::SIZE);
        object.Add<FoodAnimatorController>();
        product = &object.Add<Product>(*dish);
    } else {
        return nullptr;
    }
    product->Init(originPos, parent);
    return product;
}

void ProductFactory::DisposeProduct(Product& product) {
    productsPool.emplace_back(product);
}

std::vector<int> ProductFactory::GetProductByType(int type) const {
    std::vector<int> ids;
    for (const DishRecord& dish : catalog.dishes) {
        // `type` is a number of ingredients: 2 picks the dishes made of exactly two.
        if (dish.orderable && int(dish.ingredientIds.size()) == type && IsProductUnlock(dish)) ids.push_back(dish.foodId);
    }
    return ids;
}

bool ProductFactory::IsProductUnlock(const FoodBase& dish) const {
    core::RestaurantStore* store = &core::Data();
    // An event kitchen keeps its unlocked ingredients in a store of its own.
    if (isEvent) store = &core::EventDataController::Instance();
    return std::ranges::all_of(dish.ingredientIds,
                               [store](int id) { return store->IsIngredientUnlocked(id, CurrentLevel().id); });
}

}  // namespace level
