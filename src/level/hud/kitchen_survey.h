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

    // Sparkles on whatever has been upgraded or unlocked since the last level. Of a row of machines or plates only the
    // last one sparkles, since that is the one an upgrade adds.
    void SetEffecLsfHolderUpgrade(const std::vector<int>& upgraded) const;
    void SetEffecTopingUpgrade(const std::vector<int>& upgraded) const;
    void SetEffecMachineUpgrade(const std::vector<int>& upgraded) const;
    void SetEffectPlatesUpgrade(const std::vector<int>& upgraded) const;
};

}  // namespace level
