#include "services/purchases/purchase_listener.h"

#include <algorithm>
#include <set>

#include "core/data/data_controller.h"
#include "platform/preferences.h"
#include "services/purchases/cooking_iap_button.h"
#include "services/purchases/iap_silent_processer.h"
#include "services/purchases/iap_transaction_status.h"

namespace services {

using platform::GetStore;
using platform::Prefs;
using platform::StorePurchase;

namespace {

constexpr const char* GRANTED_PREFIX = "iap_granted_";

/// Written with the goods, so that a payment whose confirmation never reached the store cannot grant them again.
std::string GrantedKey(const StorePurchase& purchase) {
    return GRANTED_PREFIX + purchase.transactionId;
}

/// Only the list that the store gives as it starts proves which confirmations it has kept.
void ForgetConfirmedPayments() {
    std::set<std::string> confirmed;
    for (const auto& [key, value] : Prefs().All()) {
        if (key.starts_with(GRANTED_PREFIX)) confirmed.insert(key);
    }
    for (const StorePurchase& purchase : GetStore().Pending()) confirmed.erase(GrantedKey(purchase));
    for (const std::string& key : confirmed) Prefs().DeleteKey(key);
}

/// While the goods are not on the disk, the store goes on owing them.
void Confirm(const StorePurchase& purchase, bool consume) {
    if (core::Data().WaitUntilSaved()) GetStore().Confirm(purchase, consume);
}

}  // namespace

void PurchaseListener::OnRegister() {
    GetStore().onInitialised.Connect(*this, [this] {
        ForgetConfirmedPayments();
        DeliverSoon();
    });
    GetStore().onPaid.Connect(*this, [this](const StorePurchase&) { OnPaid(); });
    GetStore().onFailed.Connect(*this,
                                [this](const std::string& productId, auto reason) { OnFailed(productId, reason); });
}

void PurchaseListener::OnUpdate() {
    if (std::exchange(isDeliveryDue, false)) DeliverPending();
}

void PurchaseListener::Purchase(CookingIAPButton& button) {
    tapped = button;
    GetStore().Purchase(button.ProductId());
}

void PurchaseListener::OnPaid() {
    IAPTransactionStatus::Instance().ShowStatus(true);  // also when nothing takes it
    DeliverPending();
}

void PurchaseListener::OnFailed(const std::string& productId, platform::PurchaseFailure reason) {
    // What the player owns, and has lost with a save, comes back with a tap on it, as a store's restore gives it.
    if (reason == platform::PurchaseFailure::Owned && tapped && tapped->ProductId() == productId) {
        return std::exchange(tapped, nullptr)->OnOwnedAlready();
    }
    if (tapped) return tapped->OnFailPurchase(reason);
    IAPTransactionStatus::Instance().ShowStatus(false, reason);
}

void PurchaseListener::DeliverPending() {
    for (const StorePurchase& purchase : GetStore().Pending()) {
        const platform::StoreProduct* product = GetStore().FindProduct(purchase.productId);
        CookingIAPButton* button = product ? ButtonFor(purchase.productId) : nullptr;
        if (!IsOwed(purchase)) {
            Confirm(purchase, true);
        } else if (button) {
            if (button == tapped.Get()) tapped = nullptr;  // one tap stands for one payment
            button->OnCompletePurchase(*product);
            Settle({purchase}, button->consumePurchase);
        } else if (auto* processer = engine::Find<IAPSilentProcesser>()) {
            processer->OnCompletePurchase(purchase);
        }
    }
}

CookingIAPButton* PurchaseListener::ButtonFor(const std::string& productId) const {
    CookingIAPButton* first = nullptr;
    for (CookingIAPButton* button : engine::FindAll<CookingIAPButton>()) {
        if (button->ProductId() != productId || !button->IsRunning()) continue;
        if (button == tapped.Get()) return button;
        // A button of a closing panel has had its turn, and one that is switched off sells nothing just now.
        if (!first && button->Control().IsTappable()) first = button;
    }
    return first;
}

bool PurchaseListener::IsOwed(const StorePurchase& purchase) {
    return std::ranges::count(GetStore().Pending(), purchase) > 0 && !Prefs().HasKey(GrantedKey(purchase));
}

bool PurchaseListener::IsAnyOwed(const std::string& productId) {
    return std::ranges::any_of(GetStore().Pending(), [&productId](const StorePurchase& purchase) {
        return purchase.productId == productId && IsOwed(purchase);
    });
}

const UntakenRule* PurchaseListener::UntakenRuleOf(const std::string& productId) const {
    const auto found = untaken.find(productId);
    return found == untaken.end() ? nullptr : &found->second;
}

void PurchaseListener::Settle(const std::vector<StorePurchase>& purchases, bool consume) {
    for (const StorePurchase& purchase : purchases) Prefs().SetInt(GrantedKey(purchase), 1);
    core::Data().SaveData(true);
    for (const StorePurchase& purchase : purchases) Confirm(purchase, consume);
}

}  // namespace services
