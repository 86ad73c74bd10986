#pragma once

#include <string>

#include "core/service.h"
#include "platform/attribution.h"

namespace services {

/// Starts the attribution SDK, once a run. The game has no use for the conversion data that it sends back.
class AppFlyerController : public core::Service<AppFlyerController, core::LaterCopy::DestroysItself>,
                           public platform::Attribution::ConversionListener {
public:
    /// The "af_purchase" event.
    static void LogPurchase(const std::string& revenue, const std::string& contentId, const std::string& currency);

private:
    void OnRegister() override;
};

}  // namespace services
