#pragma once

#include "engine/world.h"
#include "level/dishes/food.h"

namespace level {

/// The pool of a level's dishes.
class FoodFactory : public engine::Component, public engine::Single<FoodFactory> {
public:
    static constexpr int NO_DISH = -1;

    explicit FoodFactory(DishCatalog catalog) : catalog(std::move(catalog)) {}

    /// At the origin of `parent`; null for an id that this kitchen lacks.
    Food* SpawnFoodById(int id, engine::Object& parent);
    /// Takes back a dish that is already hidden; `Food::DisposeFood` does both.
    void DisposeFood(Food& food);
    /// The dish that these ingredients make, or `NO_DISH`.
    int GetMergeFoodId(const std::vector<int>& ids) const;

    const DishCatalog& Catalog() const { return catalog; }

    /// A new copy was made, as against one taken from the pool.
    engine::Signal<Food&> onCreated;

private:
    void OnCreate() override;
    Food& Create(const DishRecord& dish, engine::Object& parent) const;

    DishCatalog catalog;
    std::vector<engine::Ref<Food>> foodsPool;
};

}  // namespace level
