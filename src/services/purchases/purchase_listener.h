#pragma once

#include "core/service.h"
#include "platform/store.h"

namespace services {

class CookingIAPButton;

/// Sees to it that each payment is granted exactly once. It goes to the button that was tapped, else to the first
/// button of its product that is showing, else to the silent processor; with no taker it stays pending in the store.
/// The store hears of a delivery only once the goods are on the disk.
class PurchaseListener : public core::Service<PurchaseListener, core::LaterCopy::DestroysItself> {
public:
    void Purchase(CookingIAPButton& button);
    /// Offers the pending payments again on the next frame, when whatever was just built has its handlers.
    void DeliverSoon() { isDeliveryDue = true; }

    /// Whether its goods are still owed.
    static bool IsOwed(const platform::StorePurchase& purchase);
    /// Saves the game with the goods of these payments in it, then confirms them.
    static void Settle(const std::vector<platform::StorePurchase>& purchases, bool consume = true);

private:
    void OnRegister() override;
    void OnUpdate() override;

    void OnPaid();
    void OnFailed(platform::PurchaseFailure reason);
    void DeliverPending();
    CookingIAPButton* ButtonFor(const std::string& productId) const;

    engine::Ref<CookingIAPButton> tapped;
    bool isDeliveryDue = false;
};

}  // namespace services
