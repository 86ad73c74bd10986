#pragma once

#include "economy/calendars/calendar_views.h"
#include "engine/scroll_view.h"

namespace economy {

struct DecemberCell {
    DayCard card;
    engine::Ref<engine::Image> cover;
    engine::Ref<engine::Object> txtMissed, videoBadge;
};

struct DecemberView {
    static constexpr int COLUMNS = 5;
    static constexpr float ROW_HEIGHT = 210;

    engine::Ref<engine::ScrollView> list;
    engine::Ref<engine::Text> txtCountdown;
    engine::Ref<engine::Button> close;
    /// Room beside the days for an offer of the shop.
    engine::Ref<engine::Object> offerSlot;

    /// Days are added in order, from 1.
    DecemberCell AddDay(int day, const core::CookingReward& reward) const;
};

DecemberView BuildDecemberView(engine::Object& root);

}  // namespace economy
