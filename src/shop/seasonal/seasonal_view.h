/*
 * Declares the handles that the seasonal window and its pack cards return to whoever controls
 * them.
 */
#pragma once

#include "shop/seasonal/seasons.h"
#include "shop/shop_widgets.h"

namespace shop {

struct SeasonalView {
    engine::Ref<engine::Button> close;
    // The whole pill, clock included; `countDownText` is the text within it.
    engine::Ref<engine::Object> countdown;
    engine::Ref<engine::Text> countDownText;
    /// An empty cell for each card.
    std::vector<engine::Ref<engine::Object>> cells;
};

SeasonalView BuildSeasonalView(engine::Object& root, const Season& season, int cards);

struct SeasonalCardView {
    BuyRef buy;
    // The sold cover, inactive until someone switches it on.
    engine::Ref<engine::Object> blur;
};

SeasonalCardView BuildSeasonalCard(engine::Object& cell, const Season& season, int packNum,
                                   const std::string& productId, const economy::Reward& goods);

}  // namespace shop
