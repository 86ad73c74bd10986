#pragma once

#include <vector>

#include "core/config/items_data.h"
#include "engine/controls.h"

namespace ui {
class ProgressBar;
}

namespace services {
class CookingIAPButton;
}

namespace economy {

/// One day of a calendar: a numbered card with its reward, and the marks that its state may put on it.
struct DayCard {
    struct Look {
        std::string name;
        engine::Caption title;
        std::string picture;
        std::string amount;
        bool isSpecial = false;
    };

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Object> prize, amount, highlight, tick, tomorrowTag;

    /// A claimed day is ticked off, and one that can be claimed glows.
    void Show(bool claimed, bool claimable, bool tomorrow) const;
};

engine::Caption DayTitle(int day);
DayCard BuildDayCard(engine::Object& parent, const DayCard::Look& look, engine::Vec2 at, engine::Vec2 size);
/// A label that covers a card's title, hidden at first.
engine::Object& AddDayTag(const DayCard& card, engine::Caption caption, bool warns = false);

struct DailyRewardView {
    engine::Ref<engine::Object> body, track;
    engine::Ref<engine::Text> monthlyRewardTxt;
    engine::Ref<ui::ProgressBar> monthlyRewardSlider;
    engine::Ref<engine::Button> claimBtn, close;
    engine::Ref<engine::Object> comeBackHint;

    /// `day` is 1 to 7.
    DayCard AddDay(int day, const core::CookingReward& reward) const;
    /// An empty object at that share of the track.
    engine::Object& AddMilestone(float share) const;
};

DailyRewardView BuildDailyRewardView(engine::Object& root);

struct MilestoneView {
    engine::Ref<engine::Button> rewardBtn;
    engine::Ref<engine::Image> chest;
    engine::Ref<engine::Object> glow, tooltip;
};

MilestoneView BuildMilestoneView(engine::Object& root, int day, const std::vector<core::CookingReward>& contents);

struct VipView {
    std::vector<DayCard> days;
    engine::Ref<services::CookingIAPButton> buyBtn;
    engine::Ref<engine::Button> claimBtn;
    engine::Ref<engine::Object> activedVip;
};

VipView BuildVipView(engine::Object& root, const std::vector<int>& rubies);

}  // namespace economy
