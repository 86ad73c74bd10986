#pragma once

#include "core/tap_guard.h"
#include "passes/pass.h"
#include "ui/kit.h"

namespace passes {

class EventPassPanelController;

/// One pass on the home screen: its button with the countdown and the dot, its introduction, and its end.
class EventPassController : public engine::Component, public events::EnergyCapHolder {
public:
    explicit EventPassController(const PassRecord& record) : pass(record) {}

    /// Only on the home screen.
    static EventPassController& Of(const PassRecord& record);

    /// The steps of the two popup chains: each shows its popup and returns true when that is due.
    bool TryIntroduce();
    bool TryOpenOnArrival();

    void OpenPackPanel();
    void CheckDoneEvent();
    bool HoldsEnergyCap() const override { return pass.HoldsEnergyCap(); }
    /// Lights or puts out the dot after the rewards have changed.
    void RefreshNoti();
    /// Shows the tickets of a win on their way to the button.
    void FlyTickets(engine::Vec2 from, bool isFirstWin);

    /// When set, the button goes with the window instead of staying until the personal end.
    bool isDoneEvent = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void OnTapIntro();
    void OnClickOpenPanel();
    bool CanDisplayPack() const;
    void CalculateTimeAndDisplay();
    void CheckTimeEndEvent();
    void CheckNoti();
    void CheckUnactiveNoti();

    Pass pass;
    /// The button, and its twin that the introduction points at.
    engine::Ref<ui::KitButton> epBtn, epBtn0;
    engine::Ref<engine::Object> noti;
    engine::Ref<ui::Panel> intro;
    engine::Ref<EventPassPanelController> panel;
    core::TapGuard taps;
    float packTimeStamp = 0;
};

using ChristmasNightController = EventPassController;
using EasterEPController = EventPassController;

}  // namespace passes
