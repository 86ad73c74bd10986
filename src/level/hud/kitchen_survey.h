#pragma once

#include <vector>

#include "level/kitchen_parts.h"

namespace level {

/// The parts of the open kitchen, each list in sibling order.
struct KitchenSurvey {
    std::vector<engine::Ref<Plate>> plates;
    std::vector<engine::Ref<Topping>> toppings;
    std::vector<engine::Ref<Station>> machines;
    std::vector<engine::Ref<Holder>> holders;

    static KitchenSurvey Take();

    /// Sparkles on whatever has been upgraded or unlocked since the last level.
    void ShowUpgradeEffects(const std::vector<int>& upgraded) const;
};

}  // namespace level
