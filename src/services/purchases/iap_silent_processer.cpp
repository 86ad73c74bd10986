#include "services/purchases/iap_silent_processer.h"

#include <algorithm>

#include "core/data/data_controller.h"
#include "core/item_type.h"
#include "services/analytics/resource_log.h"
#include "services/purchases/pack.h"
#include "services/purchases/purchase_listener.h"

namespace services {

using core::Data;

void IAPSilentProcesser::OnCreate() {
    engine::KeepAcrossScenes(GetObject());
    PurchaseListener::Instance().DeliverSoon();
    Start(IEProcess());
}

void IAPSilentProcesser::OnCompletePurchase(const platform::StorePurchase& purchase) {
    if (std::ranges::count(iapPacks, purchase) == 0) iapPacks.push_back(purchase);
}

engine::Sequence IAPSilentProcesser::IEProcess() {
    co_await engine::Seconds(FIRST_WAIT);
    co_await engine::Until([this] { return canProcessIAP; });
    std::vector<platform::StorePurchase> granted;
    for (const auto& purchase : iapPacks) {
        if (PurchaseListener::IsOwed(purchase) && ProcessPurchase(purchase.productId)) granted.push_back(purchase);
    }
    PurchaseListener::Settle(granted);
    GetObject().Destroy();
}

bool IAPSilentProcesser::ProcessPurchase(const std::string& packId) {
    constexpr const char* PLACE = "iap";
    const Pack pack = IAPPackHelper::BuiltIn().PackOrEmpty(packId);
    if (pack.rubyAmount > 0) {
        Data().AddRuby(pack.rubyAmount);
        LogRubyFlow(FlowType::Source, PLACE, pack.rubyAmount);
    }
    if (pack.unlimitedEnergyTime > 0) Data().AddUnlimitedEnergy(pack.unlimitedEnergyTime);
    for (const auto& [itemId, amount] : pack.Items()) {
        if (itemId == core::RewardId::Gold) {
            Data().AddGold(amount);
            LogGoldFlow(FlowType::Source, PLACE, amount);
        } else {
            Data().AddItem(itemId, amount);
            LogItemFlow(FlowType::Source, PLACE, itemId, amount);
        }
    }
    return pack.HasGoods();
}

}  // namespace services
