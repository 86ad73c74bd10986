#pragma once

#include <vector>

#include "guidance/tasks/task_views.h"

namespace guidance {

class ItemDailyTask;

/// The tab of daily tasks: four rows, the bonus chest and the countdown. It alone keeps the twelve-hour period, so a
/// period ends when the player next looks.
class DailyTaskPanelController : public engine::Component {
public:
    void SetListDailyTask();
    /// The bonus bar and the chest's marks.
    void SetProgressDailyTask();
    void ResetDailyTask();

    bool CanClaimDailyBonus() const;
    void OnClaimRandom();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void ShowCountdown();

    DailyTabView view;
    std::vector<engine::Ref<ItemDailyTask>> listItemDailyTask;
    double timeReset = 0;  ///< seconds left in the period
};

}  // namespace guidance
