#pragma once

#include <array>

#include "shop/goods.h"
#include "shop/shop_widgets.h"

namespace shop {

struct DailyOfferView {
    engine::Ref<engine::Button> close;
    std::array<engine::Ref<engine::Object>, 2> cards;  ///< empty cells
    engine::Ref<engine::Object> rewardTab, adsBlur;
    engine::Ref<ui::KitButton> watchBtn, offWatchBtn;
    engine::Ref<engine::Text> timeLeft;
};

DailyOfferView BuildDailyOfferView(engine::Object& root, const economy::Reward& videoReward);

struct DailyCardView {
    BuyRef buy;
    engine::Ref<engine::Object> blur;
};

/// `number` is the offer, from 1, and `position` its place on the panel, 0 or 1.
DailyCardView BuildDailyCard(engine::Object& cell, int number, int position, const Merchandise& offer);

}  // namespace shop
