#pragma once

#include "engine/controls.h"

namespace economy {

struct EnergyView {
    engine::Ref<engine::Text> energyCount, timeCountDown;
    engine::Ref<engine::Image> energyIcon;
    /// The whole display, and the small "+" on it.
    engine::Ref<engine::Button> energyBtn, buyEnergyBtn;
};

EnergyView BuildEnergyView(engine::Object& slot);

struct EnergyPanelView {
    engine::Ref<engine::Button> videoRewardBtn, refillBtn, close;
};

/// Without the video offer, the refill stands in the middle.
EnergyPanelView BuildEnergyPanelView(engine::Object& root, int maxEnergy, int price, bool offersVideo);

}  // namespace economy
