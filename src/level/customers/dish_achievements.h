#pragma once

#include <optional>

namespace level {

/// Counts a served dish toward the achievement of its first ingredient.
void SetProgressFoodByIdFood(int ingredientId);
/// The first ingredient that an achievement counts; none for any but a dish achievement.
std::optional<int> DishOfAchievement(int achievementId);

}  // namespace level
