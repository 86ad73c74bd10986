#pragma once

#include "engine/controls.h"

namespace level {

/// The ice cream's or the pudding's place in the strip: its picture and how many are owned.
struct TreatView {
    engine::Ref<engine::Button> button;  ///< none for a treat that acts by itself
    engine::Ref<engine::Object> badge, plusSign;
    engine::Ref<engine::Text> itemQuantity;
    engine::Ref<engine::Image> picture;
};

TreatView BuildTreatView(engine::Object& slot, int itemId, bool isButton);
/// The ice cream that flies to a customer.
engine::Object& CreateIceCreamProp(engine::Vec2 worldPosition);

/// One booster of the pause panel.
struct BoosterButtonView {
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Object> picture, selected, tick, recommendTag, plusIcon, lockIcon, countBadge, limitlessPanel;
    engine::Ref<engine::Text> itemCount, limitlessTimeTxt, unlockLevelTxt;
};

BoosterButtonView BuildBoosterButtonView(engine::Object& cell, int itemId);
/// Shows or hides the unlimited time's strip; the plus moves above it while it shows.
void ShowLimitless(const BoosterButtonView& view, int secondsLeft);

}  // namespace level
