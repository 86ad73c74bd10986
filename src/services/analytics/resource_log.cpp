/*
 * Adds the highest passed level, read at the moment of the call, to each resource movement and
 * sends it to the publisher's analytics. The currency and item helpers only choose the two labels
 * and leave the rest to `LogResource`.
 */
#include "services/analytics/resource_log.h"

#include "core/data/data_controller.h"

namespace services {

void LogResource(FlowType flow, const std::string& place, const std::string& itemId, const std::string& currency,
                 int amount) {
    const int level = core::Data().GetMaxPassedLevelToInt();
    platform::GetPublisherAnalytics().LogResource({level, flow, place, itemId, currency, amount});
}

void LogGoldFlow(FlowType flow, const std::string& place, int amount) {
    LogResource(flow, place, "gold", "gold", amount);
}

void LogRubyFlow(FlowType flow, const std::string& place, int amount) {
    LogResource(flow, place, "ruby", "ruby", amount);
}

void LogItemFlow(FlowType flow, const std::string& place, int itemId, int amount) {
    // The id goes out as text and the catalogue name takes the currency's place.
    LogResource(flow, place, std::to_string(itemId), core::Data().GetItemName(itemId), amount);
}

void LogUnlimitedEnergyFlow(FlowType flow, const std::string& place, int minutes) {
    // The amount here is a duration in minutes, not a number of units.
    LogResource(flow, place, "unlimit energy", "unlimit energy", minutes);
}

}  // namespace services
