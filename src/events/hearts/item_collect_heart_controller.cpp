/*
 * Draws one row of the track from its configured prize and its stored status. SetupData reads both
 * afresh, so it can be called again after either changes. The claim methods store the status
 * before they open the reward popup and redraw the row when it closes.
 */
#include "events/hearts/item_collect_heart_controller.h"

#include "events/hearts/heart_track.h"
#include "events/reward_names.h"

namespace events {

using heart_track::Status;

namespace {

constexpr float CLAIMED_ALPHA = 0.5f;
constexpr std::size_t FIRST_ROW_ITEMS = 3;
/// The ruby chest's status is kept beyond the track's own rows.
constexpr int CHEST_ROW = 30;

}  // namespace

void ItemCollectHeartController::OnCreate() {
    view = BuildHeartRow(GetObject(), countRw);
    view.txtLevel->Set(countRw + 1);
    SetupData();
}

void ItemCollectHeartController::SetupData() {
    const core::Item& prize = heart_track::Prize(countRw);
    COLLECT_HEART_NAMES.SetTypeReward(prize.typeReward, *view.prize.picture);
    view.prize.amount->Set(AmountLabel(prize));

    const Status status = heart_track::StatusOf(countRw);
    view.lockImgs->SetActive(status == Status::Locked);
    view.tickImgs->SetActive(status == Status::Claimed);
    view.prize.root->alpha = status == Status::Claimed ? CLAIMED_ALPHA : 1;
    view.bgLevelBG->picture = HEART_LOOK.Art(status == Status::Claimed   ? "balloon_claimed"
                                             : status == Status::Reached ? "balloon_reached"
                                                                         : "balloon_locked");
}

void ItemCollectHeartController::BTN_Claim_Vip_Reward() {
    const std::vector<core::Item>& entries = heart_track::Entries(countRw);
    economy::Reward reward;
    COLLECT_HEART_NAMES.AddTo(reward, entries.front());
    // Only the first row pays more than its front entry, and only if that entry put an item into
    // the reward. With four entries it adds those at 1 and 2; a shorter list stops at its end.
    if (countRw == 0 && !reward.items.empty()) {
        for (std::size_t i = 1; i < std::min(entries.size(), FIRST_ROW_ITEMS); ++i)
            COLLECT_HEART_NAMES.AddTo(reward, entries[i]);
    }
    heart_track::Raise(countRw, Status::Claimed);
    economy::ShowReward(reward, {.logEvent = false, .onClose = Guarded([this] { SetupData(); })});
}

void ItemCollectHeartController::BTN_Claim_Fruit_Chess_Reward() {
    // The mark goes to the chest's own key, so this row's status and look do not change.
    heart_track::Raise(CHEST_ROW, Status::Claimed);
    economy::ShowReward({.ruby = SetGemForLastReward()},
                        {.logEvent = false, .onClose = Guarded([this] { SetupData(); })});
}

}  // namespace events
