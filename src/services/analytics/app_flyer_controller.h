#pragma once

#include <string>

#include "engine/world.h"
#include "platform/attribution.h"

namespace services {

/// Starts the attribution SDK, once a run. The game has no use for the conversion data that it sends back.
class AppFlyerController : public engine::Component,
                           public engine::Single<AppFlyerController>,
                           public platform::Attribution::ConversionListener {
public:
    /// The "af_purchase" event.
    static void LogPurchase(const std::string& revenue, const std::string& contentId, const std::string& currency);

private:
    void OnStart() override;
};

}  // namespace services
