#pragma once

#include <vector>

#include "ui/kit.h"
#include "ui/pointing.h"

namespace guidance {

/// Over a level's interface, but under its panels, which must stay within reach.
inline constexpr int LEVEL_OVERLAY_LAYER = engine::layer::PANELS - 10;
/// Over the home screen's windows and the shop.
inline constexpr int MENU_OVERLAY_LAYER = engine::layer::OVERLAY + 50;

/// A dimmed screen, the chef with her speech bubble, and the hand.
struct OverlayView {
    engine::Ref<ui::Spotlight> mask;
    engine::Ref<engine::Object> speaker;
    engine::Ref<engine::Rig> chef;
    engine::Ref<engine::Text> tutorialMessage;
    engine::Ref<engine::Button> okBtn;     ///< under the bubble, for a step that only explains
    engine::Ref<engine::Button> focusBtn;  ///< laid over the thing to tap
    engine::Ref<ui::Hand> hand;

    void SetShown(bool shown) const;
    /// Lays `focusBtn` over a world rectangle, with the fingertip that far from its centre.
    void Aim(engine::Rect target, engine::Vec2 handOffset) const;
    void AimAtOk() const;
    /// Moves the chef to the corner where she hides the least of these world rectangles and of the hand.
    void PlaceSpeaker(std::vector<engine::Rect> keepClear) const;
};

OverlayView BuildOverlayView(engine::Object& root);

/// A glowing frame around a world rectangle, which holds the eye on a station while it cooks.
engine::Object& AddFocusMarker(engine::Object& parent, engine::Rect around);

}  // namespace guidance
