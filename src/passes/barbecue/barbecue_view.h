/*
 * Declares what the barbecue panel needs from its visuals: a frame that is built once, and a card
 * that can be built again for each offer.
 */
#pragma once

#include "core/config/items_data.h"
#include "passes/barbecue/barbecue.h"
#include "services/purchases/cooking_iap_button.h"

namespace passes {

struct BarbecuePanelView {
    engine::Ref<engine::Button> close;
    engine::Ref<engine::Text> countDownText;
    /// Holds the current card.
    engine::Ref<engine::Object> layout;
};

BarbecuePanelView BuildBarbecuePanelView(engine::Object& root);
/// Returns its purchase button.
services::CookingIAPButton& BuildBarbecueCard(engine::Object& root, const barbecue::Card& card,
                                              const std::vector<core::ItemsPack>& items);

}  // namespace passes
