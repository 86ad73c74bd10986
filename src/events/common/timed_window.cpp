/*
 * Opens and times a player's own run inside a configured window, from a first-sight stamp kept in
 * preferences.
 */
#include "events/common/timed_window.h"

#include <algorithm>

#include "core/tool_helper.h"
#include "events/common/event_clock.h"
#include "platform/preferences.h"

namespace events {

using platform::Prefs;

bool TimedWindow::IsOpen() const {
    return record.active && record.IsUnlockLevel() && core::ToolHelper::IsNowBetween(record.timeStart, record.timeEnd);
}

void TimedWindow::StampFirstSight() const {
    if (Prefs().GetInt(firstSightKey) == 0) Prefs().SetInt(firstSightKey, NowStamp());
}

double TimedWindow::SecondsLeft() const {
    const double windowEnd = core::ToolHelper::ToDateTime(record.timeEnd).SecondsSince2000();
    // A run of 3,000 first seen at 1,000, in a window that ends at 5,000, ends at 4,000, so at
    // 3,500 there are 500 seconds left.
    return std::min(windowEnd, double(Prefs().GetInt(firstSightKey)) + record.eventTime) - NowStamp();
}

}  // namespace events
