#pragma once

#include "core/tap_guard.h"
#include "engine/world.h"

namespace economy {

class LuckySpinPanel;

/// The prize wheel's button on the home screen.
class LuckySpinController : public engine::Component, public engine::Single<LuckySpinController> {
public:
    /// Switched on, unlocked and within its dates.
    static bool IsAvailable();
    /// Whether the wheel has ever opened by itself.
    static bool WasIntroduced();

    /// Opens the wheel the first time that it is available; says whether it did.
    bool TryIntroduce();
    void OnClickOpenPanel();
    LuckySpinPanel& OpenPanel();
    void OpenAndSpinIAP();

private:
    void OnCreate() override;
    void Refresh();

    engine::Ref<engine::Object> luckySpinBtn, alert;
    core::TapGuard taps;
};

namespace LuckySpinShop {
/// For the shop's tile, when its purchase completes: closes the shop and spins the wheel tenfold.
void OnSpinIAP();
}  // namespace LuckySpinShop

}  // namespace economy
