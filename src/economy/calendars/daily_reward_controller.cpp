#include "economy/calendars/daily_reward_controller.h"

#include "core/config/firebase_service_controller.h"
#include "economy/calendars/login_calendar.h"
#include "economy/countdown.h"
#include "economy/home_access.h"
#include "economy/rewards/reward.h"
#include "services/ads/ads_controller.h"
#include "ui/kit.h"

namespace economy {

using namespace engine::literals;
using login_calendar::DayState;

namespace {

constexpr core::LevelId GATE{1, 5};
constexpr const char* ADS_NAME = "x2Daily";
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
    login_calendar::Open();
    view = BuildDailyRewardView(GetObject());
    view.claimBtn->onClick.Connect(*this, [this] { Claim(); });
    view.close->onClick.Connect(*this, [this] { OnHide(); });
    AddDays();
    AddMilestones();
    Refresh();
    Open();
}

void DailyRewardController::AddDays() {
    const auto config = core::FirebaseServiceController::Instance().GetDailyRewardData().Parse<DailyRewardObjects>();
    dailyRewards = Page(config.DailyReward, login_calendar::Week(), login_calendar::WEEK_LENGTH);
    for (int day = 1; day <= int(dailyRewards.size()); ++day) {
        dailyRewardButtons.push_back(view.AddDay(day, dailyRewards[day - 1]));
        dailyRewardButtons.back().button->onClick.Connect(*this, [this, day] { ClaimDay(day); });
    }
}

void DailyRewardController::AddMilestones() {
    const auto config =
        core::FirebaseServiceController::Instance().GetMonthlyRewardData().Parse<MonthlyRewardObjects>();
    for (std::size_t i = 0; i < std::min(MILESTONE_DAYS.size(), config.MonthlyReward.size()); ++i) {
        engine::Object& place = view.AddMilestone(float(MILESTONE_DAYS[i]) / login_calendar::CYCLE_LENGTH);
        monthlyRewardButtons.push_back(
            place.Add<MonthlyRewardButton>(MILESTONE_DAYS[i], config.MonthlyReward[i].items));
    }
}

void DailyRewardController::Refresh() {
    bool canClaim = false;
    for (int day = 1; day <= int(dailyRewardButtons.size()); ++day) {
        const DayState state = login_calendar::StateOf(day);
        dailyRewardButtons[day - 1].Show(state == DayState::Claimed, state == DayState::Claimable,
                                         state == DayState::Tomorrow);
        canClaim |= state == DayState::Claimable;
    }
    SetActive(view.claimBtn, canClaim);
    view.comeBackHint->SetActive(!canClaim);

    const int progress = login_calendar::TrackProgress();
    view.monthlyRewardTxt->Set(
        fmt::format("{}:{}/{}", engine::Tr("daily_reward_day"), progress, login_calendar::CYCLE_LENGTH));
    view.monthlyRewardSlider->SetFill(float(progress) / login_calendar::CYCLE_LENGTH);
    for (const int day : MILESTONE_DAYS) login_calendar::ResetMilestoneInNewCycle(day);
    for (const auto& milestone : monthlyRewardButtons) milestone->Refresh();
}

void DailyRewardController::Claim() {
    for (int day = 1; day <= int(dailyRewards.size()); ++day) ClaimDay(day);
}

void DailyRewardController::ClaimDay(int day) {
    if (login_calendar::StateOf(day) != DayState::Claimable) return;
    login_calendar::ClaimDay();
    ShowReward(PlainReward(dailyRewards[day - 1]),
               {.canDouble = services::AdsController::Instance().CanShowAds(ADS_NAME), .adsName = ADS_NAME});
    Refresh();
}

void DailyRewardController::OnHide() {
    if (Close(CLOSING_SECONDS)) Home().ContinuePopupChain();
}

void DailyRewardButton::OnCreate() {
    const auto parts = ui::FeatureButton(GetObject(), "daily_reward", "icons/calendar", "daily_reward_button"_tr);
    parts.button.onClick.Connect(*this, [] { DailyRewardController::Spawn(); });
    button = parts.button.GetObject();
    alert = parts.alert;
    button->SetActive(DailyRewardController::IsUnlocked());
}

void DailyRewardButton::OnStart() {
    EverySecond(*this, [this] {
        button->SetActive(DailyRewardController::IsUnlocked());
        alert->SetActive(login_calendar::HasDayToClaim());
    });
}

}  // namespace economy
