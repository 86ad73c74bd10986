/*
 * Puts each service on an object of its own, starting with the backend client. The purchase
 * services at the end work together at run time: the listener reports to the transaction overlay
 * and hands payments that no button takes to the silent processor.
 */
#include "services/services.h"

#include "core/data/data_controller.h"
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
#include "services/purchases/products.h"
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
    // The rule is registered right here because it has to be in place before the game has loaded.
    // `consume = false` makes this a lasting purchase that the store may not sell again. The
    // closure reads the save when it is called, not now: with `RemoveAds()` at 0 the payment waits
    // for its card, and with any other value there is nothing new to give.
    CreateObject("PurchaseListener")
        .Add<PurchaseListener>()
        .SettleUntaken(product::REMOVE_ADS, {.consume = false, .settle = [] {
                                                 // Its card shows while the ads are on; once any purchase has turned
                                                 // them off, there is nothing left for it to do.
                                                 return core::Data().RemoveAds() != 0 ? Untaken::NothingNew
                                                                                      : Untaken::Waits;
                                             }});
    CreateObject("IAPSilentProcesser").Add<IAPSilentProcesser>();
}

}  // namespace services
