#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/signal.h"

namespace platform {

/// Something that the store sells, in the player's language and currency.
struct StoreProduct {
    static constexpr std::int64_t MICROS = 1'000'000;

    std::string id;
    std::string title;
    std::string description;
    std::string priceText;
    std::string isoCurrencyCode;
    /// In millionths of the currency, so that sums of money stay exact.
    std::int64_t priceMicros = 0;
};

/// One payment.
struct StorePurchase {
    std::string transactionId;
    std::string productId;

    bool operator==(const StorePurchase&) const = default;
};

/// `Owned`: the player owns it already, and it is not consumed.
enum class PurchaseFailure { Cancelled, Declined, Unavailable, UnknownProduct, Busy, Owned };

/// The in-app purchase store. A payment stays pending, across restarts too, until the game confirms it. Every answer
/// comes on a later frame.
class Store {
public:
    virtual ~Store() = default;

    virtual bool IsInitialised() const = 0;
    /// Null for an id that it does not sell.
    virtual const StoreProduct* FindProduct(const std::string& productId) const = 0;
    /// Answers with `onPaid` or `onFailed`.
    virtual void Purchase(const std::string& productId) = 0;
    /// Paid for and not yet confirmed, oldest first.
    virtual std::vector<StorePurchase> Pending() const = 0;
    /// The goods were handed over. A product that is not consumed can be restored later.
    virtual void Confirm(const StorePurchase& purchase, bool consume) = 0;
    /// False, with no answer, where the store cannot restore.
    virtual bool Restore(std::function<void(bool success, const std::string& text)> onRestored) = 0;
    /// What the store calls a failure, for the player to read.
    virtual std::string NameOf(PurchaseFailure reason) const = 0;

    engine::Signal<> onInitialised;
    engine::Signal<const StorePurchase&> onPaid;
    engine::Signal<const std::string& /*productId*/, PurchaseFailure> onFailed;
};

Store& GetStore();

}  // namespace platform
