#pragma once

#include "economy/collaborators.h"
#include "events/common/box_event_controller.h"
#include "events/orange/orange_view.h"

namespace events {

/// The orange harvest: for one day the dishes of won levels grow an orchard toward three reward boxes. Losing a new
/// level spills one of three waterings, and with none left the orchard falls back to the last box claimed.
class OrangeHarvestEventController : public BoxEventController,
                                     public economy::OrangeHarvest,
                                     public engine::Single<OrangeHarvestEventController> {
public:
    static constexpr int BOXES = 3;

    OrangeHarvestEventController();

    void StartEvent() override;
    bool CheckActiveEvent() const override;
    double GetTimeActive() const override;

    void OpenPackPanel() override { BoxEventController::OpenPackPanel(); }
    bool CheckClaimRewardPreCountLevel() override { return BoxEventController::CheckClaimRewardPreCountLevel(); }

private:
    void OnCreate() override;
    void OnStart() override;

    const core::OrangeHarvestDataController& Store() const override;
    EventPanel& CreatePanel(Object& root) override;
    void OnIntroduce() override;
    void OnJoin() override;
    void OnButtonShown() override;
    void ShowBoxDue(bool due) override;
    void OnBoxPaid() override;

    void FillButtonPreLevelPlay();
    void CheckBoxRewardEnable();
    void ShowComplete();

    OrangeButtonView view;
};

}  // namespace events
