#pragma once

#include <vector>

#include "core/collaborators.h"
#include "engine/component.h"
#include "platform/store.h"

namespace services {

/// Takes the purchases that complete while the game is loading. Once there is a save, it grants them from the
/// built-in catalogue, with no popup and without recording them, and removes itself. A product with no goods there
/// stays pending, for its own button.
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

    std::vector<platform::StorePurchase> iapPacks;
    bool canProcessIAP = false;
};

}  // namespace services
