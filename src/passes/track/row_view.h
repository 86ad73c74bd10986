#pragma once

#include "passes/pass_record.h"
#include "ui/kit.h"

namespace passes {

/// Says why a reward cannot be claimed, until the next touch anywhere.
class ToolTipForEventPass : public engine::Component {
public:
    explicit ToolTipForEventPass(engine::Text& label) : label(label) {}

    void Show(engine::Caption text);

private:
    void OnCreate() override;

    engine::Ref<engine::Text> label;
};

/// One reward on the strip.
struct RewardCardView {
    engine::Ref<engine::Button> card, claim;
    std::vector<engine::Ref<engine::Image>> icons;
    /// Null where there is not exactly one item.
    engine::Ref<engine::Text> amount;
    engine::Ref<engine::Object> contents, glow, tick;
    engine::Ref<ToolTipForEventPass> tooltip;

    void Show(bool isClaimable, bool isClaimed) const;
};

/// The chest's row has no free card and no level lock; only it has the buy button.
struct RowView {
    RewardCardView free, paid;
    /// Lights the row's piece of the rail.
    engine::Ref<engine::Object> reached;
    engine::Ref<engine::Animator> goLockedVip, goLockReward;
    engine::Ref<engine::Button> btnBuyGoldPass;
};

RowView BuildLevelRow(engine::Object& cell, const PassRecord& record, int level);
RowView BuildChestRow(engine::Object& cell, const PassRecord& record);

}  // namespace passes
