#pragma once

#include "guidance/tasks/task_rows.h"
#include "guidance/tasks/task_views.h"

namespace guidance {

/// The row of one achievement. While its restaurant is closed it only explains what opens it.
class ItemAchievement : public engine::Component {
public:
    ItemAchievement(core::TaskProgressPtr progressData, AchievementRowView view)
        : progressData(std::move(progressData)), view(std::move(view)) {}

    const TaskRecord& Record() const { return *progressData; }
    bool IsUnlock() const;
    bool IsFinished() const { return progressData->curentLevel >= TaskRecord::TIERS; }

    void OnClaim();
    /// Sorts the row's list again, and the window's notices with it.
    void SetListItem();
    void OnGo();
    void OnClickTut();
    void OnCheat();

private:
    void OnCreate() override;
    void OnEnable() override { Init(); }
    void Init();
    void SetTextDesc() { ShowTaskTexts(view.lines, Record()); }
    void SetProgressPerTier() { ShowTaskProgress(view.lines, Record(), IsFinished()); }
    void SetStarState() { view.rank.ShowStars(Record().curentLevel); }
    void SetItemState();
    void AnimNewStar();

    core::TaskProgressPtr progressData;
    AchievementRowView view;
};

}  // namespace guidance
