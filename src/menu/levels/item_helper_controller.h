#pragma once

#include "core/ui_view.h"

namespace menu {

/// Suggests the booster that suits the level about to be played.
class ItemHelperController : public core::UIView {
public:
    static void Spawn(engine::Object& parent);

    /// Plays without it.
    void OnClickContinue();
    /// Chooses it, and leaves Play to the player.
    void OnClickEquipAndContinue();
    void OnHide() override { Close(); }

private:
    void OnCreate() override;

    int itemId = 0;
};

}  // namespace menu
