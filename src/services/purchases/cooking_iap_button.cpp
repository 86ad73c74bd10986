/*
 * Runs a shop button from the tap to the recorded purchase, or through a restore. PurchaseProduct
 * hands the button to PurchaseListener, and the result arrives in OnCompletePurchase,
 * OnFailPurchase or OnOwnedAlready. A completed purchase first lets the listeners grant the goods,
 * then updates spend, player class, the ads switch and the analytics. The free functions at the
 * end build buttons and price labels from the store's product data.
 */
#include "services/purchases/cooking_iap_button.h"

#include "core/account/database_controller.h"
#include "core/data/data_controller.h"
#include "core/data/level_data_controller.h"
#include "core/data/player_classify_controller.h"
#include "core/data/saturating.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/publisher_analytics.h"
#include "services/analytics/api_controller.h"
#include "services/analytics/app_flyer_controller.h"
#include "services/purchases/iap_transaction_status.h"
#include "services/purchases/pack.h"
#include "services/purchases/purchase_listener.h"

namespace services {

using core::Data;
using platform::GetStore;
using platform::Prefs;
using platform::StoreProduct;

namespace {

constexpr const char* FIRST_IAP = "first_iap";
/// What is left of a price after the store's fee.
constexpr int REVENUE_PERCENT = 70;

/// Exact, and without trailing zeros: a price of 9.99 gives "6.993".
std::string RevenueText(const StoreProduct& product) {
    // The price in millionths times a whole percentage counts hundred-millionths, which is why
    // eight decimals hold the result exactly.
    constexpr std::int64_t WHOLE = StoreProduct::MICROS * 100;
    // A store may name any price; one that the sum cannot hold shows as the largest that it can.
    constexpr std::int64_t MOST_MICROS = std::numeric_limits<std::int64_t>::max() / REVENUE_PERCENT;
    // The clamp must come before the multiplication, because signed overflow is undefined. A
    // negative price counts as 0.
    const std::int64_t revenue = std::clamp<std::int64_t>(product.priceMicros, 0, MOST_MICROS) * REVENUE_PERCENT;
    // The padding keeps the zeros after the point: a price of 0.10 leaves a remainder of 7000000,
    // which must read "0.07000000" and not "0.7".
    std::string text = fmt::format("{}.{:08}", revenue / WHOLE, revenue % WHOLE);
    // The point stops the trimming, so zeros of the whole part survive: a price of 100 goes from
    // "70.00000000" to "70." and then, with the point dropped, to "70".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

CookingIAPButton::CookingIAPButton(std::string productId, std::string whereStr, IAPButtonType buttonType)
    : productId(std::move(productId)), whereStr(std::move(whereStr)), buttonType(buttonType) {}

engine::Button& CookingIAPButton::Control() const {
    return *engine::Ref(GetObject().Get<engine::Button>());
}

void CookingIAPButton::OnCreate() {
    if (auto* control = GetObject().Get<engine::Button>()) {
        control->onClick.Connect(*this,
                                 [this] { buttonType == IAPButtonType::Restore ? Restore() : PurchaseProduct(); });
    }
    // A restore button sells no product, so the store texts and the checks of the product id do
    // not concern it.
    if (buttonType == IAPButtonType::Restore) return;
    GetStore().onInitialised.Connect(*this, [this] { UpdateText(); });
    if (productId.empty()) {
        engine::log::Error("IAPButton productId is empty");
    } else if (GetStore().IsInitialised() && !GetStore().FindProduct(productId)) {
        engine::log::Warning("The product catalog has no product with the ID \"{}\"", productId);
    }
}

void CookingIAPButton::OnEnable() {
    if (buttonType == IAPButtonType::Restore) return;
    UpdateText();
    // Asks for waiting purchases now that this button is showing and can take one of its product.
    PurchaseListener::Instance().DeliverSoon();
}

// Runs again when the store becomes ready. Until the product is found, the texts stay as they
// were, so a label keeps its placeholder.
void CookingIAPButton::UpdateText() {
    const StoreProduct* product = GetStore().FindProduct(productId);
    if (!product) return;
    if (titleText) titleText->Set(product->title);
    if (descriptionText) descriptionText->Set(product->description);
    if (priceText) priceText->Set(product->priceText);
}

void CookingIAPButton::PurchaseProduct() {
    if (buttonType == IAPButtonType::Restore) return;
    platform::GetAnalytics().LogEvent("shop", {{"click_buy", productId}});
    // The overlay opens before the store is asked, so even an immediate answer comes after it.
    IAPTransactionStatus::Instance().OpenTransactionOverlay();
    PurchaseListener::Instance().Purchase(*this);
}

// The id is stored before the signal, so listeners can already read it. RewardPurchase must come
// before AdoptLegacySpend, which looks at the total that includes this purchase.
void CookingIAPButton::OnCompletePurchase(const StoreProduct& product) {
    Data().idIAP = product.id;
    onPurchaseComplete();
    AppFlyerController::LogPurchase(RevenueText(product), "new" + product.id, product.isoCurrencyCode);
    RewardPurchase(product);
    AdoptLegacySpend();
}

void CookingIAPButton::OnFailPurchase(platform::PurchaseFailure reason) {
    IAPTransactionStatus::Instance().ShowStatus(false, reason);
}

// Leaves out RewardPurchase, so the spend total and the purchase logs do not count the same
// product twice.
void CookingIAPButton::OnOwnedAlready() {
    engine::log::Info("The store says that the player owns {} already: it is given back, and nothing is charged",
                      productId);
    Data().idIAP = productId;
    onPurchaseComplete();
    Data().SetRemoveAds(1);  // as a restore does
    IAPTransactionStatus::Instance().ShowStatus(true);
    Data().SaveData(true);
}

void CookingIAPButton::RewardPurchase(const StoreProduct& product) {
    // The new total is in place before the player class is updated and the paying type is logged.
    Data().SetUserIapValue(core::FiniteSum(Data().UserIapValue(), IAPPackHelper::GetPackPrice(product.id)));
    core::PlayerClassifyController::Instance().UpdatePlayerClassifyLevel();
    APIController::Instance().LogPayingType();
    Data().SetRemoveAds(1);
    if (Prefs().GetInt(FIRST_IAP) == 0) ReportFirstPurchase();
    // The publisher's log is skipped offline and for test users; the spend and the ads switch
    // above are set regardless.
    if (platform::GetDevice().IsOnline() && !Data().IsTestUser()) {
        platform::GetPublisherAnalytics().LogPurchase({.productId = productId,
                                                       .currencyCode = product.isoCurrencyCode,
                                                       .localPrice = double(product.priceMicros) / StoreProduct::MICROS,
                                                       .transactionId = productId,
                                                       .place = whereStr});
    }
    IAPTransactionStatus::Instance().ShowStatus(true);
}

// Outside a level, chapter 1 level 1 stands in. Chapter 2, level 5 with a state of 3 is reported
// as "2_5_3". The preference written at the end keeps later purchases from being reported as the
// first.
void CookingIAPButton::ReportFirstPurchase() const {
    const auto& current = core::LevelDataController::Instance().currentLevel;
    const core::LevelId level = current ? core::LevelId{current->chapter, current->id} : core::LevelId{1, 1};
    const int stars = core::RestaurantStore::Of(level.chapter).GetLevelState(level.chapter, level.level);
    APIController::Instance().FirstIAPEvent(productId, fmt::format("{}_{}_{}", level.chapter, level.level, stars));
    Prefs().SetInt(FIRST_IAP, 1);
}

void CookingIAPButton::AdoptLegacySpend() const {
    // Still zero after a purchase only when nothing was counted before and this pack's price adds
    // nothing. The total is then taken from the older preference, and the first-purchase event
    // goes out only if that is zero too.
    if (Data().UserIapValue() != 0) return;
    Data().SetUserIapValue(Prefs().GetFloat(IAPPackHelper::IAP_VALUE));
    if (Data().UserIapValue() == 0) APIController::Instance().LogEventFirstInapp(productId);
}

void CookingIAPButton::Restore() {
    if (buttonType != IAPButtonType::Restore) return;
    const auto onRestored = [this](bool success, const std::string& text) { OnTransactionsRestored(success, text); };
    if (!GetStore().Restore(Guarded(onRestored))) {
        engine::log::Warning("The restore button is not supported on {}", platform::GetDevice().OperatingSystem());
    }
}

// A failed restore is only logged and leaves the saved data untouched.
void CookingIAPButton::OnTransactionsRestored(bool success, const std::string&) {
    engine::log::Info("Transactions restored: {}", success);
    if (!success) return;
    core::DatabaseController::Instance().SpawnRestoreOverlay();
    Data().SetRemoveAds(1);
    Data().SaveData(true);
}

CookingIAPButton& BuyButton(engine::Object& parent, std::string name, std::string productId, engine::Vec2 at,
                            engine::Vec2 size) {
    using namespace engine::literals;
    ui::KitButton& control = ui::TextButton(parent, name, "store_buy"_tr, at, ui::Tone::Gold, size);
    // The name is moved only here because the text button above still needs it.
    auto& button = control.GetObject().Add<CookingIAPButton>(std::move(productId), std::move(name));
    // The label is attached after the component was added, so an update made during the adding
    // could not reach it; hence the explicit call below.
    button.priceText = control.label;
    button.UpdateText();
    return button;
}

// The price is read once, when the label is built. The box grows with the font: a size of 44 gives
// 220 by 61.6.
engine::Text& OldPriceLabel(engine::Object& parent, const std::string& productId, engine::Vec2 at, float size) {
    const std::string price = StorePriceText(productId);
    engine::Text& label =
        ui::Label(parent, "<s>" + price + "</s>", at, {size * 5, size * 1.4f}, ui::Body(size, ui::WARNING));
    label.GetObject().SetActive(!price.empty());
    return label;
}

std::string StorePriceText(const std::string& productId) {
    const StoreProduct* product = GetStore().FindProduct(productId);
    return product ? product->priceText : "";
}

}  // namespace services
