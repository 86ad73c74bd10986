#pragma once

#include "core/ui_view.h"
#include "economy/lucky_spin/lucky_spin_view.h"

namespace economy {

/// The prize wheel: one free spin each day, more for a video, and a bought one that pays tenfold. The prize is drawn,
/// granted and saved before the wheel turns.
class LuckySpinPanel : public core::UIView {
public:
    static constexpr int BOUGHT_MULTIPLE = 10;

    /// Until the next local midnight after a free spin; 0 when one is due.
    static int SecondsToFreeSpin();

    void OnSpinFree();
    void OnSpinAds();
    void OnSpinIAP() { OnSpin(BOUGHT_MULTIPLE); }
    /// For a bought spin that no wheel can take any more: the prize is drawn and granted tenfold, with nothing shown.
    static void GrantBoughtSpinUnseen();
    void OnSpin(int multiple);
    /// Ignored while the wheel turns.
    void OnHide() override;

private:
    void OnCreate() override;
    void OnUpdate() override { SwitchAdsAndFreeButton(); }

    void SwitchAdsAndFreeButton();
    void CounterTimeToSpinFree();
    static void ResetTimeFreeSpin();
    void TurnTo(float degrees);

    LuckySpinView view;
    engine::Tween turn;
    bool isWatchedAds = false;
};

}  // namespace economy
