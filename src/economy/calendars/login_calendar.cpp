/*
 * Keeps two linked counters in the preferences: the days claimed in the running week, and a track
 * that a claim moves on, up to 30. Open belongs first on a visit, because it rolls a finished week
 * over and restarts a finished cycle; StateOf then reads the result and ClaimDay moves both
 * counters. Dates are compared as numbers, so after the clock is set back no day is offered until
 * the stored date has passed.
 */
#include "economy/calendars/login_calendar.h"

#include <fmt/core.h>

#include "platform/clock.h"
#include "platform/preferences.h"

namespace economy::login_calendar {

using platform::Prefs;

namespace {

constexpr const char* WEEKS_DONE = "weekly_reward_progress";
constexpr const char* DAYS_CLAIMED = "received_progress";
constexpr const char* LAST_CLAIM = "last_received_date";
constexpr const char* LAST_OPENING = "last_monthly_login";
constexpr const char* TRACK_PROGRESS = "days_passed_monthly";
constexpr const char* MONTHLY_REWARD_STATUS = "monthly_reward_status_";

constexpr int CONFIGURED_WEEKS = 4;

std::string StatusKey(int day) {
    return fmt::format("{}{}", MONTHLY_REWARD_STATUS, day);
}

bool IsCycleFinished() {
    return TrackProgress() >= CYCLE_LENGTH && IsMilestoneClaimed(CYCLE_LENGTH);
}

void IncreaseMonthlyProgress() {
    // The claim after a finished cycle is the first of the next, so it gives 1. While the day 30
    // milestone is unclaimed, the track waits at 30.
    Prefs().SetInt(TRACK_PROGRESS, IsCycleFinished() ? 1 : std::min(TrackProgress() + 1, CYCLE_LENGTH));
}

int DaysInWeek(int week, int configuredDays) {
    return std::clamp(configuredDays - week * WEEK_LENGTH, 0, WEEK_LENGTH);
}

/// A week ends once all its days are claimed. One that a short list leaves with fewer than seven days, or with none,
/// would otherwise never end, and the calendar would offer nothing again.
void RollWeekOver(int configuredDays) {
    // After a claim today, a finished week stays on show until the next date.
    if (!HasDayToClaim()) return;
    // With 10 configured days the weeks hold 7, 3, 0 and 0, so once the second week is claimed
    // three rolls lead back to week 0. The bound ends the loop when the list is empty.
    for (int skipped = 0; skipped < CONFIGURED_WEEKS; ++skipped) {
        const int claimed = Prefs().GetInt(DAYS_CLAIMED), days = DaysInWeek(Week(), configuredDays);
        if (days > 0 && claimed < days) break;
        Prefs().SetInt(DAYS_CLAIMED, 0);
        Prefs().AddInt(WEEKS_DONE, 1);
    }
    // The result need not be a real date (20260601 gives 20260600); it only has to lie below
    // today, so that day 1 can be claimed.
    if (Prefs().GetInt(DAYS_CLAIMED) == 0) Prefs().SetInt(LAST_CLAIM, Today() - 1);
}

}  // namespace

int Today() {
    return platform::LocalNow().DateNumber();
}

bool WasOpenedToday() {
    return Prefs().GetInt(LAST_OPENING, -1) >= Today();
}

void Open(int configuredDays) {
    RollWeekOver(configuredDays);
    if (WasOpenedToday()) return;
    Prefs().SetInt(LAST_OPENING, Today());
    if (IsCycleFinished()) Prefs().SetInt(TRACK_PROGRESS, 0);
}

int Week() {
    return std::max(Prefs().GetInt(WEEKS_DONE), 0) % CONFIGURED_WEEKS;
}

// With 3 days claimed, the last of them today, days 1 to 3 are Claimed, 4 is Tomorrow and 5
// onwards Later.
DayState StateOf(int day) {
    const int claimed = Prefs().GetInt(DAYS_CLAIMED);
    if (day <= claimed) return DayState::Claimed;
    if (day - 1 > claimed) return DayState::Later;
    if (HasDayToClaim()) return DayState::Claimable;
    return Prefs().GetInt(LAST_CLAIM) == Today() && day != 1 ? DayState::Tomorrow : DayState::Later;
}

bool HasDayToClaim() {
    return Today() > Prefs().GetInt(LAST_CLAIM);
}

// Does not check the date itself: a second call on one day would count another day, so ask
// HasDayToClaim first.
void ClaimDay() {
    Prefs().AddInt(DAYS_CLAIMED, 1);
    Prefs().SetInt(LAST_CLAIM, Today());
    IncreaseMonthlyProgress();
}

int TrackProgress() {
    return std::clamp(Prefs().GetInt(TRACK_PROGRESS), 0, CYCLE_LENGTH);
}

bool IsMilestoneClaimed(int day) {
    return Prefs().GetInt(StatusKey(day)) == 1;
}

bool CanClaimMilestone(int day) {
    return TrackProgress() >= day && !IsMilestoneClaimed(day);
}

void ClaimMilestone(int day) {
    Prefs().SetInt(StatusKey(day), 1);
}

void ResetMilestoneInNewCycle(int day) {
    if (TrackProgress() <= WEEK_LENGTH) Prefs().SetInt(StatusKey(day), 0);
}

}  // namespace economy::login_calendar
