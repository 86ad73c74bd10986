#pragma once

#include <string>
#include <vector>

#include "engine/json.h"
#include "engine/object.h"

namespace level {

/// What a dish is made of. The id of a dish that can be combined is the sum of its ingredient ids.
struct FoodBase {
    int foodId = 0;
    std::vector<int> ingredientIds;
};

/// One dish of a restaurant, or one step on the way to it.
struct DishRecord : FoodBase {
    bool orderable = true;           ///< customers may ask for it
    std::string type = "ComonFood";  ///< or "Coffee", which takes no toppings and ignores taps
    bool isToss = false;             ///< a double tap never throws it away
    bool isApplePie = false;         ///< it is thrown into the apple-pie bin
    std::string picture;             ///< replaces the ingredients' layers; "{level}" is the first ingredient's

    void Describe(engine::json::Fields& field) {
        field("id", foodId)("ingredientIds", ingredientIds)("orderable", orderable)("class", type)("isToss", isToss)(
            "isApplePie", isApplePie)("picture", picture);
    }
};

/// How one ingredient looks in a dish. All the pictures of a dish have the same size and lie on top of each other;
/// "{level}" in a name stands for the ingredient's upgrade level, 1 to 3.
struct IngredientPicture {
    int id = 0;
    std::string picture;
    std::string cover;  ///< drawn over every topping, like the top of a bun; optional
    int order = 0;      ///< lower is drawn first; equals keep the dish's own order
    int machineId = 0;  ///< when set, "{level}" is this machine's level instead

    void Describe(engine::json::Fields& field) {
        field("id", id)("picture", picture)("cover", cover)("order", order)("machineId", machineId);
    }
};

/// The dishes of one kitchen and their pictures.
struct DishCatalog {
    std::vector<DishRecord> dishes;
    std::vector<IngredientPicture> ingredients;

    /// Null when there is none.
    const DishRecord* Find(int foodId) const;
    /// Adds the dish's layers to `parent`, fitted into `size`, or at their own size when that is zero.
    void Draw(const DishRecord& dish, engine::Object& parent, engine::Vec2 size = {}) const;
};

}  // namespace level
