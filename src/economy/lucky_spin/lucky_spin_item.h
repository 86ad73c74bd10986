#pragma once

#include <span>

#include "core/config/items_data.h"

namespace economy {

/// One segment of the prize wheel.
struct LuckySpinItem {
    float probability;  ///< percent
    float rotationZ;    ///< degrees counter-clockwise from the pointer, with the wheel at rest
    core::CookingReward prize;

    /// Grants the prize `multiple` times, and saves. Analytics get the plain amount.
    void OnCollect(int multiple) const;
    /// Shows what `OnCollect` has granted.
    void OnOpenRewardPanel(int multiple) const;
};

/// In their order on the wheel.
std::span<const LuckySpinItem> WheelSegments();

/// The segment that a draw from 0 to 100 falls on; the last one for a draw beyond them all.
const LuckySpinItem& SegmentAt(std::span<const LuckySpinItem> segments, float draw);

}  // namespace economy
