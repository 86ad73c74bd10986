#pragma once

namespace level {

/// Counts a served dish toward the achievement of its first ingredient.
void SetProgressFoodByIdFood(int ingredientId);

}  // namespace level
