/*
 * Drives one row of the strip, either a level with a free and a paid card or the chest with a paid
 * card alone. OnCreate builds the matching view, connects its buttons and calls SetupData, which
 * draws the row from the statuses held by the pass and is called again after a claim or a
 * purchase. The claim buttons meet in Claim, and the level buttons log to analytics only when it
 * succeeds. The lock methods are called from outside, by the panel and by TrackProgress.
 */
#include "passes/track/item_event_pass_controller.h"

#include "engine/rig.h"
#include "events/reward_names.h"
#include "passes/event_pass_controller.h"
#include "passes/track/event_pass_panel_controller.h"
#include "services/analytics/api_controller.h"

namespace passes {

using namespace engine::literals;
using engine::SetActive;
using services::APIController;

void ItemEventPassController::OnCreate() {
    // The chest skips the two Init methods: it has no free card, and BuildChestRow has already
    // drawn its contents.
    if (countRw == CHEST) {
        view = BuildChestRow(GetObject(), pass.Record());
        view.btnBuyGoldPass->onClick.Connect(*this, [this] { BTN_OpenGoldPackPanel(); });
        view.paid.claim->onClick.Connect(*this, [this] { BTN_Claim_Fruit_Chess_Reward(); });
    } else {
        view = BuildLevelRow(GetObject(), pass.Record(), countRw);
        InitFreeItem();
        InitVipItem();
    }
    view.paid.card->onClick.Connect(*this, [this] { BTN_SetACtiveToolTips(); });
    SetupData();
}

void ItemEventPassController::InitFreeItem() {
    ShowItems(Side::Free);
    view.free.claim->onClick.Connect(*this, [this] { BTN_Claim_Free_Reward(); });
    view.free.card->onClick.Connect(*this, [this] { BTN_SetActiveToolTipsFree(); });
}

void ItemEventPassController::InitVipItem() {
    ShowItems(Side::Paid);
    view.paid.claim->onClick.Connect(*this, [this] { BTN_Claim_Vip_Reward(); });
}

void ItemEventPassController::ShowItems(Side side) {
    const RewardCardView& card = CardOf(side);
    const auto items = pass.ItemsOf(side, countRw);
    // Stops at the shorter list, so surplus items or icons are left alone. The paid card of row 0
    // has three icons and no amount; other level cards have one icon and show the amount of the
    // first item.
    for (std::size_t i = 0; i < std::min(items.size(), card.icons.size()); ++i) {
        pass.Record().rewardNames.SetTypeReward(items[i].typeReward, *card.icons[i]);
    }
    if (card.amount && !items.empty()) card.amount->Set(events::AmountLabel(items.front()));
}

void ItemEventPassController::SetupData() {
    SetActive(view.goLockedVip, !pass.IsBought());
    SetActive(view.btnBuyGoldPass, !pass.IsBought());
    // The paid status stands for the whole row because the chest has no free one. It does not
    // depend on the purchase here, so the rail lights up for players without the gold pass too.
    view.reached->SetActive(pass.StatusOf(Side::Paid, countRw) != Status::Locked);
    // The chest's free card is empty, and RewardCardView::Show would reach through its empty
    // references.
    if (countRw != CHEST) ShowStatus(Side::Free);
    ShowStatus(Side::Paid);
}

void ItemEventPassController::ShowStatus(Side side) {
    CardOf(side).Show(pass.CanClaim(side, countRw), pass.StatusOf(side, countRw) == Status::Claimed);
}

bool ItemEventPassController::Claim(Side side) {
    if (!pass.CanClaim(side, countRw)) return false;
    // The status is written in the frame of the grant, so quitting with the popup open cannot repeat the claim.
    economy::ShowReward(pass.Claim(side, countRw));
    SetupData();
    EventPassController::Of(pass.Record()).RefreshNoti();
    return true;
}

void ItemEventPassController::BTN_Claim_Free_Reward() {
    if (!Claim(Side::Free)) return;
    // Rows count from 0 and analytics from 1, so row 0 is logged as "1".
    APIController::Instance().LogEventPassClaimFreeItemLevel(std::to_string(countRw + 1), pass.Record().family);
}

void ItemEventPassController::BTN_Claim_Vip_Reward() {
    if (!Claim(Side::Paid)) return;
    APIController::Instance().LogEventPassClaimVipItemLevel(std::to_string(countRw + 1), pass.Record().family);
}

void ItemEventPassController::BTN_Claim_Fruit_Chess_Reward() {
    if (Claim(Side::Paid)) ui::PlaySound("chest_open");
}

void ItemEventPassController::BTN_OpenGoldPackPanel() {
    // The row has to stay somewhere below the panel's object, since that is how it finds the
    // panel.
    GetObject().GetInParents<EventPassPanelController>()->OpenPackPanel();
}

void ItemEventPassController::BTN_SetACtiveToolTips() {
    // The missing gold pass is explained first, even if the level is not reached either. With the
    // pass bought, the hint about tickets shows only on a locked reward.
    if (!pass.IsBought()) return view.paid.tooltip->Show("pass_needs_gold"_tr);
    ExplainIfLocked(Side::Paid);
}

void ItemEventPassController::ExplainIfLocked(Side side) {
    if (pass.StatusOf(side, countRw) == Status::Locked) CardOf(side).tooltip->Show("pass_needs_tickets"_tr);
}

void ItemEventPassController::ShowLock() {
    // The lock starts hidden, so PlayNewLock and PlayUnlock come through here to make it visible
    // before they start their own clips.
    SetActive(view.goLockReward, true);
    view.goLockReward->Play("Idle");
}

void ItemEventPassController::PlayNewLock() {
    ShowLock();
    view.goLockReward->Play("NewLock");
}

void ItemEventPassController::PlayUnlock() {
    ShowLock();
    view.goLockReward->Play("UnlockRw");
    ui::PlaySound("unlock");
    // Hides the veil along with the padlock, as both belong to the object that carries the
    // animator.
    AfterReal(LOCK_SECONDS, [this] { SetActive(view.goLockReward, false); });
}

void ItemEventPassController::OpenPaidLock() {
    view.goLockedVip->Play("Unlock");
    // The lock itself stays until the panel calls SetupData, so that its animation can be seen,
    // but the buy button goes at once.
    SetActive(view.btnBuyGoldPass, false);
}

}  // namespace passes
