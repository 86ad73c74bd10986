/*
 * Works out from a heart count which row is being filled and which rows are owed, and keeps each
 * row's status in preferences. Progress itself is not stored here but derived from the configured
 * totals.
 */
#include "events/hearts/heart_track.h"

#include <fmt/core.h>

#include "platform/preferences.h"

namespace events::heart_track {
namespace {

constexpr const char* CH_VIP_ITEM_STATUS = "ch_VipItemStatus";
constexpr int STATUS_KEYS = 40;

const core::ItemCollectHeartDataDefault& Row(int row) {
    return core::ItemCollectHeartDataController::Instance().Rows().at(row);
}

int Required(int row) {
    // The requirement is a running total, and 0 before the first row lets Span and SegmentOf work
    // for row 0 too.
    return row < 0 ? 0 : Row(row).ticketRequire;
}

std::string StatusKey(int row) {
    return fmt::format("{}{}", CH_VIP_ITEM_STATUS, row);
}

}  // namespace

const std::vector<core::Item>& Entries(int row) {
    return Row(row).item.items;
}

const core::Item& Prize(int row) {
    return Entries(row).front();
}

int Span(int row) {
    return Required(row) - Required(row - 1);
}

std::optional<int> CurrentRow(int hearts) {
    for (int row = 0; row < ROWS; ++row) {
        if (hearts < Required(row)) return row;
    }
    return std::nullopt;
}

Segment SegmentOf(int hearts) {
    const std::optional<int> row = CurrentRow(hearts);
    if (!row) return {Span(LAST_ROW), Span(LAST_ROW)};
    // If the first two rows require 5 and 12 hearts, 8 hearts are in row 1 and give 8 - 5 = 3 of
    // 12 - 5 = 7.
    return {hearts - Required(*row - 1), Span(*row)};
}

Status StatusOf(int row) {
    return Status(platform::Prefs().GetInt(StatusKey(row)));
}

void Raise(int row, Status status) {
    if (StatusOf(row) < status) platform::Prefs().SetInt(StatusKey(row), int(status));
}

void ClearStatuses() {
    // This goes past the track's rows because the chest status, kept as row 30, shares the same
    // keys.
    for (int row = 0; row < STATUS_KEYS; ++row) platform::Prefs().SetInt(StatusKey(row), int(Status::Locked));
}

std::vector<int> UnclaimedRows(int hearts) {
    std::vector<int> rows;
    for (int row = 0; row < CurrentRow(hearts).value_or(ROWS); ++row) {
        if (StatusOf(row) != Status::Claimed) rows.push_back(row);
    }
    return rows;
}

}  // namespace events::heart_track
