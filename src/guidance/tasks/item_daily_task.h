#pragma once

#include "guidance/tasks/task_rows.h"
#include "guidance/tasks/task_views.h"

namespace guidance {

/// The row of one slot of the daily tasks. It keeps the slot's number only, since the task in it may be replaced.
class ItemDailyTask : public engine::Component {
public:
    static constexpr int REFRESH_RUBIES = 1;

    ItemDailyTask(int caseDailyTask, DailyRowView view) : caseDailyTask(caseDailyTask), view(std::move(view)) {}

    /// Shows whatever task the slot holds now.
    void Init();
    bool IsComplete() const { return Task().curentLevel > 0; }

    void OnClaim();
    void OnGo();
    void OnRefresh();
    void OnCheat();

    /// The bonus bar may have moved.
    engine::Signal<> onProgress;

private:
    void OnCreate() override;
    TaskRecord& Task() const;
    void SetTextDesc() { ShowTaskTexts(view.lines, Task()); }
    void SetProgressPerTier() { ShowTaskProgress(view.lines, Task(), IsComplete()); }
    void SetActiveButton();

    int caseDailyTask;
    DailyRowView view;
};

}  // namespace guidance
