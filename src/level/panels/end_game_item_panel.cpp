/*
 * Offers the player a continue and carries out the answer. `EndGameItemPanel::Init` picks one of
 * three popups, each of which builds its view and passes it to `Present`, which stops game time
 * and opens it. Accepting closes the popup, settles the item where one is used, and calls
 * `ApplyEffect`; declining tells `GameController`. Each answer first asks `Close()`, and goes on
 * only if that returns true, so a second press cannot answer twice.
 */
#include "level/panels/end_game_item_panel.h"

#include "core/audio_controller.h"
#include "core/data/data_controller.h"
#include "level/boosters/item_spending.h"
#include "level/game_controller.h"
#include "level/level_reports.h"
#include "level/level_sounds.h"
#include "level/panels/game_play_buy_ruby.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/resource_log.h"

namespace level {
namespace {

namespace ItemType = core::ItemType;
using core::Data;
using services::AdsController;
using namespace engine::literals;

constexpr int GIFT_AMOUNT = 3;
// What an item gives, and the smaller amount for a video.
constexpr int FULL_CUSTOMERS = 3, AD_CUSTOMERS = 1;
constexpr int FULL_SECONDS = 20, AD_SECONDS = 10;

}  // namespace

void EndGameItemPanel::OnStart() {
    // Read once at the start, so `Init` goes by this value for as long as the component lives.
    canShowAdsName = AdsController::Instance().CanShowAds(ADS_NAME);
}

// The gift comes first, whatever the player owns. After that, an owner goes straight to the use
// popup only if no video could be shown; otherwise the popup with the video opens, for owners too.
void EndGameItemPanel::Init(int itemId) {
    if (!Data().HasClaimFree(itemId)) {
        ui::AddPanel<FreeItemPanel>(GetObject(), "free_item_panel", itemId);
    } else if (Data().GetItemQuantity(itemId) > 0 && !canShowAdsName) {
        UseItem(itemId);
    } else {
        ui::AddPanel<BuyOrWatchAdsItemPanel>(GetObject(), "buy_or_watch_panel", itemId);
    }
}

void EndGameItemPanel::UseItem(int itemId) {
    ui::AddPanel<UseItemPanel>(GetObject(), "use_item_panel", itemId);
}

// The order is the item's effect, the video's effect, then the reason for the offer. A second
// chance is the same either way, so its first two texts match, and its reason follows the
// condition of the level.
ContinueWords ContinuePanel::Words() const {
    if (itemId == ItemType::Add_Customers)
        return {"gp_item_add3cus"_tr, "gp_item_add1cus"_tr, "reason_item_add3cus"_tr};
    if (itemId == ItemType::Add_Seconds)
        return {"gp_item_add20sec"_tr, "gp_item_add10sec"_tr, "reason_item_add20sec"_tr};
    const Condition broken = GameController::Instance().Goal().condition;
    return {"gp_item_second_chance"_tr, "gp_item_second_chance"_tr,
            broken == Condition::NoBurn    ? "reason_item_burn"_tr
            : broken == Condition::NoThrow ? "reason_item_threw"_tr
                                           : "reason_item_cusleft"_tr};
}

void ContinuePanel::Present(ContinueView builtView) {
    view = std::move(builtView);
    // Not every view has a close button.
    if (view.close) view.close->onClick.Connect(*this, [this] { OnClickClose(); });
    engine::Time().scale = 0;
    Open();
}

void ContinuePanel::OnClickClose() {
    if (Close()) GameController::Instance().OnPlayerCancelItemPanel();
}

// Only applies and reports the effect; taking the item from the player is up to the caller. Any
// item that adds neither seconds nor customers is a second chance, which ignores the strength.
void ContinuePanel::ApplyEffect(Strength strength) const {
    GameController& game = GameController::Instance();
    const bool isFull = strength == Strength::Full;
    if (itemId == ItemType::Add_Seconds) {
        game.OnClickAddSeconds(isFull ? FULL_SECONDS : AD_SECONDS);
    } else if (itemId == ItemType::Add_Customers) {
        isFull ? game.OnClickAddCustomer(FULL_CUSTOMERS) : game.OnClickAdd1Customer(AD_CUSTOMERS);
    } else {
        game.OnClickSecondChance();
    }
    core::PlaySfx(sound::BOOSTER);
    report::ItemUsed(itemId);
}

void FreeItemPanel::OnCreate() {
    // Set before `Present`, which opens the popup.
    appearSound = "reward";
    Present(BuildFreeItemView(GetObject(), itemId, Words(), GIFT_AMOUNT));
    view.claim->onClick.Connect(*this, [this] { OnClickClaimFreeItem(); });
}

// Also runs on `OnHide`, so dismissing this popup claims the gift and does not decline the
// continue.
void FreeItemPanel::OnClickClaimFreeItem() {
    if (!Close()) return;
    services::LogItemFlow(services::FlowType::Source, "free_item_panel", itemId, GIFT_AMOUNT);
    Data().AddItem(itemId, GIFT_AMOUNT);
    Data().ClaimFree(itemId);
    // Saved once both the items and the claim are in, so the two are stored together.
    Data().SaveData(true);
    EndGameItemPanel& entry = EndGameItemPanel::Instance();
    // The wait belongs to the entry object and copies the id, so it does not depend on this popup,
    // which is closing. It counts real time because `Present` set the time scale to 0. The use
    // popup then spends one of the three.
    entry.AfterReal(CLOSE_SECONDS, [&entry, id = itemId] { entry.UseItem(id); });
}

void UseItemPanel::OnCreate() {
    Present(BuildUseItemView(GetObject(), itemId, Words(), Data().GetItemQuantity(itemId)));
    view.use->onClick.Connect(*this, [this] { OnClickUseItem(); });
}

void UseItemPanel::OnClickUseItem() {
    if (!Close()) return;
    SpendItem(itemId, "use_item_panel");
    ApplyEffect(Strength::Full);
}

void BuyOrWatchAdsItemPanel::OnCreate() {
    Present(BuildBuyOrWatchView(GetObject(), itemId, Words(), Data().GetItemQuantity(itemId),
                                Data().GetItemUnitPrice(itemId)));
    OnUpdate();  // the balance shows from the first frame
    // The view may lack a use or a buy button, while the ruby and video buttons are taken for
    // granted.
    if (view.use) view.use->onClick.Connect(*this, [this] { UseItem(); });
    if (view.buy) view.buy->onClick.Connect(*this, [this] { OnClickBuyAndUseItem(); });
    view.buyRuby->onClick.Connect(*this, [this] { OnClickBuyRuby(); });
    view.video->onClick.Connect(*this, [this] { OnClickWatchAds(); });
    view.video->SetInteractable(AdsController::Instance().PresentOffer(EndGameItemPanel::ADS_NAME));
}

void BuyOrWatchAdsItemPanel::OnUpdate() {
    // Refreshed on each update, since the ruby shop can open while this popup stays up.
    view.rubyText->Set(Data().Ruby());
}

void BuyOrWatchAdsItemPanel::UseItem() {
    if (!Close()) return;
    // Every continue taken here counts against the videos' quota, paid for or not.
    AdsController::Instance().OnWatchAdsCompleted(EndGameItemPanel::ADS_NAME);
    SpendItem(itemId, "free_boost");
    ApplyEffect(Strength::Full);
}

void BuyOrWatchAdsItemPanel::OnClickBuyAndUseItem() {
    // Checked before paying: `UseItem` would refuse on a closing popup, but only after the
    // purchase had gone through.
    if (IsClosing()) return;
    // A purchase is used at once; a failed one leads to the ruby shop and leaves this popup open.
    BuyItem(itemId, 1, Data().GetItemUnitPrice(itemId), "item_panel") ? UseItem() : OnClickBuyRuby();
}

void BuyOrWatchAdsItemPanel::OnClickBuyRuby() {
    // Spawned beside this popup, under the same parent, and not inside it.
    GamePlayBuyRuby::Spawn(*GetObject().Parent());
}

// Earning the reward only sets a flag. The effect waits for the video to close, so play does not
// resume behind it.
void BuyOrWatchAdsItemPanel::OnClickWatchAds() {
    GameController::Instance().SetShowAds(true);
    AdsController::Instance().WatchOffer(
        *this, {EndGameItemPanel::ADS_NAME, EndGameItemPanel::ADS_NAME, "Watch_Item"}, [this] { OnEarnReward(); },
        [this] { OnCloseAds(); });
}

void BuyOrWatchAdsItemPanel::OnCloseAds() {
    // Without a reward the popup stays open for another choice. The exchange clears the flag, so
    // one reward pays once.
    if (std::exchange(isWatchedAds, false) && Close()) ApplyEffect(Strength::Ad);
}

}  // namespace level
