#pragma once

#include "events/common/box_bar_view.h"

namespace engine {
class Animator;
}

namespace events {

inline constexpr EventLook ORANGE_LOOK{
    "orange", "event_icons/orange", ui::Tone::Orange, {"icons/dish", "events/orange/can", "events/orange/tree_4"}};

/// What the orange harvest adds to its button.
struct OrangeButtonView {
    Ref<ui::ProgressBar> prgImg;
    Ref<engine::Text> txtFill;
    Ref<engine::Image> imgBoxReward;
    Ref<engine::Animator> btnAnim;
    Ref<engine::Rig> skeWaterBtn;
};

OrangeButtonView BuildOrangeButton(const EventButtonView& button);

struct OrchardView {
    /// Where the can hangs while it waters the trees.
    static constexpr Vec2 POURING_AT{-292, -136};

    EventFrame frame;
    BoxBarView bar;
    std::vector<Ref<engine::Rig>> skeTree;
    Ref<engine::Rig> skeWater;
    Ref<Object> orchard;
};

OrchardView BuildOrchardView(Object& root, int boxCount);

}  // namespace events
