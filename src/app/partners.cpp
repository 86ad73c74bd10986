/*
 * Binds local implementations to the interfaces for ads, consent, analytics, notifications and
 * protected storage, and sets up HTTP over both a local backend and curl.
 */
#include "app/app.h"
#include "app/wiring.h"
#include "platform/desktop/curl_http.h"
#include "platform/local/local_ads.h"
#include "platform/local/local_analytics.h"
#include "platform/local/local_backend.h"
#include "platform/local/local_notifications.h"
#include "platform/local/local_protected_storage.h"
#include "services/ads/stand_in_sheets.h"

namespace app {

void PlugPartners(App& app) {
    using namespace platform;
    // `Plug` returns the new object, which is how the sheet that shows the ad is attached.
    app.Plug<AdMediation, LocalAdMediation>().presenter = services::ShowTestAd;
    app.Plug<Consent, LocalConsent>().presenter = services::ShowTestConsentForm;
    app.Plug<Analytics, LocalAnalytics>();
    app.Plug<PublisherAnalytics, LocalPublisherAnalytics>();
    app.Plug<Attribution, LocalAttribution>();
    app.Plug<LocalNotifications, LocalNotificationSchedule>();
    app.Plug<PushMessaging, LocalPushMessaging>();
    app.Plug<ProtectedStorage, LocalProtectedStorage>();
    LocalBackend& backend = app.Plug<LocalBackend>();
    // The router needs both of its targets, so the backend and the curl client are plugged before
    // it is built.
    app.Plug<Http, RoutingHttp>(backend, app.Plug<CurlHttp>());
}

}  // namespace app
