/*
 * Holds the prize wheel's table, and turns a draw into a segment and a segment into a paid reward.
 * SegmentAt picks by weight, OnCollect reports, grants and saves, and OnOpenRewardPanel displays
 * the result afterwards.
 */
#include "economy/lucky_spin/lucky_spin_item.h"

#include "core/data/data_controller.h"
#include "economy/rewards/reward.h"
#include "services/analytics/api_controller.h"
#include "services/analytics/resource_log.h"

namespace economy {

namespace RewardId = core::RewardId;

namespace {

constexpr const char* PLACE = "lucky_spin";

// The probabilities add up to 100, the top of the draw, and the rotations step by 45 degrees, so
// the eight segments fill the circle. A change to one share has to be balanced in another.
constexpr LuckySpinItem SEGMENTS[] = {
    {26, 0, {RewardId::Gold, 50}},
    {18, 45, {RewardId::Ruby, 2}},
    {12, 90, {core::ItemType::IceCream, 1}},
    {14, 135, {RewardId::Gold, 150}},
    {12, 180, {RewardId::UnlimitedEnergy, 10}},
    {8, 225, {core::ItemType::Double_Coin, 1}},
    {7, 270, {core::ItemType::Pudding, 1}},
    {3, 315, {RewardId::Ruby, 20}},
};

void Report(int id, int amount) {
    constexpr auto SOURCE = services::FlowType::Source;
    if (id == RewardId::Gold) {
        services::LogResource(SOURCE, PLACE, "coin", "coin", amount);
        services::APIController::Instance().LogEventEarnGold(amount, PLACE);
    } else if (id == RewardId::Ruby) {
        services::LogRubyFlow(SOURCE, PLACE, amount);
        services::APIController::Instance().LogEventEarnRuby(amount, PLACE);
    } else if (id == RewardId::UnlimitedEnergy) {
        services::LogResource(SOURCE, PLACE, "unlimitEnergy", "unlimitEnergy", amount);
    }
}

}  // namespace

void LuckySpinItem::OnCollect(int multiple) const {
    Report(prize.ItemID, prize.Quantity);
    Grant(Reward::Of({prize}), multiple);
    core::Data().SaveData(true);
}

void LuckySpinItem::OnOpenRewardPanel(int multiple) const {
    // Both flags are off because OnCollect has already logged and granted this prize.
    ShowReward(Reward::Of({prize}), {.logEvent = false, .claimReward = false, .multiple = multiple});
}

std::span<const LuckySpinItem> WheelSegments() {
    return SEGMENTS;
}

const LuckySpinItem& SegmentAt(std::span<const LuckySpinItem> segments, float draw) {
    for (const LuckySpinItem& segment : segments) {
        // Each miss takes that segment's share off the draw: 50 becomes 24, then 6, which is
        // within the third segment's 12 and wins the ice cream.
        if (draw <= segment.probability) return segment;
        draw -= segment.probability;
    }
    return segments.back();
}

}  // namespace economy
