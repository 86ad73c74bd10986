#pragma once

#include "engine/json.h"
#include "platform/local/stand_in.h"
#include "platform/store.h"

namespace platform {

/// A store that charges nothing. It sells what the built-in catalogue lists, in dollars, and keeps the payments that
/// the game has not confirmed in "store/pending.json", with what the player owns: a product confirmed as not consumed,
/// which it does not sell again. The setting "stand_in_store" makes it slow or fail.
class LocalStore : public Store, public StandIn {
public:
    /// Asks the player, and answers whether they agreed to buy.
    using Presenter = std::function<void(const StoreProduct&, std::function<void(bool agreed)>)>;

    explicit LocalStore(Presenter presenter);

    bool IsInitialised() const override { return isInitialised; }
    const StoreProduct* FindProduct(const std::string& productId) const override;
    void Purchase(const std::string& productId) override;
    std::vector<StorePurchase> Pending() const override;
    void Confirm(const StorePurchase& purchase, bool consume) override;
    bool Restore(std::function<void(bool, const std::string&)>) override { return false; }
    std::string NameOf(PurchaseFailure reason) const override;

    /// Books a payment, as when one goes through long after the sheet has closed. A product that the player owns is
    /// not paid for again.
    void Pay(const std::string& productId);
    bool Owns(const std::string& productId) const;
    /// Empty until it has initialised.
    const std::vector<StoreProduct>& Products() const { return products; }

private:
    struct Payment : StorePurchase {
        void Describe(engine::json::Fields& field) { field("transactionId", transactionId)("productId", productId); }
    };
    struct Ledger {
        int payments = 0;
        std::vector<Payment> pending;
        std::vector<std::string> owned;  ///< product ids

        void Describe(engine::json::Fields& field) { field("payments", payments)("pending", pending)("owned", owned); }
    };

    void Initialise();
    void LoadProducts();
    void LoadLedger();
    bool SaveLedger() const;
    void Answer(const std::string& productId, bool agreed);
    void Fail(const std::string& productId, PurchaseFailure reason);

    Presenter presenter;
    std::vector<StoreProduct> products;
    Ledger ledger;
    bool isInitialised = false;
    bool isBusy = false;
};

}  // namespace platform
