/*
 * Maps first ingredients to achievement ids and back by their position in one table. Both
 * directions depend on that order, so inserting or moving an entry would shift the achievements
 * after it.
 */
#include "level/customers/dish_achievements.h"

#include <algorithm>

#include "core/data/data_controller.h"
#include "engine/log.h"

namespace level {
namespace {

constexpr int FIRST_DISH_ACHIEVEMENT = 22201;

/// In the order of their achievements.
constexpr std::array BASE_INGREDIENTS{
    15000, 15400, 16000, 16300, 16800, 16600, 17000, 17600, 17400, 18000, 18700, 18900, 18800, 7000,  7500, 7200,
    7400,  8100,  8400,  8000,  8300,  9200,  9000,  9500,  9400,  10200, 10400, 10000, 10500, 2200,  2100, 2000,
    2300,  3100,  3200,  3300,  3000,  4200,  4100,  4000,  4300,  5100,  5200,  5300,  5400,  6100,  6200, 6300,
    11300, 11000, 11500, 12300, 12000, 12600, 12700, 13300, 13000, 13500, 13600, 14300, 14700, 14600, 14000};

}  // namespace

// 15400 is at index 1 and so counts toward achievement 22202. An id outside the table is logged
// and counts toward nothing.
void SetProgressFoodByIdFood(int ingredientId) {
    const auto found = std::ranges::find(BASE_INGREDIENTS, ingredientId);
    if (found == BASE_INGREDIENTS.end()) return engine::log::Warning("Unknown ID value: {}", ingredientId);
    core::Data().SetProgressArchievement(FIRST_DISH_ACHIEVEMENT + int(found - BASE_INGREDIENTS.begin()), 1);
}

// The reverse lookup: 22203 gives index 2, hence 16000. Ids below the first or past the table's
// end give nothing.
std::optional<int> DishOfAchievement(int achievementId) {
    if (achievementId < FIRST_DISH_ACHIEVEMENT) return std::nullopt;
    const int index = achievementId - FIRST_DISH_ACHIEVEMENT;
    return index < std::ssize(BASE_INGREDIENTS) ? std::optional(BASE_INGREDIENTS[index]) : std::nullopt;
}

}  // namespace level
