/*
 * Shows the pack on offer and handles its purchase. `Init` puts a card into the frame and runs
 * again when that card's time is up; if no card follows, the panel closes. A purchase also closes
 * it, and `OnHide` then tells the owner through `onClosed`.
 */
#include "passes/barbecue/bbq_event_pack_panel_controller.h"

#include "economy/rewards/reward.h"
#include "services/analytics/api_controller.h"
#include "services/purchases/pack.h"

namespace passes {
namespace {

constexpr float PANEL_CLOSE_SECONDS = 0.3f;

}  // namespace

void BBQEventPackPanelController::OnCreate() {
    view = BuildBarbecuePanelView(GetObject());
    view.close->onClick.Connect(*this, [this] { OnHide(); });
    countdown = GetObject().Add<Countdown>(view.countDownText, events::countdown::ThreeUnits);
    // Comes before `Init`, which may find no offer and close the panel at once.
    Open();
    Init();
}

void BBQEventPackPanelController::Init() {
    const barbecue::Offer offer = barbecue::CurrentOffer();
    if (!offer.card) return OnHide();
    view.layout->DestroyChildren();
    view.layout->AddChild(fmt::format("barbecue_card_{}", offer.card->id)).FillParent().Add<BBQEventPack>(*offer.card);
    countdown->Run(offer.secondsLeft, Guarded([this] { Init(); }));
}

void BBQEventPackPanelController::OnHide() {
    // A call that finds nothing to close ends here, so `onClosed` is not run for it.
    if (!Close(PANEL_CLOSE_SECONDS)) return;
    countdown->Stop();
    onClosed();
}

void BBQEventPack::OnCreate() {
    items = services::IAPPackHelper::Current().PackOrEmpty(card.PackId()).Items();
    services::CookingIAPButton& buy = BuildBarbecueCard(GetObject(), card, items);
    // A catalogue without this pack would have it sold for nothing: its payment waits for a card that has goods,
    // or for the next start, which grants the built-in ones.
    buy.Control().SetInteractable(std::ranges::any_of(items, [](const auto& item) { return item.itemQuantity > 0; }));
    buy.onPurchaseComplete.Connect(*this, [this] { OnClickBuy(); });
}

void BBQEventPack::OnClickBuy() {
    // Must precede `OnHide`, whose callback works out the offer afresh and has to find this
    // purchase stored. The reward uses the `items` read in `OnCreate`, so the player gets the
    // goods that the card showed.
    card.MarkPurchased();
    economy::ShowReward({.items = items}, {.logEvent = false});
    services::APIController::Instance().LogBBQEventPackBuySuccess("BBQEvent_" + card.PackId());
    GetObject().GetInParents<BBQEventPackPanelController>()->OnHide();
}

}  // namespace passes
