#pragma once

#include <vector>

#include "level/dishes/dish_catalog.h"
#include "playtest/bot/kitchen_map.h"

namespace playtest {

/// The dishes that seated customers are waiting for, matched with what the kitchen already has for them.
class OrderBoard {
public:
    struct Order {
        const level::DishRecord* dish = nullptr;
        float patience = 0;                         ///< seconds left
        const kitchen::Machine* oven = nullptr;     ///< that it is cooking in, whole
        const kitchen::DishPlate* plate = nullptr;  ///< that it is being put together on

        int Base() const { return dish->ingredientIds.front(); }
        bool IsOpen() const { return !oven && !plate; }
    };

    /// Reads the customers' bubbles, the ovens and the plates.
    explicit OrderBoard(const KitchenMap& map);

    /// The least patient first.
    const std::vector<Order>& Orders() const { return orders; }
    /// Null when nobody is waiting for what it holds.
    const Order* OrderOn(const kitchen::DishPlate& plate) const;
    const Order* OrderIn(const kitchen::Machine& oven) const;
    /// The dish that an ingredient would make of the one on a plate; null when it would be refused.
    const level::DishRecord* Merged(const kitchen::DishPlate& plate, int ingredientId) const;
    /// Whether more of the orders would be ready if that plate held `dish` instead.
    bool WouldAdvance(const kitchen::DishPlate& plate, const level::DishRecord& dish) const;
    /// Whether everything on the menu with that base can still be made from it.
    bool SuitsAnyOrder(const std::vector<int>& ingredientIds) const;

private:
    struct Plated {
        const kitchen::DishPlate* plate;
        const level::DishRecord* dish;
    };

    void MatchOvens(const KitchenMap::Line& line);
    /// Gives each plate to an order that it can become, and returns how many ingredients that puts to use.
    static int MatchPlates(std::vector<Order>& orders, std::vector<Plated> plated);

    const level::DishCatalog& catalog;
    std::vector<Order> orders;
    std::vector<Plated> plated;
    int progress = 0;
};

}  // namespace playtest
