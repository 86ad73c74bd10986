#pragma once

#include "kitchen/loading/kitchen_record.h"
#include "level/dishes/dish_catalog.h"

namespace kitchen {

/// Reads the text of a kitchen file and fills in every default. Each mistake is logged with `file` and the object's
/// name; a line, topping or dish that cannot be built is left out, so that what remains always can.
KitchenRecord ParseKitchen(std::string_view text, std::string file);

/// The same for assets/kitchens/<sceneName>.json.
KitchenRecord ReadKitchen(const std::string& sceneName);

/// Logs each picture that the kitchen needs and lacks.
void CheckPictures(const KitchenRecord& kitchen);

/// The kitchen's dishes, with every half-made one on the way to them.
level::DishCatalog ListDishes(const KitchenRecord& kitchen);

}  // namespace kitchen
