#pragma once

/// The stored progress of the seven-day calendar and of the thirty-day milestone track that its claims advance. Days
/// are local dates as numbers (20260615), and a missed day is never lost: the calendar waits.
namespace economy::login_calendar {

inline constexpr int WEEK_LENGTH = 7;
inline constexpr int CYCLE_LENGTH = 30;

enum class DayState { Claimed, Claimable, Tomorrow, Later };

int Today();
bool WasOpenedToday();
/// On a new date, begins the next week or cycle if the last one is finished. `configuredDays` is the length of the
/// configured list, whose weeks are its runs of seven.
void Open(int configuredDays);

/// Which of the configured weeks is running, from 0.
int Week();
/// `day` counts from 1.
DayState StateOf(int day);
/// Whether opening the calendar now would offer a day.
bool HasDayToClaim();
/// Marks the next day as claimed today, and advances the track.
void ClaimDay();

/// 0 to `CYCLE_LENGTH`.
int TrackProgress();
bool IsMilestoneClaimed(int day);
bool CanClaimMilestone(int day);
void ClaimMilestone(int day);
/// Reopens the milestone if the cycle has only just begun.
void ResetMilestoneInNewCycle(int day);

}  // namespace economy::login_calendar
