/*
 * Delivers, at the start of the game, paid purchases that are still owed, and then removes itself.
 * OnCompletePurchase only collects them, while IEProcess waits, grants each one and settles them
 * with the store in groups. Goods are given before the store is told, so a purchase that could not
 * be handled stays unsettled.
 */
#include "services/purchases/iap_silent_processer.h"

#include <algorithm>

#include "core/data/data_controller.h"
#include "core/item_type.h"
#include "engine/log.h"
#include "services/analytics/resource_log.h"
#include "services/purchases/pack.h"
#include "services/purchases/purchase_listener.h"

namespace services {

using core::Data;

void IAPSilentProcesser::OnCreate() {
    // The waiting sequence belongs to this object, which must therefore outlive a change of scene.
    engine::KeepAcrossScenes(GetObject());
    PurchaseListener::Instance().DeliverSoon();
    Start(IEProcess());
}

void IAPSilentProcesser::OnCompletePurchase(const platform::StorePurchase& purchase) {
    // A purchase reported twice during the wait is kept once, so it is not granted twice.
    if (std::ranges::count(iapPacks, purchase) == 0) iapPacks.push_back(purchase);
}

engine::Sequence IAPSilentProcesser::IEProcess() {
    co_await engine::Seconds(FIRST_WAIT);
    co_await engine::Until([this] { return canProcessIAP; });
    std::vector<platform::StorePurchase> granted, kept;
    for (const auto& purchase : iapPacks) {
        // Asked after the wait and not on arrival, since the purchase may have been delivered
        // elsewhere meanwhile.
        if (!PurchaseListener::IsOwed(purchase)) continue;
        if (ProcessPurchase(purchase.productId)) {
            granted.push_back(purchase);
        } else if (const UntakenRule* rule = PurchaseListener::Instance().UntakenRuleOf(purchase.productId)) {
            // The rule is tried only when the built-in pack gave nothing. Its consume flag picks
            // the list, and a purchase that still waits, or has no rule, enters neither.
            if (SettleUntaken(purchase, *rule)) (rule->consume ? granted : kept).push_back(purchase);
        }
    }
    PurchaseListener::Settle(granted);
    if (!kept.empty()) PurchaseListener::Settle(kept, false);
    GetObject().Destroy();
}

// Calling settle may hand out goods, so it runs once and its result is kept. Every end but Waits
// counts as settled, even when nothing was given.
bool IAPSilentProcesser::SettleUntaken(const platform::StorePurchase& purchase, const UntakenRule& rule) {
    const Untaken end = rule.settle();
    if (end == Untaken::Given) {
        engine::log::Info("The payment {} for {}, which no button takes any more, is delivered at the start",
                          purchase.transactionId, purchase.productId);
    } else if (end == Untaken::NothingNew) {
        engine::log::Warning("The payment {} for {} gives nothing that the player lacks, and is settled at the start",
                             purchase.transactionId, purchase.productId);
    } else if (end == Untaken::Nothing) {
        engine::log::Warning("The payment {} for {} buys nothing, since no offer sells it, and is settled at the start",
                             purchase.transactionId, purchase.productId);
    }
    return end != Untaken::Waits;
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
        // Gold is listed among the items but has its own balance and its own log, so it must not
        // go through AddItem.
        if (itemId == core::RewardId::Gold) {
            Data().AddGold(amount);
            LogGoldFlow(FlowType::Source, PLACE, amount);
        } else {
            Data().AddItem(itemId, amount);
            LogItemFlow(FlowType::Source, PLACE, itemId, amount);
        }
    }
    // False tells IEProcess that this pack had nothing to give, so it turns to the rule for
    // untaken purchases.
    return pack.HasGoods();
}

}  // namespace services
