#pragma once

#include <vector>

#include "core/config/items_data.h"
#include "engine/controls.h"

namespace economy {

struct AdsRewardView {
    engine::Ref<engine::Button> watchBtn, close;
    engine::Ref<engine::Object> timeLeftGo;
    engine::Ref<engine::Text> rewardTimeText;
};

/// The row of rewards, the first `received` of them ticked off.
AdsRewardView BuildAdsRewardView(engine::Object& root, const std::vector<core::CookingReward>& rewards, int received);

struct FreeCoinView {
    engine::Ref<engine::Button> videoRewardBtn, close;
};

FreeCoinView BuildFreeCoinView(engine::Object& root);

}  // namespace economy
