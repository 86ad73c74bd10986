/*
 * Runs the daily-reward window and the menu button that opens it. On creation the window reads the
 * configured days, opens the login calendar, builds the cards and milestones, and then calls
 * Refresh, which brings them all in line with the calendar. Refresh runs again after each claimed
 * day, whether the claim came from a card or from the claim button.
 */
#include "economy/calendars/daily_reward_controller.h"

#include "core/config/firebase_service_controller.h"
#include "economy/calendars/login_calendar.h"
#include "economy/countdown.h"
#include "economy/home_access.h"
#include "economy/rewards/reward.h"
#include "ui/kit.h"

namespace economy {

using namespace engine::literals;

namespace {

constexpr core::LevelId GATE{1, 5};
constexpr float CLOSING_SECONDS = 0.3f;

/// None may fall in the first week, during which the last cycle's chests are reset.
constexpr std::array MILESTONE_DAYS{8, 15, 22, login_calendar::CYCLE_LENGTH};

struct DailyRewardObjects {
    std::vector<core::CookingReward> DailyReward;

    void Describe(engine::json::Fields& field) { field("DailyReward", DailyReward); }
    bool IsValid() const { return !DailyReward.empty(); }
};

struct MonthlyRewardItem {
    std::vector<core::CookingReward> items;

    void Describe(engine::json::Fields& field) { field("items", items); }
};

struct MonthlyRewardObjects {
    std::vector<MonthlyRewardItem> MonthlyReward;

    void Describe(engine::json::Fields& field) { field("MonthlyReward", MonthlyReward); }
    // Each milestone needs its own entry; entries beyond the last milestone are ignored.
    bool IsValid() const { return MonthlyReward.size() >= MILESTONE_DAYS.size(); }
};

}  // namespace

bool DailyRewardController::IsUnlocked() {
    return GATE.IsPassed();
}

bool DailyRewardController::CanClaimReward() {
    return !login_calendar::WasOpenedToday();
}

DailyRewardController& DailyRewardController::Spawn() {
    MarkPopupShown();
    return ui::AddPanel<DailyRewardController>(Home().CameraCanvas(), "daily_reward_panel");
}

void DailyRewardController::OnCreate() {
    const auto config = core::FirebaseServiceController::Instance().GetDailyRewardData().Parse<DailyRewardObjects>();
    // Comes before AddDays, which asks the calendar for the current week. It takes the length of
    // the whole configured list, not of the week on show.
    login_calendar::Open(int(config.DailyReward.size()));
    view = BuildDailyRewardView(GetObject());
    view.claimBtn->onClick.Connect(*this, [this] { Claim(); });
    view.close->onClick.Connect(*this, [this] { OnHide(); });
    AddDays(config.DailyReward);
    AddMilestones();
    // Needs the cards and milestones in place, as they get their first state here.
    Refresh();
    Open();
}

void DailyRewardController::AddDays(const std::vector<core::CookingReward>& configured) {
    // The configured list may cover several weeks, and the calendar's week picks the part to show.
    // The loop goes by the length of that part.
    const auto dailyRewards = Page(configured, login_calendar::Week(), login_calendar::WEEK_LENGTH);
    for (int day = 1; day <= int(dailyRewards.size()); ++day) {
        const core::CookingReward& reward = dailyRewards[day - 1];
        const DayCard card = view.AddDay(day, reward);
        // A claim refreshes the whole window, since it changes the claim button and the track as
        // well as its own card.
        dailyRewardButtons.push_back(
            card.button->GetObject().Add<DailyBtnController>(day, reward, card, Guarded([this] { Refresh(); })));
    }
}

void DailyRewardController::AddMilestones() {
    const auto config =
        core::FirebaseServiceController::Instance().GetMonthlyRewardData().Parse<MonthlyRewardObjects>();
    // Milestone days and their contents are paired by index, so the loop stops at the shorter
    // list.
    for (std::size_t i = 0; i < std::min(MILESTONE_DAYS.size(), config.MonthlyReward.size()); ++i) {
        // In a cycle of 30 days, day 15 gives 0.5, the middle of the track.
        engine::Object& place = view.AddMilestone(float(MILESTONE_DAYS[i]) / login_calendar::CYCLE_LENGTH);
        monthlyRewardButtons.push_back(
            place.Add<MonthlyRewardButton>(MILESTONE_DAYS[i], config.MonthlyReward[i].items));
    }
}

void DailyRewardController::Refresh() {
    SetDailyBtns();
    SetMonthlyProgress();
}

void DailyRewardController::SetDailyBtns() {
    // Init must run on the cards first, because CanClaim only returns the flag that Init stored.
    for (const auto& day : dailyRewardButtons) day->Init();
    const bool canClaim = std::ranges::any_of(dailyRewardButtons, [](const auto& day) { return day->CanClaim(); });
    SetActive(view.claimBtn, canClaim);
    // The button and the hint share one place in the window, so exactly one of them is shown.
    view.comeBackHint->SetActive(!canClaim);
}

void DailyRewardController::SetMonthlyProgress() {
    const int progress = login_calendar::TrackProgress();
    view.monthlyRewardTxt->Set(
        fmt::format("{}:{}/{}", engine::Tr("daily_reward_day"), progress, login_calendar::CYCLE_LENGTH));
    view.monthlyRewardSlider->SetFill(float(progress) / login_calendar::CYCLE_LENGTH);
    // Resets come before the buttons look at their state, so that they go by the new cycle and not
    // the last one.
    for (const int day : MILESTONE_DAYS) login_calendar::ResetMilestoneInNewCycle(day);
    for (const auto& milestone : monthlyRewardButtons) milestone->SetCanClaim();
}

void DailyRewardController::Claim() {
    // OnClick does nothing on a day that is not due, so the loop need not search for the right
    // one. A claim runs Refresh in the middle of this loop, so Refresh must not add or remove
    // cards.
    for (const auto& day : dailyRewardButtons) day->OnClick();
}

void DailyRewardController::OnHide() {
    // The popup chain moves on only if Close returns true, so a call that gets false does not
    // advance it.
    if (Close(CLOSING_SECONDS)) Home().ContinuePopupChain();
}

void DailyRewardButton::OnCreate() {
    const auto parts = ui::FeatureButton(GetObject(), "daily_reward", "icons/calendar", "daily_reward_button"_tr);
    parts.button.onClick.Connect(*this, [] { DailyRewardController::Spawn(); });
    button = parts.button.GetObject();
    alert = parts.alert;
    // Set here too, so that a locked button is already hidden before OnStart sets up the repeated
    // check.
    button->SetActive(DailyRewardController::IsUnlocked());
}

void DailyRewardButton::OnStart() {
    EverySecond(*this, [this] {
        // Asked again each second because the level that unlocks the window may be passed while
        // this button exists.
        button->SetActive(DailyRewardController::IsUnlocked());
        alert->SetActive(login_calendar::HasDayToClaim());
    });
}

}  // namespace economy
