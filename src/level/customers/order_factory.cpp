/*
 * Parses a wave into orders of dish types, counts how often each type occurs, fills a pool of
 * copies for each type, and then replaces each type with a dish drawn from its pool. The steps
 * must keep this order, because the pools are sized by the counts and the dealing uses them up.
 */
#include "level/customers/order_factory.h"

#include <algorithm>
#include <cstdint>

#include "engine/log.h"
#include "engine/random.h"
#include "engine/string_tools.h"

namespace level {
namespace {

constexpr int WHOLE = 100;

// The emplace inside the condition also stores the share. An unreadable number or a repeated dish
// is logged, and the first share of a dish stands; an item without "_" is passed over silently.
std::map<int, int> ReadShares(std::string_view text) {
    std::map<int, int> percents;
    for (const std::string& item : engine::Split(text, '-')) {
        const auto pair = engine::Split(item, '_');
        if (pair.size() < 2) continue;
        const auto dish = engine::ParseInt(pair[0]), percent = engine::ParseInt(pair[1]);
        if (!dish || !percent || !percents.emplace(*dish, *percent).second) {
            engine::log::Warning("Skipping the dish share \"{}\"", item);
        }
    }
    return percents;
}

}  // namespace

OrderFactory::OrderFactory(std::string_view wave, std::string_view spawnPercent, Menu dishes, int dropped)
    : menu(std::move(dishes)) {
    auto runs = engine::Split(wave, '_');
    // Dropping more customers than there are leaves none.
    runs.resize(std::max(0, int(runs.size()) - dropped));

    std::array<int, DISH_TYPES> counts{};
    for (const std::string& run : runs) {
        orders.push_back(ReadTypes(run));
        // ReadTypes returns only types from 1 to DISH_TYPES, so the index is in range.
        for (int type : orders.back()) ++counts[type - 1];
    }

    const auto percents = ReadShares(spawnPercent);
    for (int i = 0; i < DISH_TYPES; ++i) FillPool(menu[i], counts[i], percents);
    for (Order& order : orders) {
        for (int& entry : order) entry = GetFoodIdByType(entry);
    }
}

// A digit that is no type, or whose type has no dishes, becomes the first type that has some. If
// the whole menu is empty the digit is dropped, yet the customer keeps its place with an empty
// order.
std::vector<int> OrderFactory::ReadTypes(std::string_view run) const {
    if (run.size() > MAX_DISHES) engine::log::Warning("The order \"{}\" has too many dishes", run);
    const auto anyType = std::ranges::find_if_not(menu, &std::vector<int>::empty);
    std::vector<int> types;
    for (char digit : run.substr(0, MAX_DISHES)) {
        const int type = digit - '0';
        if (type >= 1 && type <= DISH_TYPES && !menu[type - 1].empty()) {
            types.push_back(type);
            continue;
        }
        engine::log::Warning("No unlocked dish of type '{}'", digit);
        if (anyType != menu.end()) types.push_back(int(anyType - menu.begin()) + 1);
    }
    return types;
}

void OrderFactory::FillPool(const std::vector<int>& dishes, int count, const std::map<int, int>& percents) {
    // Shares may add up to more than the whole; the sums are wide enough for any that a text can hold.
    std::int64_t remainder = WHOLE, unnamed = 0;
    for (int dish : dishes) {
        if (percents.contains(dish)) {
            remainder -= percents.at(dish);
        } else {
            ++unnamed;
        }
    }

    // For 5 orders and three dishes of which only the first has a share, 50: it gets 50 * 5 / 100
    // = 2 copies, the second 50 * 5 / (2 * 100) = 1, and the last the remaining 2. The pool thus
    // never holds fewer than `count`.
    std::int64_t pooled = 0;
    for (int dish : dishes) {
        std::int64_t copies = count - pooled;  // the last dish takes whatever rounding has left
        if (dish != dishes.back()) {
            copies = percents.contains(dish) ? std::int64_t{percents.at(dish)} * count / WHOLE
                                             : remainder * count / (unnamed * WHOLE);
        }
        // No more than `count` of a dish can ever be dealt, so more copies would change nothing.
        copiesLeft[dish] = int(std::clamp<std::int64_t>(copies, 0, count));
        pooled += copiesLeft[dish];
    }
}

// Draws among the dishes that have copies left; FillPool provides enough for each draw of the
// type.
int OrderFactory::GetFoodIdByType(int type) {
    std::vector<int> available = menu[type - 1];
    std::erase_if(available, [this](int dish) { return !IsThisIdAvailable(dish); });
    const int dish = engine::Random().Pick(available);
    --copiesLeft[dish];
    return dish;
}

}  // namespace level
