/*
 * Ties together the tasks window, its entry button on the home screen, the notice dots and the
 * toasts. OnCreate builds the views and connects the clicks; after that, opening goes through
 * SwitchTab, which picks the page, and then Open. Two flags remember whether daily tasks or
 * achievements have something to show. SetNotiAll works them out from the saved data, and
 * SwitchTab reuses them, so code that changes a task's state calls SetNotiAll afterwards.
 */
#include "guidance/tasks/task_and_achievement_manager.h"

#include "core/data/data_controller.h"
#include "core/ui_controller.h"
#include "guidance/tasks/achivement_panel_controller.h"
#include "guidance/tasks/daily_task_panel_controller.h"
#include "guidance/tasks/task_navigation.h"
#include "guidance/tasks/task_toasts.h"

namespace guidance {

using namespace engine;
using core::Data;
using core::TypeAchievement;

void TaskAndAchievementManager::OnCreate() {
    GetObject().SetActive(false);
    entry = BuildTaskButtonView(*slot, GATE.level);
    entry.btnTaskAndArchie->SetActive(false);
    toasts = slot->Add<TaskToasts>(*entry.btnTaskAndArchie);

    view = BuildTaskWindowView(GetObject());
    view.dailyPage->Add<DailyTaskPanelController>();
    archivementPanelController = view.achievementPage->Add<AchivementPanelController>();

    entry.button->onClick.Connect(*this, [this] { OnOpenDailyTask(); });
    // Only the daily toggle is connected: switched off, it means the achievements page.
    view.btn_BtnDaily->onValueChanged.Connect(*this, [this](bool isOn) { SwitchTab(isOn); });
    view.close->onClick.Connect(*this, [this] { OnHide(); });
    // Comes last because it touches both the entry and the window views built above.
    RefreshButton();
}

void TaskAndAchievementManager::OnOpenDailyTask() {
    if (!GATE.IsPassed()) return ExplainUnlock(GATE);
    OpenDailyTask();
    Open();
}

// The caller sets typeAchievement beforehand, as it decides which list is brought up.
void TaskAndAchievementManager::OnOpenAchievement() {
    OpenArchivement();
    Open();
    if (typeAchievement == TypeAchievement::General) archivementPanelController->ActiveGeneral();
    if (typeAchievement == TypeAchievement::Dishes) archivementPanelController->ActiveDishes();
}

void TaskAndAchievementManager::OnHide() {
    Close(CLOSE_SECONDS, ui::Fate::Hide);
}

void TaskAndAchievementManager::SwitchTab(bool toDaily) {
    view.dailyPage->SetActive(toDaily);
    view.achievementPage->SetActive(!toDaily);
    // Set silently so that the change does not call back into SwitchTab through the toggle's
    // handler.
    view.btn_BtnDaily->SetOnSilently(toDaily);
    view.btn_BtnArchie->SetOnSilently(!toDaily);
    // The page being shown gets no dot here: on the daily page only the achievements' dot can
    // appear.
    view.obj_NotiDaily->SetActive(!toDaily && isNotiDailyTask);
    view.obj_NotiArchie->SetActive(toDaily && isNotiArchi);
}

void TaskAndAchievementManager::NavigationGo(int type) {
    core::UIController::Instance().CanBack = true;
    OnHide();
    // Comes last, since it may load the home screen anew, and this window with it.
    Navigate(type);
}

void TaskAndAchievementManager::RefreshButton() {
    if (GATE.IsPassed()) SetNotiAll();
}

void TaskAndAchievementManager::SetNotiAll() {
    entry.obj_txtUnlock->SetActive(false);
    view.obj_NotiArchie->SetActive(false);
    // Must be cleared before the checks: CheckNotiAchievements only ever raises the flag, because
    // the general and dish lists share it. Without this the notice would outlast the claim that
    // settles it.
    isNotiArchi = false;
    CheckNotiDailyTask();
    CheckNotiGeneral();
    CheckNotiDishes();
    entry.obj_NotiBtn->SetActive(isNotiDailyTask || isNotiArchi);
}

void TaskAndAchievementManager::CheckNotiDailyTask() {
    isNotiDailyTask = std::ranges::any_of(Data().GetDailyTaskrogressDatas(), &TaskRecord::CanShowDailyTask);
    view.obj_NotiDaily->SetActive(isNotiDailyTask);
}

void TaskAndAchievementManager::CheckNotiAchievements(TypeAchievement kind) {
    if (std::ranges::any_of(Data().GetAchievementByType(kind), &TaskRecord::CanShowNotiAchivie)) isNotiArchi = true;
}

void TaskAndAchievementManager::OnSpawnDailyTaskProgress() {
    toasts->Play();
}

void TaskAndAchievementManager::ShowTut(Object& parent) {
    entry.obj_txtUnlock->SetActive(false);
    entry.btnTaskAndArchie->SetActive(false);
    Button& hint = AddButtonHint(parent, "task_hint", "task_hint"_tr);
    // Capturing the reference is valid after ShowTut returns, as it refers to the button itself.
    // Destroy stands last because the running handler belongs to that button.
    hint.onClick.Connect(*this, [this, &hint] {
        OnOpenDailyTask();
        hint.GetObject().Destroy();
    });
}

}  // namespace guidance
