#pragma once

#include "events/common/box_panel_controller.h"
#include "events/orange/orange_view.h"

namespace events {

/// The orchard: three trees that grow a stage with each box harvested, and the can that shows the lives left.
class OrangeHarvestPanelController : public BoxPanelController {
public:
    explicit OrangeHarvestPanelController(BoxEventController& harvest)
        : BoxPanelController(harvest, ORANGE_LOOK, FILL_DELAY) {}

    void CheatCount() override;

private:
    static constexpr float FILL_DELAY = 1;

    void OnCreate() override;
    void OnStart() override;

    std::string RubyText(const core::RewardBoxData& box) const override;
    bool IsOnLastStretch() const override { return Event().Count() > FullCount(); }
    void OnClaimBegins() override { Start(IEWater()); }

    int FullCount() const;
    void ShowTutorials();
    /// The trees grow into the stage that follows that many harvests.
    void GrowTrees(int harvests);
    engine::Sequence IEWater();
    /// Takes the seconds left once, to the nearest, and counts them down without the clock; closes the panel at 0.
    engine::Sequence IECountDown();

    OrchardView view;
    int stage = 1;
};

}  // namespace events
