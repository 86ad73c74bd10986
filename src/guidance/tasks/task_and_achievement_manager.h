#pragma once

#include "core/ui_view.h"
#include "guidance/tasks/task_views.h"

namespace guidance {

class AchivementPanelController;
class TaskToasts;

/// The home screen's window of daily tasks and achievements, with its button, its notice dots and its toasts. It lives
/// as long as the home screen does, and is only hidden between openings.
class TaskAndAchievementManager : public core::UIView, public engine::Single<TaskAndAchievementManager> {
public:
    /// One level later than the tasks begin to count.
    static constexpr core::LevelId GATE{1, 13};

    /// The button is built in `slot`.
    explicit TaskAndAchievementManager(engine::Object& slot) : slot(slot) {}

    /// Opens the window, or says what unlocks it.
    void OnOpenDailyTask();
    void OnOpenAchievement();
    void OnHide() override;
    void OpenDailyTask() { SwitchTab(true); }
    void OpenArchivement() { SwitchTab(false); }

    /// Closes the window and goes where a row's `TypeNavigationGo` says.
    void NavigationGo(int type);

    void SetNotiAll();
    /// `SetNotiAll`, for a player who has reached the window.
    void RefreshButton();
    void OnSpawnDailyTaskProgress();
    /// A hint, for a button of the bottom edge, that opens the daily tasks.
    void ShowTut(engine::Object& parent);
    /// Reached tiers are announced by the dots alone, so no popup is ever due.
    bool CheckShowAchievementCompleted() const { return false; }

    /// The list that `OnOpenAchievement` shows; any other kind leaves the last one.
    core::TypeAchievement typeAchievement = core::TypeAchievement::General;

private:
    void OnCreate() override;
    void SwitchTab(bool toDaily);
    void CheckNotiDailyTask();
    void CheckNotiGeneral() { CheckNotiAchievements(core::TypeAchievement::General); }
    void CheckNotiDishes() { CheckNotiAchievements(core::TypeAchievement::Dishes); }
    void CheckNotiAchievements(core::TypeAchievement kind);

    engine::Ref<engine::Object> slot;
    TaskButtonView entry;
    TaskWindowView view;
    engine::Ref<AchivementPanelController> archivementPanelController;
    engine::Ref<TaskToasts> toasts;
    bool isNotiDailyTask = false;
    bool isNotiArchi = false;
};

}  // namespace guidance
