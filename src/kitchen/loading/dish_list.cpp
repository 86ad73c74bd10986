/*
 * Builds the catalog of dishes and ingredient pictures from a kitchen record. ListDishes adds the
 * listed dishes, then the partial steps towards each, then single lines; all pass through AddDish,
 * which keeps one entry per id. A step counts only if its toppings do not skip something that the
 * dish puts before them.
 */
#include <fmt/core.h>

#include "kitchen/loading/kitchen_classes.h"
#include "kitchen/loading/kitchen_reader.h"

namespace kitchen {

namespace {

using Names = std::vector<std::string>;

level::DishRecord MakeDish(const KitchenRecord& kitchen, const Names& ingredients, bool orderable) {
    // The first ingredient is the base and must name a line that FindLine knows.
    const LineRecord& base = *kitchen.FindLine(ingredients.front());
    level::DishRecord dish;
    for (const std::string& name : ingredients) {
        dish.ingredientIds.push_back(kitchen.IngredientId(name));
        // The id is a sum, so the order of ingredients does not change it.
        dish.foodId += dish.ingredientIds.back();
    }
    dish.orderable = orderable;
    dish.isToss = base.isToss;
    dish.isApplePie = base.type == class_name::APPLE_PIE;
    if (FindStationClass(base.type)->family == Family::Water) dish.type = "Coffee";
    return dish;
}

void AddDish(const KitchenRecord& kitchen, level::DishCatalog& catalog, const Names& ingredients, bool orderable) {
    level::DishRecord dish = MakeDish(kitchen, ingredients, orderable);
    // An equal id with the same ingredients in any order is a repeat and is dropped. Different
    // ones, such as 1 + 4 and 2 + 3, are reported, and the first stays.
    const level::DishRecord* known = catalog.Find(dish.foodId);
    if (!known) {
        catalog.dishes.push_back(std::move(dish));
    } else if (!std::ranges::is_permutation(known->ingredientIds, dish.ingredientIds)) {
        kitchen.Report(ingredients.front(), fmt::format("two dishes have the id {}", dish.foodId));
    }
}

/// False when a topping is there without something that has to come before it in `dish`.
bool CanBeReached(const KitchenRecord& kitchen, const Names& step, const Names& dish) {
    const auto isMissing = [&](const std::string& name) {
        // Comparing counts means that something the dish itself lacks is not missing (0 > 0),
        // while one of two copies is (2 > 1).
        return std::ranges::count(dish, name) > std::ranges::count(step, name);
    };
    return std::ranges::none_of(step, [&](const std::string& name) {
        const ToppingRecord* topping = kitchen.FindTopping(name);
        return topping && std::ranges::any_of(topping->after, isMissing);
    });
}

/// Adds the base with each choice of the dish's other ingredients.
void AddSteps(const KitchenRecord& kitchen, level::DishCatalog& catalog, const Names& dish) {
    const unsigned layers = unsigned(dish.size()) - 1;
    // Each bit stands for one layer. Two layers give 0 to 3: the base alone, with the first, with
    // the second, with both.
    for (unsigned chosen = 0; chosen < 1u << layers; ++chosen) {
        Names step{dish.front()};
        for (unsigned i = 0; i < layers; ++i) {
            if (chosen >> i & 1) step.push_back(dish[i + 1]);
        }
        if (CanBeReached(kitchen, step, dish)) AddDish(kitchen, catalog, step, false);
    }
}

void AddPictures(const KitchenRecord& kitchen, level::DishCatalog& catalog, const std::string& name) {
    // A missing picture stays an empty string rather than becoming a bare suffix.
    const auto byLevel = [](const std::string& picture) { return picture.empty() ? "" : picture + "_{level}"; };
    level::IngredientPicture pictures;
    pictures.id = kitchen.IngredientId(name);
    pictures.picture = byLevel(kitchen.Picture(name));
    pictures.cover = byLevel(kitchen.OptionalPicture(name, "top"));
    catalog.ingredients.push_back(std::move(pictures));
}

}  // namespace

level::DishCatalog ListDishes(const KitchenRecord& kitchen) {
    level::DishCatalog catalog;
    // Must run before AddSteps, which makes the full dish again with orderable false; the first
    // entry with an id is the one kept.
    for (const Names& dish : kitchen.dishes) AddDish(kitchen, catalog, dish, true);
    for (const Names& dish : kitchen.dishes) AddSteps(kitchen, catalog, dish);
    for (const LineRecord& line : kitchen.lines) {
        AddPictures(kitchen, catalog, line.name);
        if (line.onto.empty()) AddDish(kitchen, catalog, {line.name}, false);
        if (!line.second) continue;
        AddPictures(kitchen, catalog, line.second->name);
        AddDish(kitchen, catalog, {line.second->name}, false);
    }
    for (const ToppingRecord& topping : kitchen.toppings) AddPictures(kitchen, catalog, topping.name);
    return catalog;
}

}  // namespace kitchen
