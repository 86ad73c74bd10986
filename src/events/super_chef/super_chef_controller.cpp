/*
 * Runs the ranking event from the home screen: its button, its notice, the stored end time and the
 * final payment. OnIntroduce stores the end and starts a run, which clears the flags and resets
 * the ranking. While time remains, OnUpdate shows the countdown; afterwards it keeps the button
 * only for an unclaimed reward. The paid flag, the points and the rank live in the preferences,
 * which this class shares with DataSuperChefListName.
 */
#include "events/super_chef/super_chef_controller.h"

#include "core/pref_keys.h"
#include "events/common/event_clock.h"
#include "events/common/event_keys.h"
#include "events/reward_names.h"
#include "events/super_chef/super_chef_noti_tut.h"
#include "events/super_chef/super_chef_panel_controller.h"
#include "platform/clock.h"
#include "services/analytics/api_controller.h"

namespace events {

using namespace engine::literals;
using platform::Prefs;
namespace pref = core::pref;

namespace {

// The count is kept under the same key that the ranking reads the player's points from, so
// UpdateRank picks up whatever was last stored there.
constexpr EventButtonController::Keys KEYS{
    .start = "TimeStartSuperChefEvent",
    .hasShow = pref::HAS_SHOW_SUPER_CHEF,
    .hash = "spc_hash",
    .done = pref::SPC_DONE_EVENT,
    .count = pref::POINT_USER,
    .firstTutorial = "spc_FirstTutorial",
};
constexpr const char* REWARD_PAID = "IsCollelctDoneEventSuperChef";
constexpr const char* NOTICE_ALLOWED = "HasTutChefNoti";
constexpr const char* HAS_FIRST_EVENT = "HasFirstEvent2day";

/// What a tier pays: so many of its entries, and unlimited energy.
struct Payout {
    std::size_t entries;
    int energyMinutes;
};
// Indexed by tier, for the rewarded tiers 0 to 5 only. Rank 2 gets up to two entries and 25
// minutes; rank 7 falls in tier 5 and gets 10 minutes of energy and no entries.
constexpr Payout PAYOUTS[]{{3, 30}, {2, 30}, {2, 25}, {1, 20}, {1, 15}, {0, 10}};

// The rank must be below REWARDED_RANKS, since tier 6 has no payout. RewardEndEv checks this
// through IsRewardUnpaid before it calls.
economy::Reward RewardOf(int rank) {
    const int tier = TierOf(rank);
    const Payout& payout = PAYOUTS[tier];
    const auto& entries = core::ItemSuperChefDataController::Instance().Rows().at(tier).itemsList;
    economy::Reward reward{.energyMinutes = payout.energyMinutes};
    for (std::size_t i = 0; i < std::min(payout.entries, entries.size()); ++i) {
        // An entry whose name gives id 0 is left out of the reward, yet still uses up one of the
        // tier's entries.
        if (const int id = SUPER_CHEF_NAMES.SetReward(entries[i].typeReward)) reward.With(id, entries[i].number);
    }
    return reward;
}

}  // namespace

SuperChefController::SuperChefController()
    : EventButtonController(TypeEvent2Day::SuperChef, KEYS, CHEF_LOOK, core::HomeSlot::SuperChef) {}

const core::SuperChefDataController& SuperChefController::Store() const {
    return core::SuperChefDataController::Instance();
}

EventPanel& SuperChefController::CreatePanel(Object& root) {
    return root.Add<SuperChefPanelController>(*this);
}

void SuperChefController::OnCreate() {
    EventButtonController::OnCreate();
    const EventButtonView notice =
        BuildEventButton(Home().AddButtonSlot(core::HomeSlot::SuperChef), CHEF_LOOK, "notice");
    notice.button->label->Set("chef_soon"_tr);
    btnTutNoti = notice.button;
    btnTutNoti->onClick.Connect(*this, [this] { OnClickOpenNotiTut(); });
}

void SuperChefController::OnStart() {
    // Read once here, so a level unlocked later does not change it for this object.
    checkLevelActive = Store().CheckLevelUnlock();
    SetActive(btnTutNoti, core::Event2DayDataManager::Instance().CheckActiveBtnTutEvent2Day() && IsSet(NOTICE_ALLOWED));
    CheckUpdateRank();
}

void SuperChefController::OnUpdate() {
    // Below zero the run is over, and the button stays only while a reward waits to be claimed.
    if (GetTimeActive() >= 0) return ShowCountdown(countdown::TwoUnits);
    const bool awaitsClaim = checkLevelActive && IsRewardUnpaid();
    ShowButton(awaitsClaim);
    SetActive(ButtonView().noti, awaitsClaim);
    if (awaitsClaim) ButtonView().button->label->Set("p6_finished"_tr);
}

void SuperChefController::StartEvent() {
    EventButtonController::StartEvent();
    Prefs().SetInt(KEYS.done, 0);
    Prefs().SetInt(REWARD_PAID, 0);
    DataSuperChefListName::Instance().Reset();
    // Must follow Reset, which leaves the stored rank alone: this sorts the new list and stores
    // the player's rank in it. Before that, Rank would still return the rank of the last run.
    CheckUpdateRank();
}

bool SuperChefController::CheckEndTimeEvent() const {
    return IsWithin(TWO_DAYS);
}

double SuperChefController::GetTimeActive() const {
    return StoredInstant(KEYS.hash) - NowStamp();
}

void SuperChefController::OnIntroduce() {
    // Stored before StartEvent, because GetTimeActive measures the new run against this instant.
    StoreInstant(KEYS.hash, Now() + Store().GetTimeForLimitEvent());
    Prefs().SetInt(HAS_FIRST_EVENT, 0);
    StartEvent();
    SetActive(btnTutNoti, false);
}

void SuperChefController::CalculateTimeAndDisplay() {
    // Marks the run as done only for a player who joined it.
    if (SecondsLeft() <= 0 && IsJoined()) Prefs().SetInt(KEYS.done, 1);
    ShowButton(Store().GetActiveEvent() && platform::LocalNow() > timeStart && IsJoined());
    SetActive(ButtonView().noti, false);
}

void SuperChefController::CheckUpdateRank() {
    CalculateTimeAndDisplay();
    DataSuperChefListName::Instance().CheckUpdateRank();
}

void SuperChefController::OpenPackPanel() {
    services::APIController::Instance().LogGameEventClick(SPC_EVENT_NAME);
    EventButtonController::OpenPackPanel();
}

void SuperChefController::OnClickOpenNotiTut() {
    ui::AddPanel<SuperChefNotiTut>(Home().CameraCanvas(), "chef_notice_panel").Appear();
}

bool SuperChefController::IsRewardUnpaid() const {
    return Prefs().GetInt(REWARD_PAID) == 0 && DataSuperChefListName::Rank() < REWARDED_RANKS;
}

void SuperChefController::RewardEndEv() {
    // Read before the flag is set, or nothing would be paid. The flag is then set before the
    // reward is shown, so a second call pays nothing. It is also set for a rank too low to earn a
    // reward.
    const bool isUnpaid = IsRewardUnpaid();
    Prefs().SetInt(REWARD_PAID, 1);
    if (isUnpaid) economy::ShowReward(RewardOf(DataSuperChefListName::Rank()));
}

}  // namespace events
