/*
 * Changes the player's stock first and reports the change to analytics afterwards, so a refused
 * purchase leaves no trace in either.
 */
#include "level/boosters/item_spending.h"

#include "core/data/data_controller.h"
#include "services/analytics/api_controller.h"
#include "services/analytics/resource_log.h"

namespace level {

using services::FlowType;

void SpendItem(int itemId, const std::string& place) {
    core::Data().UseItem(itemId, 1);
    services::LogItemFlow(FlowType::Sink, place, itemId, 1);
    core::Data().SaveData(true);
}

bool BuyItem(int itemId, int amount, int price, const std::string& place) {
    // A negative price is refused because subtracting it would add rubies. A price of 0 passes
    // even for a player with no rubies.
    if (price < 0 || core::Data().Ruby() < price) return false;
    core::Data().AddRuby(-price);
    core::Data().AddItem(itemId, amount);
    services::APIController::Instance().LogEventSpentRuby(price, "buy_item");
    services::LogRubyFlow(FlowType::Sink, place, price);
    services::LogItemFlow(FlowType::Source, place, itemId, amount);
    return true;
}

}  // namespace level
