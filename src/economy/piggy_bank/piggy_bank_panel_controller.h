#pragma once

#include "core/ui_view.h"
#include "economy/piggy_bank/piggy_bank_view.h"

namespace economy {

/// The piggy's window. A purchase is paid and saved the moment it completes; the breaking pig and the reward popup
/// only show it.
class PiggyBankPanelController : public core::UIView {
public:
    /// A forced window does not continue the home screen's popups when it closes.
    explicit PiggyBankPanelController(bool forceOpen) : forceOpen(forceOpen) {}

    void OnClickBuy();
    void OnClickInforBtn() { view.inforLayer->SetActive(true); }
    void OnHideInforLayer() { view.inforLayer->SetActive(false); }
    void OnHide() override;

    engine::Object& StorageBar() const { return *view.storageProgress; }

private:
    void OnCreate() override;
    engine::Sequence ClaimReward();
    void ShowPayout();

    const bool forceOpen;
    PiggyPanelView view;
    PiggyStage stage;
    engine::Tween countdown;
    /// Paid, and not shown yet.
    std::optional<int> payout;
};

}  // namespace economy
