/*
 * Takes a snapshot of who waits for what and pairs those orders with food already made. Orders are
 * sorted by patience, ovens claim theirs first, and the plates then share out what is still open.
 * The number of ingredients put to use is kept as progress, against which WouldAdvance measures a
 * trial change. Nothing is refreshed later, so a new board is needed after every tap.
 */
#include "playtest/bot/order_board.h"

#include "kitchen/stations/dish_ovens.h"
#include "level/customers/customer_controller.h"
#include "level/customers/customer_factory.h"
#include "level/dishes/food_factory.h"

namespace playtest {

using namespace kitchen;

namespace {

// Compares ids without counting repeats; an empty part belongs to every dish.
bool IsPartOf(const std::vector<int>& part, const level::DishRecord& dish) {
    return std::ranges::all_of(part, [&](int id) { return std::ranges::count(dish.ingredientIds, id) > 0; });
}

}  // namespace

// The sort must come before any matching, because each match takes the first open order that fits
// and so favours the least patient customer.
OrderBoard::OrderBoard(const KitchenMap& map) : catalog(level::FoodFactory::Instance().Catalog()) {
    for (const auto& customer : level::CustomerFactory::Instance().ActiveCustomers()) {
        if (!customer || !customer->IsWaiting()) continue;
        for (const int id : customer->FoodOrders()) {
            if (const auto* dish = catalog.Find(id)) orders.push_back({dish, customer->RemainTime()});
        }
    }
    std::ranges::stable_sort(orders, {}, &Order::patience);

    for (const KitchenMap::Line& line : map.lines) {
        MatchOvens(line);
        for (const DishPlate* plate : line.plates) {
            if (const level::Food* food = plate->ActiveFood()) plated.push_back({plate, catalog.Find(food->FoodId())});
        }
    }
    progress = MatchPlates(orders, plated);
}

// Covers just the families whose ovens hold a dish for an order directly; food in other stations
// is not tied to a customer.
void OrderBoard::MatchOvens(const KitchenMap::Line& line) {
    if (line.family != Family::PizzaOven && line.family != Family::TwinCooker && line.family != Family::EventOven)
        return;
    // Finished ovens choose before working ones, so the dish that is ready goes to the less
    // patient of two equal orders.
    for (const MachineStates state : {MachineStates::Completed, MachineStates::Working}) {
        for (const Machine* oven : line.stations) {
            if (oven->State() != state) continue;
            const auto* holdsDish = dynamic_cast<const DishOven*>(oven);
            const int inside = holdsDish ? holdsDish->ActiveFood()->FoodId() : oven->FoodId();
            const auto order = std::ranges::find_if(
                orders, [inside](const Order& each) { return each.IsOpen() && each.dish->foodId == inside; });
            if (order != orders.end()) order->oven = oven;
        }
    }
}

// Clears earlier plate matches but leaves the oven ones, so it can be run again on a copy. The
// plates come by value because they are sorted here.
int OrderBoard::MatchPlates(std::vector<Order>& orders, std::vector<Plated> plated) {
    for (Order& order : orders) order.plate = nullptr;
    // The fuller a dish, the fewer orders it suits, so it chooses first.
    std::ranges::stable_sort(plated, std::greater(),
                             [](const Plated& each) { return each.dish->ingredientIds.size(); });

    int used = 0;
    for (const auto& [plate, dish] : plated) {
        const std::vector<int>& ids = dish->ingredientIds;
        auto order = orders.end();
        // A garnished dish first looks for its exact order: a plate with {1, 2} goes to the order
        // for {1, 2} even if a less patient one wants {1, 2, 3}. A bare base simply goes to the
        // least patient order it fits.
        if (ids.size() > 1) {
            order = std::ranges::find_if(orders, [&](const Order& each) { return each.IsOpen() && each.dish == dish; });
        }
        if (order == orders.end()) {
            order = std::ranges::find_if(orders,
                                         [&](const Order& each) { return each.IsOpen() && IsPartOf(ids, *each.dish); });
        }
        if (order == orders.end()) continue;
        order->plate = plate;
        used += int(ids.size());
    }
    return used;
}

const OrderBoard::Order* OrderBoard::OrderOn(const DishPlate& plate) const {
    const auto order = std::ranges::find(orders, &plate, &Order::plate);
    return order == orders.end() ? nullptr : &*order;
}

const OrderBoard::Order* OrderBoard::OrderIn(const Machine& oven) const {
    const auto order = std::ranges::find(orders, &oven, &Order::oven);
    return order == orders.end() ? nullptr : &*order;
}

// Null also when the plate is empty, so an extra can never be the first thing on it.
const level::DishRecord* OrderBoard::Merged(const DishPlate& plate, int ingredientId) const {
    if (!plate.ActiveFood()) return nullptr;
    std::vector<int> ids = plate.ActiveFood()->IngredientIds();
    ids.push_back(ingredientId);
    return catalog.Find(level::FoodFactory::Instance().GetMergeFoodId(ids));
}

// Matches copies anew, with the plate's dish swapped; the plate must hold food. For one order of
// {1, 2}, a plate going from {1} to {1, 2} raises progress from 1 to 2. If the only order is {1},
// the fuller dish fits nobody and the score drops to 0.
bool OrderBoard::WouldAdvance(const DishPlate& plate, const level::DishRecord& dish) const {
    std::vector<Order> trialOrders = orders;
    std::vector<Plated> trial = plated;
    std::ranges::find(trial, &plate, &Plated::plate)->dish = &dish;
    return MatchPlates(trialOrders, std::move(trial)) > progress;
}

// The first id must be the base. With {1} and {1, 2} on the menu, {1} passes, but {1, 2} fails
// because it can no longer become {1}.
bool OrderBoard::SuitsAnyOrder(const std::vector<int>& ingredientIds) const {
    return std::ranges::all_of(catalog.dishes, [&](const level::DishRecord& dish) {
        return !dish.orderable || dish.ingredientIds.front() != ingredientIds.front() || IsPartOf(ingredientIds, dish);
    });
}

}  // namespace playtest
