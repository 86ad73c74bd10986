#include "economy/calendars/daily_vip_reward.h"

#include "economy/calendars/login_calendar.h"
#include "economy/rewards/reward.h"
#include "platform/preferences.h"
#include "services/purchases/cooking_iap_button.h"

namespace economy {

using login_calendar::Today;
using platform::Prefs;

namespace {

constexpr std::array RUBIES{20, 25, 30, 35, 40, 50, 100};
constexpr int DAYS = int(RUBIES.size());

/// The latest day that may be claimed; 0 while the calendar is not running.
constexpr const char* DAYS_PASSED = "days_passed_vip";
constexpr const char* LAST_COUNT = "last_vip_login";
constexpr const char* DAILY_VIP_REWARD_STATUS = "daily_vip_reward_status_";
constexpr int NOT_RUNNING = -1;

std::string VipStatusKey(int day) {
    return fmt::format("{}{}", DAILY_VIP_REWARD_STATUS, day);
}

bool IsClaimed(int day) {
    return Prefs().GetInt(VipStatusKey(day)) != 0;
}

/// One past the last when all are claimed.
int FirstUnclaimedDay() {
    int day = 1;
    while (day <= DAYS && IsClaimed(day)) ++day;
    return day;
}

bool HasDayToClaim() {
    return FirstUnclaimedDay() <= std::min(Prefs().GetInt(DAYS_PASSED), DAYS);
}

/// One step for each date on which the card is seen, however many have passed.
void CountToday() {
    if (Prefs().GetInt(DAYS_PASSED) > 0 && Prefs().GetInt(LAST_COUNT, NOT_RUNNING) < Today()) {
        Prefs().AddInt(DAYS_PASSED, 1);
        Prefs().SetInt(LAST_COUNT, Today());
    }
    if (Prefs().GetInt(DAYS_PASSED) > DAYS && FirstUnclaimedDay() > DAYS) {
        Prefs().SetInt(DAYS_PASSED, 0);
        Prefs().SetInt(LAST_COUNT, NOT_RUNNING);
    }
    if (Prefs().GetInt(DAYS_PASSED) <= 0) {
        // Not running, whatever date is left behind: the buy button shows, and its purchase must start a calendar.
        Prefs().SetInt(DAYS_PASSED, 0);
        Prefs().SetInt(LAST_COUNT, NOT_RUNNING);
        for (int day = 1; day <= DAYS; ++day) Prefs().SetInt(VipStatusKey(day), 0);
    }
}

}  // namespace

void DailyVipItem::Init(int daysPassedVip) const {
    card.Show(IsClaimed(id), CanClaim(), daysPassedVip > 0 && id - 1 == daysPassedVip);
}

bool DailyVipItem::CanClaim() const {
    return HasDayToClaim() && id == FirstUnclaimedDay();
}

void DailyVipItem::Claim() const {
    if (!CanClaim()) return;
    Prefs().SetInt(VipStatusKey(id), 1);
    Prefs().SetInt(DAYS_PASSED, id);  // a late claim does not open the days behind it at once
    ShowReward({.ruby = rubyAmount});
}

DailyVipReward& DailyVipReward::Spawn(engine::Object& parent) {
    return parent.AddChild("vip_calendar", {}, SIZE).Add<DailyVipReward>();
}

void DailyVipReward::OnCreate() {
    view = BuildVipView(GetObject(), {RUBIES.begin(), RUBIES.end()});
    view.buyBtn->onPurchaseComplete.Connect(*this, [this] { Buy(); });
    view.claimBtn->onClick.Connect(*this, [this] { Claim(); });
    for (int day = 1; day <= DAYS; ++day) {
        dailyVipItems.emplace_back(day, RUBIES[day - 1], view.days[day - 1]);
        view.days[day - 1].button->onClick.Connect(*this, [this, day] {
            if (day == FirstUnclaimedDay()) Claim();
        });
    }
}

/// The shop keeps its cards for as long as the home screen lasts, which may be past midnight.
void DailyVipReward::OnEnable() {
    CountToday();
    Refresh();
}

void DailyVipReward::Buy() {
    if (Prefs().GetInt(LAST_COUNT, NOT_RUNNING) != NOT_RUNNING) return;
    Prefs().SetInt(LAST_COUNT, Today());
    Prefs().SetInt(DAYS_PASSED, 1);
    Claim();
}

void DailyVipReward::Claim() {
    for (const DailyVipItem& day : dailyVipItems) day.Claim();
    Refresh();
}

void DailyVipReward::Refresh() {
    const int daysPassed = Prefs().GetInt(DAYS_PASSED);
    const bool isRunning = daysPassed > 0;
    for (const DailyVipItem& day : dailyVipItems) day.Init(daysPassed);
    SetActive(view.buyBtn, !isRunning);
    SetActive(view.claimBtn, HasDayToClaim());
    view.activedVip->SetActive(isRunning && !HasDayToClaim());
}

}  // namespace economy
