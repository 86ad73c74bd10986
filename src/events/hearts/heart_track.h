#pragma once

#include <optional>
#include <vector>

#include "core/live/event_stores.h"

/// The twenty rows of the heart collection, and what the player has done with each.
namespace events::heart_track {

inline constexpr int ROWS = core::ItemCollectHeartDataController::ROWS;
inline constexpr int LAST_ROW = ROWS - 1;

enum class Status { Locked = 0, Reached = 1, Claimed = 2 };

/// The progress within one row.
struct Segment {
    int fillNow = 0;
    int fillMax = 0;

    float Share() const { return fillMax > 0 ? float(fillNow) / float(fillMax) : 1; }
};

const std::vector<core::Item>& Entries(int row);
/// The entry that a row shows and pays.
const core::Item& Prize(int row);
/// The hearts that a row needs beyond those of the row before.
int Span(int row);
/// The first row that needs more hearts than that; none once all are reached.
std::optional<int> CurrentRow(int hearts);
/// Of the current row, or the last one, full.
Segment SegmentOf(int hearts);

Status StatusOf(int row);
/// Within a run a status only rises, so a row stays paid even if the configuration moves it out of reach again.
void Raise(int row, Status status);
void ClearStatuses();
/// The rows that these hearts reach and that have not been paid, in order.
std::vector<int> UnclaimedRows(int hearts);

}  // namespace events::heart_track
