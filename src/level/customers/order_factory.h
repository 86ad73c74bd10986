#pragma once

#include <array>
#include <map>
#include <string_view>
#include <vector>

namespace level {

/// Turns a wave's text into each customer's dishes. The shares fix how many of each dish there are, and those are
/// then dealt out at random.
class OrderFactory {
public:
    static constexpr int DISH_TYPES = 4;
    static constexpr std::size_t MAX_DISHES = 3;

    /// The dishes that may be ordered, by their number of ingredients less one.
    using Menu = std::array<std::vector<int>, DISH_TYPES>;
    using Order = std::vector<int>;

    /// `wave` has one digit per dish, its number of ingredients, and "_" between customers: "12_3". `spawnPercent`
    /// gives dishes their share of a type: "15000_60-15400_40". The last `dropped` customers are left out. Faulty
    /// text is logged, and costs no customer.
    OrderFactory(std::string_view wave, std::string_view spawnPercent, Menu menu, int dropped = 0);

    const std::vector<Order>& Orders() const { return orders; }

private:
    std::vector<int> ReadTypes(std::string_view run) const;
    void FillPool(const std::vector<int>& dishes, int count, const std::map<int, int>& percents);
    int GetFoodIdByType(int type);
    bool IsThisIdAvailable(int foodId) const { return copiesLeft.at(foodId) > 0; }

    Menu menu;
    std::map<int, int> copiesLeft;
    std::vector<Order> orders;
};

}  // namespace level
