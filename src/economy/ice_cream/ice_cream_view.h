#pragma once

#include <array>
#include <vector>

#include "engine/controls.h"

namespace ui {
class KitButton;
}

namespace economy {

/// The truck's two places on the home screen: its button, and the truck itself among the restaurants.
struct IceCreamButtonView {
    engine::Ref<engine::Button> btnIcream;
    engine::Ref<engine::Text> icreamTime, icreamAmount;
    engine::Ref<engine::Object> noti, padlock;
};

IceCreamButtonView BuildIceCreamButtonView(engine::Object& slot);

struct ParkedTruckView {
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> truck;
    engine::Ref<engine::Object> notification;
};

ParkedTruckView BuildParkedTruckView(engine::Object& anchor);

struct IceCreamPanelView {
    /// One figure of the truck at this level and at the next.
    struct Stat {
        engine::Ref<engine::Text> current, next;
    };

    engine::Ref<engine::Image> truck;
    engine::Ref<engine::Object> readyCone, countdown, btnMax;
    engine::Ref<engine::Text> quatityIceCream, timeUpgrade;
    engine::Ref<ui::KitButton> btnClaim, btnUpgrade;
    engine::Ref<engine::Button> close;
    Stat batch, cap, wait;
    /// For each level: the mark that it is reached, and the mark that it is the current one.
    std::vector<engine::Ref<engine::Object>> progressBarElement, progressLevel;
};

IceCreamPanelView BuildIceCreamPanelView(engine::Object& root, int levels);
/// Shows off the truck of a new level over the panel, for `seconds`.
void ShowTruckUpgrade(engine::Object& root, int level, float seconds);

std::string TruckPicture(int level);

}  // namespace economy
