#pragma once

#include "engine/world.h"
#include "level/dishes/dish_catalog.h"

namespace level {

/// The picture of one ordered dish in a customer's bubble.
class Product : public engine::Component {
public:
    static constexpr engine::Vec2 SIZE{128, 128};

    explicit Product(FoodBase foodBase) : foodBase(std::move(foodBase)) {}

    int FoodId() const { return foodBase.foodId; }
    const std::vector<int>& IngredientIds() const { return foodBase.ingredientIds; }

    /// Shows it at a world position.
    void Init(engine::Vec2 initPos, engine::Object& parent);
    /// Hides it and returns it to the pool.
    void Dispose();
    /// Glides to another slot.
    void SetParent(engine::Object& parent);

private:
    FoodBase foodBase;
    engine::Tween glide;
};

/// The pool of a level's order icons. It also knows which dishes may be ordered at this level.
class ProductFactory : public engine::Component, public engine::Single<ProductFactory> {
public:
    ProductFactory(DishCatalog catalog, bool isEvent) : catalog(std::move(catalog)), isEvent(isEvent) {}

    /// Null for an id that this kitchen lacks.
    Product* SpawnProductById(int id, engine::Vec2 originPos, engine::Object& parent);
    void DisposeProduct(Product& product);
    /// The orderable dishes of that many ingredients, all of them unlocked.
    std::vector<int> GetProductByType(int type) const;

private:
    void OnCreate() override;
    bool IsProductUnlock(const FoodBase& dish) const;

    DishCatalog catalog;
    bool isEvent;
    std::vector<engine::Ref<Product>> productsPool;
};

}  // namespace level
