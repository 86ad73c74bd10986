#pragma once

#include <vector>

#include "kitchen/loading/kitchen_classes.h"
#include "kitchen/loading/kitchen_loader.h"

namespace playtest {

/// Where everything in a kitchen is and what it is for: what a player learns at a glance. It only ever reads, and
/// lives no longer than the kitchen's scene.
struct KitchenMap {
    struct Line {
        const kitchen::LineRecord* record = nullptr;
        kitchen::Family family{};
        std::vector<const kitchen::Machine*> stations;
        std::vector<const kitchen::DishPlate*> plates;
        const kitchen::IngredientTray* holder = nullptr;
        const kitchen::IngredientTray* secondHolder = nullptr;
        std::vector<const engine::Object*> groupTapAreas;

        bool Makes(int baseId) const;
        /// What to tap for a station: the station itself, or its group.
        const engine::Object& TapFor(const kitchen::Machine& station) const;
    };

    /// A topping or an add-on.
    struct Extra {
        int id = 0;
        int baseId = 0;                                 ///< of the first line that it goes onto
        std::vector<const kitchen::DishPlate*> plates;  ///< in the order that it tries them
        const kitchen::IngredientTray* tray = nullptr;  ///< of a topping
        const Line* line = nullptr;                     ///< of an add-on
    };

    explicit KitchenMap(const kitchen::Kitchen& kitchen);
    KitchenMap(const KitchenMap&) = delete;

    const Extra& ExtraOf(int ingredientId) const;

    std::vector<Line> lines;
    std::vector<Extra> extras;
    kitchen::Upgrades upgrades;
};

}  // namespace playtest
