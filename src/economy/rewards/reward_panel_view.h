#pragma once

#include "engine/controls.h"

namespace economy {

struct RewardPanelView {
    engine::Ref<engine::Object> topRewardLayer, bottomRewardLayer;
    engine::Ref<engine::Button> claimBtn, videoRewardBtn;

    /// Makes room for one row of cards or two, and for the doubling offer.
    void Arrange(bool twoRows, bool offersDoubling) const;
};

RewardPanelView BuildRewardPanelView(engine::Object& root);
/// Centres the cards of a row, shrinking them when they are many, and pops them in one after another.
void DealCards(engine::Object& row);

}  // namespace economy
