/*
 * Finds dishes by id and draws them as stacked image layers, either one picture for the whole dish
 * or one layer per ingredient. Each layer gets an IngredientSpriteController, which fills in the
 * upgrade level.
 */
#include "level/dishes/dish_catalog.h"

#include <algorithm>

#include "engine/graphics.h"
#include "engine/log.h"
#include "level/dishes/food.h"

namespace level {
namespace {

// A machine id takes precedence over the ingredient's, so only one of the two is passed on. The
// Image comes first because the controller looks it up on the same object.
void AddLayer(engine::Object& parent, engine::Vec2 size, const std::string& picture, const IngredientPicture& of) {
    if (picture.empty()) return;
    constexpr int NOT_SET = IngredientSpriteController::NOT_SET;
    engine::Object& layer = parent.AddChild("layer", {}, size);
    layer.Add<engine::Image>();
    layer.Add<IngredientSpriteController>(picture, of.machineId ? NOT_SET : of.id, of.machineId ? of.machineId : NOT_SET);
}

}  // namespace

// The pointer leads into `dishes` and holds only until that vector changes.
const DishRecord* DishCatalog::Find(int foodId) const {
    const auto found = std::ranges::find(dishes, foodId, &DishRecord::foodId);
    return found == dishes.end() ? nullptr : &*found;
}

void DishCatalog::Draw(const DishRecord& dish, engine::Object& parent, engine::Vec2 size) const {
    if (!dish.picture.empty()) {
        const int base = dish.ingredientIds.empty() ? IngredientSpriteController::NOT_SET : dish.ingredientIds.front();
        return AddLayer(parent, size, dish.picture, {.id = base});
    }

    std::vector<IngredientPicture> layers;
    for (int id : dish.ingredientIds) {
        const auto found = std::ranges::find(ingredients, id, &IngredientPicture::id);
        if (found == ingredients.end()) {
            // The dish is still drawn, without this layer.
            engine::log::Error("Ingredient {} of dish {} has no picture", id, dish.foodId);
        } else {
            layers.push_back(*found);
        }
    }
    std::ranges::stable_sort(layers, {}, &IngredientPicture::order);
    for (const auto& layer : layers) AddLayer(parent, size, layer.picture, layer);
    // A second pass puts the covers over all the pictures: bun, patty, then the bun's top.
    for (const auto& layer : layers) AddLayer(parent, size, layer.cover, layer);
}

}  // namespace level
