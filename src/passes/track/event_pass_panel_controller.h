#pragma once

#include "core/ui_view.h"
#include "passes/pass.h"
#include "passes/track/track_view.h"

namespace passes {

class ItemEventPassController;

/// The track of a pass: thirty levels and the chest on a strip, under the player's progress and the time left.
/// Opening it is what makes the rewards of reached levels claimable.
class EventPassPanelController : public core::UIView {
public:
    explicit EventPassPanelController(Pass pass) : pass(pass) {}

    void OnHide() override;
    /// The gold pass offer.
    void OpenPackPanel();
    void OnGoldPassBought();

private:
    void OnCreate() override;
    void OnUpdate() override;

    void BindButtons();
    void Inititems();
    void SetUpRows();
    void CheckFillProcess();
    void ShowCompleteTrack();
    void ShowGoldPassState();
    void ShowTutorial();
    void BTN_Click_FirstTut0_DONE();
    void BTN_Click_FirstTut1_DONE() { pass.FinishTutorial(); }
    engine::Sequence IEMascot();

    void BTN_Click_GO();
    void BTN_Click_OpenGoldPass();
    /// False when it is closing already.
    bool CloseTrack();
    void Expire();

    Pass pass;
    TrackView view;
    std::vector<engine::Ref<ItemEventPassController>> EventPassItems;
    engine::Ref<core::UIView> goldPassPanel;
    /// Stored on closing, for the next opening to go on from.
    int demLevelReward = 0;
    float packTimeStamp = 0;
};

using ChristmasNightPanelController = EventPassPanelController;
using EasterEPPanelController = EventPassPanelController;

}  // namespace passes
