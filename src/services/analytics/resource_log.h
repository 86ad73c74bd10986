#pragma once

#include <string>

#include "platform/publisher_analytics.h"

/// Resource-flow records for the publisher's analytics, each at the player's overall level.
namespace services {

using platform::FlowType;

void LogResource(FlowType flow, const std::string& place, const std::string& itemId, const std::string& currency,
                 int amount);

void LogGoldFlow(FlowType flow, const std::string& place, int amount);
void LogRubyFlow(FlowType flow, const std::string& place, int amount);
/// Under the item's id and its catalogue name.
void LogItemFlow(FlowType flow, const std::string& place, int itemId, int amount);
void LogUnlimitedEnergyFlow(FlowType flow, const std::string& place, int minutes);

}  // namespace services
