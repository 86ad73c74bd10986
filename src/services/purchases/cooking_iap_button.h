#pragma once

#include <string>

#include "platform/store.h"
#include "services/purchases/products.h"
#include "ui/kit.h"

namespace services {

enum class IAPButtonType { Purchase, Restore };

/// Makes the button on its object sell one product, and records each purchase for the whole game: spend, segment,
/// the ads switch and analytics. A purchase that was paid while no button of its product was showing is delivered
/// to the next one that shows.
class CookingIAPButton : public engine::Component {
public:
    /// `whereStr` names the place in the publisher's purchase log.
    CookingIAPButton(std::string productId, std::string whereStr, IAPButtonType buttonType = IAPButtonType::Purchase);

    /// Once for each purchase, before it is recorded. A listener must grant the goods before it returns, even on a
    /// panel that is closing: the game is then saved and the store is told that they were delivered.
    engine::Signal<> onPurchaseComplete;
    bool consumePurchase = true;
    /// Each one that is set shows the store's text.
    engine::Ref<engine::Text> titleText, descriptionText, priceText;

    const std::string& ProductId() const { return productId; }
    engine::Button& Control() const;

    void UpdateText();
    void PurchaseProduct();
    void OnCompletePurchase(const platform::StoreProduct& product);
    void OnFailPurchase(platform::PurchaseFailure reason);
    /// The store refused it as the player's already: it is handed over again, with nothing charged or recorded.
    void OnOwnedAlready();
    void Restore();
    void OnTransactionsRestored(bool success, const std::string& text);

private:
    void OnCreate() override;
    void OnEnable() override;

    void RewardPurchase(const platform::StoreProduct& product);
    void ReportFirstPurchase() const;
    void AdoptLegacySpend() const;

    std::string productId;
    std::string whereStr;
    IAPButtonType buttonType;
};

/// A gold button that shows the store's price. Its name is also its place in the purchase log.
///
///     view.buy = services::BuyButton(body, "piggy_buy", services::product::PIGGY_BANK, {0, -250});
///     view.buy->onPurchaseComplete.Connect(*this, [this] { OnClickBuy(); });
CookingIAPButton& BuyButton(engine::Object& parent, std::string name, std::string productId, engine::Vec2 at,
                            engine::Vec2 size = ui::BUTTON_SIZE);

/// The store's price of a product, struck out; hidden when the store does not know it.
engine::Text& OldPriceLabel(engine::Object& parent, const std::string& productId, engine::Vec2 at, float size = 44);

/// Empty until the store is ready, and for a product that it does not know.
std::string StorePriceText(const std::string& productId);

}  // namespace services
