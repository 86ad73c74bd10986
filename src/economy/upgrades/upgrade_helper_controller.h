#pragma once

#include "core/ui_view.h"

namespace economy {

/// Suggests an upgrade to a player who is about to start a level and could afford one.
class UpgradeHelperController : public core::UIView {
public:
    static UpgradeHelperController& Spawn(engine::Object& parent);

    void OnClickUpgrade();
    void OnClickContinue();
    void OnHide() override { Close(); }

private:
    void OnCreate() override;
};

}  // namespace economy
