#pragma once

#include "level/results/lose_panel_controller.h"
#include "level/results/win_panel_controller.h"

// The results of an event restaurant's levels. They show the block of five levels around the one just played and no
// rewards, and the back key does not reach them.
namespace level {

/// Marks the level as passed in the event store.
class EventWinPanelController : public WinPanelController {
public:
    void Init(int goldCollected, int gem) override;
    void OnClickContinue() override;
};

class EventLosePanel : public LosePanelController {
public:
    void Init(const std::string& objectiveProgress, bool isConditionViolate) override;
    void OnClickReplay() override;
};

}  // namespace level
