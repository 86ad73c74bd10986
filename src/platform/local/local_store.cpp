/*
 * Sells test products through a chain of delayed steps. Purchase checks the request and calls the
 * presenter, Answer takes the player's choice, and Pay books the payment in the ledger and
 * announces it with onPaid; a refusal on the way ends in Fail and onFailed. A payment stays
 * pending, across restarts too, until Confirm removes it. Pay saves the ledger before it announces
 * anything, so a listener hears only of payments on record.
 */
#include "platform/local/local_store.h"

#include <algorithm>
#include <cmath>

#include "engine/assets.h"
#include "engine/localization.h"
#include "engine/log.h"
#include "engine/world.h"
#include "platform/files.h"
#include "platform/settings.h"

namespace platform {
namespace {

const std::string LEDGER_FILE = "store/pending.json";
constexpr float PAYMENT_SECONDS = 0.4f, SLOW_PAYMENT_SECONDS = 10;
constexpr std::int64_t MICROS_PER_CENT = StoreProduct::MICROS / 100;
constexpr int MOST_PAYMENTS = 1'000'000'000;
/// In dollars: far above any store's, and low enough that sums of micros cannot overflow.
constexpr double MOST_PRICE = 1e9;

struct Listing {
    std::string id;
    double price = 0;

    void Describe(engine::json::Fields& field) { field("id", id)("price", price); }
};

struct Listings {
    std::vector<Listing> packs;

    void Describe(engine::json::Fields& field) { field("packs", packs); }
};

// Read afresh at each call, so the mode can change while the game runs.
bool StoreIs(std::string_view mode) {
    return GetSettings().Text("stand_in_store") == mode;
}

/// The products of a family share a title: "com.griddlerush.ruby2" reads as the text "product_ruby".
std::string TitleOf(const std::string& productId) {
    // Without a dot, rfind gives npos, and npos + 1 wraps to 0, which takes the whole id.
    const std::string sku = productId.substr(productId.rfind('.') + 1);
    return engine::Tr("product_" + sku.substr(0, sku.find_first_of("0123456789")), sku);
}

}  // namespace

Store& GetStore() {
    return engine::Use<Store>();
}

LocalStore::LocalStore(Presenter presenter) : presenter(std::move(presenter)) {
    LoadLedger();
    // A store that is closed at the start never initialises, so it has no products and Purchase
    // fails as Unavailable.
    if (!StoreIs("closed")) Later([this] { Initialise(); });
}

void LocalStore::Initialise() {
    LoadProducts();
    engine::GetLocalization().onLanguageChanged.Connect(*this, [this] { LoadProducts(); });
    // Set before the signal, so that a listener can already buy and read Pending.
    isInitialised = true;
    onInitialised();
}

void LocalStore::LoadProducts() {
    products.clear();
    const std::string text = engine::GetAssets().Read("config/iap_packs.json").value_or("");
    for (const Listing& listing : engine::json::Parse<Listings>(text).value_or(Listings{}).packs) {
        // Rounded, not cut: 0.29 * 100 is just under 29 in floating point, and still gives 29
        // cents, "$0.29". Text and micros both come from the cents, so they agree.
        const std::int64_t cents = std::llround(std::clamp(listing.price, 0.0, MOST_PRICE) * 100);
        products.push_back({.id = listing.id,
                            .title = TitleOf(listing.id),
                            .description = engine::Tr("store_test_purchase"),
                            .priceText = fmt::format("${}.{:02}", cents / 100, cents % 100),
                            .isoCurrencyCode = "USD",
                            .priceMicros = cents * MICROS_PER_CENT});
    }
}

void LocalStore::LoadLedger() {
    const auto text = GetFiles().Read(LEDGER_FILE);
    if (!text) return;
    std::string error;
    auto stored = engine::json::Parse<Ledger>(*text, &error);
    // The count names the next payment, so it must be able to go on counting.
    if (stored && (stored->payments < 0 || stored->payments > MOST_PAYMENTS)) {
        error = fmt::format("{} payments", stored->payments);
        stored.reset();
    }
    if (stored) {
        ledger = std::move(*stored);
    } else {
        engine::log::Warning("The test store starts afresh, since {} is damaged: {}", LEDGER_FILE, error);
        // Done before a later save writes over the damaged file; the ledger in memory stays empty,
        // at 0 payments.
        SetAside(GetFiles(), LEDGER_FILE);
    }
}

bool LocalStore::SaveLedger() const {
    return GetFiles().Write(LEDGER_FILE, engine::json::Write(ledger));
}

// The pointer leads into `products`, which a change of language rebuilds, so it must not be kept.
const StoreProduct* LocalStore::FindProduct(const std::string& productId) const {
    const auto found = std::ranges::find(products, productId, &StoreProduct::id);
    return found == products.end() ? nullptr : &*found;
}

void LocalStore::Purchase(const std::string& productId) {
    if (!isInitialised || StoreIs("closed")) return Fail(productId, PurchaseFailure::Unavailable);
    if (isBusy) return Fail(productId, PurchaseFailure::Busy);
    const StoreProduct* product = FindProduct(productId);
    if (!product) return Fail(productId, PurchaseFailure::UnknownProduct);
    if (Owns(productId)) return Fail(productId, PurchaseFailure::Owned);
    // Set before the presenter runs, as that may answer at once. It stays set until the purchase
    // is refused or the payment's delay ends, so the presenter must answer.
    isBusy = true;
    presenter(*product, Guarded([this, productId](bool agreed) { Answer(productId, agreed); }));
}

void LocalStore::Answer(const std::string& productId, bool agreed) {
    if (!agreed || StoreIs("declines")) {
        isBusy = false;
        return Fail(productId, agreed ? PurchaseFailure::Declined : PurchaseFailure::Cancelled);
    }
    Later(
        [this, productId] {
            isBusy = false;
            Pay(productId);
        },
        StoreIs("slow") ? SLOW_PAYMENT_SECONDS : PAYMENT_SECONDS);
}

void LocalStore::Pay(const std::string& productId) {
    // Checked again, since Pay can be called without Purchase.
    if (Owns(productId)) return Fail(productId, PurchaseFailure::Owned);
    // After 4 payments the next is "test-5"; the count is saved with it, so a restart does not
    // reuse the id.
    const StorePurchase purchase{fmt::format("test-{}", ++ledger.payments), productId};
    ledger.pending.push_back({purchase});
    // Like a real store, it takes no payment that it cannot keep a record of.
    if (!SaveLedger()) {
        engine::log::Warning("The test store takes no payment for {}, as it cannot record it", productId);
        // Both changes are undone, so the next attempt takes the same number.
        --ledger.payments;
        ledger.pending.pop_back();
        return Fail(productId, PurchaseFailure::Unavailable);
    }
    Later([this, purchase] { onPaid(purchase); });
}

void LocalStore::Fail(const std::string& productId, PurchaseFailure reason) {
    Later([this, productId, reason] { onFailed(productId, reason); });
}

std::vector<StorePurchase> LocalStore::Pending() const {
    if (!isInitialised) return {};
    return {ledger.pending.begin(), ledger.pending.end()};
}

void LocalStore::Confirm(const StorePurchase& purchase, bool consume) {
    const auto erased = std::erase_if(ledger.pending, [&](const StorePurchase& each) { return each == purchase; });
    // A purchase confirmed twice erases nothing the second time, and so grants nothing.
    if (erased > 0 && !consume && !Owns(purchase.productId)) ledger.owned.push_back(purchase.productId);
    SaveLedger();
}

bool LocalStore::Owns(const std::string& productId) const {
    return std::ranges::count(ledger.owned, productId) > 0;
}

std::string LocalStore::NameOf(PurchaseFailure reason) const {
    // Indexed by the reason's number, so the keys must keep the enum's order.
    constexpr const char* KEYS[] = {"store_cancelled",       "store_declined", "store_unavailable",
                                    "store_unknown_product", "store_busy",     "store_owned"};
    return engine::Tr(KEYS[int(reason)]);
}

}  // namespace platform
