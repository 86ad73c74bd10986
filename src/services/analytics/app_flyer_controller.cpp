/*
 * Gives the attribution SDK its key and app id from the settings, with this object as the
 * listener, before starting it. Purchases then go out as one event whose three values all travel
 * as text.
 */
#include "services/analytics/app_flyer_controller.h"

#include "platform/settings.h"

namespace services {

void AppFlyerController::OnRegister() {
    const platform::Settings& settings = platform::GetSettings();
    platform::GetAttribution().Initialise(settings.Text("attribution_dev_key"), settings.Text("store_app_id"), *this);
    platform::GetAttribution().Start();
}

void AppFlyerController::LogPurchase(const std::string& revenue, const std::string& contentId,
                                     const std::string& currency) {
    platform::GetAttribution().SendEvent(
        "af_purchase", {{"af_revenue", revenue}, {"af_content_id", contentId}, {"af_currency", currency}});
}

}  // namespace services
