#pragma once

#include <vector>

#include "core/collaborators.h"
#include "engine/component.h"
#include "platform/store.h"
#include "services/purchases/purchase_listener.h"

namespace services {

/// Takes the purchases that complete while the game is loading. Once there is a save, it grants them from the
/// built-in catalogue, with no popup and without recording them, and removes itself. A product with no goods there
/// stays pending for its own button, unless its rule says that none will take it any more: then it is settled.
class IAPSilentProcesser : public engine::Component, public core::PurchaseQueue {
public:
    void OnCompletePurchase(const platform::StorePurchase& purchase);
    void ReleasePurchases() override { canProcessIAP = true; }
    /// Returns whether there was anything to grant.
    static bool ProcessPurchase(const std::string& packId);

private:
    static constexpr float FIRST_WAIT = 1;

    void OnCreate() override;
    engine::Sequence IEProcess();
    /// Whether the rule settled it.
    static bool SettleUntaken(const platform::StorePurchase& purchase, const UntakenRule& rule);

    std::vector<platform::StorePurchase> iapPacks;
    bool canProcessIAP = false;
};

}  // namespace services
