#include "services/services.h"

#include "pexa_sdk/core/pexa_core.h"
#include "services/ads/ads_controller.h"
#include "services/ads/ironsource_ads_controller.h"
#include "services/ads/ump_manager.h"
#include "services/analytics/api_controller.h"
#include "services/analytics/app_flyer_controller.h"
#include "services/backend/pexa_controller.h"
#include "services/notifications/push_notification.h"
#include "services/purchases/iap_silent_processer.h"
#include "services/purchases/iap_transaction_status.h"
#include "services/purchases/purchase_listener.h"

namespace services {

void AddServices() {
    using engine::CreateObject;
    CreateObject("PexaCore").Add<Pexa::PexaCore>(Pexa::ClientSettings::Configured());
    CreateObject("PexaController").Add<PexaController>();
    CreateObject("APIController").Add<APIController>();
    CreateObject("AppFlyerController").Add<AppFlyerController>();
    CreateObject("IronsourceAdsController").Add<IronsourceAdsController>();
    CreateObject("AdsController").Add<AdsController>();
    CreateObject("UMPManager").Add<UMPManager>();
    CreateObject("PushNotification").Add<PushNotification>();
    CreateObject("IAPTransactionStatus").Add<IAPTransactionStatus>();
    CreateObject("PurchaseListener").Add<PurchaseListener>();
    CreateObject("IAPSilentProcesser").Add<IAPSilentProcesser>();
}

}  // namespace services
