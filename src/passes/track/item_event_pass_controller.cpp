#include "passes/track/item_event_pass_controller.h"

#include "engine/rig.h"
#include "events/reward_names.h"
#include "passes/event_pass_controller.h"
#include "passes/track/event_pass_panel_controller.h"
#include "services/analytics/api_controller.h"

namespace passes {

using namespace engine::literals;
using engine::SetActive;

void ItemEventPassController::OnCreate() {
    if (countRw == CHEST) {
        view = BuildChestRow(GetObject(), pass.Record());
        view.btnBuyGoldPass->onClick.Connect(
            *this, [this] { GetObject().GetInParents<EventPassPanelController>()->OpenPackPanel(); });
    } else {
        view = BuildLevelRow(GetObject(), pass.Record(), countRw);
        ShowItems(Side::Free);
        ShowItems(Side::Paid);
        Bind(Side::Free);
    }
    Bind(Side::Paid);
    SetupData();
}

void ItemEventPassController::Bind(Side side) {
    CardOf(side).claim->onClick.Connect(*this, [this, side] { Claim(side); });
    CardOf(side).card->onClick.Connect(*this, [this, side] { Explain(side); });
}

void ItemEventPassController::ShowItems(Side side) {
    const RewardCardView& card = CardOf(side);
    const auto items = pass.ItemsOf(side, countRw);
    for (std::size_t i = 0; i < std::min(items.size(), card.icons.size()); ++i) {
        pass.Record().rewardNames.SetTypeReward(items[i].typeReward, *card.icons[i]);
    }
    if (card.amount && !items.empty()) card.amount->Set(events::AmountLabel(items.front()));
}

void ItemEventPassController::SetupData() {
    SetActive(view.goLockedVip, !pass.IsBought());
    SetActive(view.btnBuyGoldPass, !pass.IsBought());
    view.reached->SetActive(pass.StatusOf(Side::Paid, countRw) != Status::Locked);
    if (countRw != CHEST) ShowStatus(Side::Free);
    ShowStatus(Side::Paid);
}

void ItemEventPassController::ShowStatus(Side side) {
    CardOf(side).Show(pass.CanClaim(side, countRw), pass.StatusOf(side, countRw) == Status::Claimed);
}

void ItemEventPassController::Claim(Side side) {
    if (!pass.CanClaim(side, countRw)) return;
    // The status is written in the frame of the grant, so quitting with the popup open cannot repeat the claim.
    economy::ShowReward(pass.Claim(side, countRw));
    countRw == CHEST ? ui::PlaySound("chest_open") : ReportClaim(side);
    SetupData();
    EventPassController::Of(pass.Record()).RefreshNoti();
}

void ItemEventPassController::ReportClaim(Side side) const {
    auto& analytics = services::APIController::Instance();
    const std::string level = std::to_string(countRw + 1);
    side == Side::Free ? analytics.LogEventPassClaimFreeItemLevel(level, pass.Record().family)
                       : analytics.LogEventPassClaimVipItemLevel(level, pass.Record().family);
}

void ItemEventPassController::Explain(Side side) {
    ToolTipForEventPass& tooltip = *CardOf(side).tooltip;
    if (side == Side::Paid && !pass.IsBought()) {
        tooltip.Show("pass_needs_gold"_tr);
    } else if (pass.StatusOf(side, countRw) == Status::Locked) {
        tooltip.Show("pass_needs_tickets"_tr);
    }
}

void ItemEventPassController::ShowLock() {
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
    AfterReal(LOCK_SECONDS, [this] { SetActive(view.goLockReward, false); });
}

void ItemEventPassController::OpenPaidLock() {
    view.goLockedVip->Play("Unlock");
    SetActive(view.btnBuyGoldPass, false);
}

}  // namespace passes
