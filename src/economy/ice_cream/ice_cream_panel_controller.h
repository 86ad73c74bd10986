#pragma once

#include "core/ui_view.h"
#include "economy/ice_cream/ice_cream_view.h"

namespace economy {

/// The truck's window: claim a batch, or upgrade the truck. Each of the two is taught once.
class IceCreamPanelController : public core::UIView {
public:
    void OnShow() override;
    void OnBtnClaimClick();
    void OnBtnUpgradeClick();
    void OnHide() override;

private:
    void OnCreate() override;

    void Refresh();
    void Onmaxlevel();
    void SetTextIceCream();
    void SetProgressMileStone();
    void ShowClaimTutorial();
    void ShowUpgradeTutorial();

    IceCreamPanelView view;
};

}  // namespace economy
