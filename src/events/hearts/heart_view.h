#pragma once

#include "events/common/event_views.h"

namespace events {

inline constexpr EventLook HEART_LOOK{
    "heart", "event_icons/heart", ui::Tone::Pink, {"icons/customer", "event_icons/heart", "icons/gift"}};

inline constexpr float HEART_ROW_PITCH = 290.89f;

struct HeartRowView {
    Ref<engine::Image> bgLevelBG;  ///< the balloon that carries the prize
    PrizeView prize;
    Ref<engine::Text> txtLevel;
    Ref<Object> lockImgs, tickImgs;
};

HeartRowView BuildHeartRow(Object& row, int index);

/// The current row's bar, with the prize that it leads to.
struct HeartMeter {
    Ref<ui::ProgressBar> prgImg;
    Ref<engine::Image> imgReward;
};

struct HeartView {
    EventFrame frame;
    Ref<engine::ScrollView> track;
    /// On the panel, and on its information page.
    std::array<HeartMeter, 2> meters;
};

HeartView BuildHeartView(Object& root);

}  // namespace events
