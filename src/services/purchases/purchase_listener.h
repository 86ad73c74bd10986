#pragma once

#include <functional>
#include <map>

#include "core/service.h"
#include "platform/store.h"

namespace services {

class CookingIAPButton;

/// What becomes, at the start, of a payment that no button of its product has taken.
enum class Untaken {
    Waits,       ///< a button of its product may yet take it
    Given,       ///< what it still gives has been handed over
    NothingNew,  ///< the player has all that it gives already
    Nothing,     ///< no offer sells it: it gives nothing at all
};

/// For a product with no goods in the catalogue, whose purchase does more than add goods.
struct UntakenRule {
    /// As its button's: whether the store may sell it again.
    bool consume = true;
    /// Says whether a button may yet take the payment, and if none will, hands over what it still gives.
    std::function<Untaken()> settle;

    /// For a product that no offer sells, whose price one shows struck out beside its own.
    static UntakenRule ForPriceOnly() {
        return {.settle = [] { return Untaken::Nothing; }};
    }
};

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
    /// Whether the goods of any payment for the product are still owed.
    static bool IsAnyOwed(const std::string& productId);
    /// Saves the game with the goods of these payments in it, then confirms them.
    static void Settle(const std::vector<platform::StorePurchase>& purchases, bool consume = true);

    /// Given by the feature that sells the product, before the game has loaded, for each product with no goods in the
    /// catalogue. Without one, a payment that no button takes waits for one.
    void SettleUntaken(std::string productId, UntakenRule rule) { untaken[std::move(productId)] = std::move(rule); }
    /// Null for a product without a rule.
    const UntakenRule* UntakenRuleOf(const std::string& productId) const;

private:
    void OnRegister() override;
    void OnUpdate() override;

    void OnPaid();
    void OnFailed(const std::string& productId, platform::PurchaseFailure reason);
    void DeliverPending();
    CookingIAPButton* ButtonFor(const std::string& productId) const;

    engine::Ref<CookingIAPButton> tapped;
    std::map<std::string, UntakenRule> untaken;
    bool isDeliveryDue = false;
};

}  // namespace services
