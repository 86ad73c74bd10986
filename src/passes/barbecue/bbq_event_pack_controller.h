#pragma once

#include "core/tap_guard.h"
#include "core/ui_view.h"
#include "passes/countdown.h"
#include "ui/kit.h"

namespace passes {

/// The barbecue on the home screen: the button of its restaurant and the button of its packs, each with a countdown.
class BBQEventPackController : public engine::Component {
public:
    /// Works out afresh what is on offer and whether the event still runs, and introduces it the first time.
    void CheckBuyPack();

private:
    void OnCreate() override;
    void OnStart() override;

    void CheckOffer();
    void CheckEvent();
    void StartCountDownTimePack(double seconds);
    void StartCountDownTimeEvent(double seconds);
    void OnClickOpenPanel();
    void OpenPackPanel();

    engine::Ref<ui::KitButton> packBtn, eventBtn;
    engine::Ref<Countdown> packCountdown, eventCountdown;
    engine::Ref<core::UIView> panel;
    core::TapGuard taps;
};

}  // namespace passes
