/*
 * Runs one row of the daily tasks: Init draws the slot's task, SetActiveButton picks the buttons
 * for its state, and the click handlers act on the record. Task() looks the record up afresh at
 * each call, so a refresh that swaps the task needs no rewiring. Claim, refresh and cheat change
 * data first, then redraw the row, and save last.
 */
#include "guidance/tasks/item_daily_task.h"

#include "core/data/data_controller.h"
#include "guidance/tasks/task_and_achievement_manager.h"
#include "services/analytics/api_controller.h"

namespace guidance {

using core::Data;
using engine::SetActive;

void ItemDailyTask::OnCreate() {
    view.btn_Claim->onClick.Connect(*this, [this] { OnClaim(); });
    view.btn_Go->onClick.Connect(*this, [this] { OnGo(); });
    view.btnRefresh->onClick.Connect(*this, [this] { OnRefresh(); });
    view.btnCheat->onClick.Connect(*this, [this] { OnCheat(); });
}

// `at` throws for a slot beyond the list, so Init compares the slot with the list's size before
// its first call.
TaskRecord& ItemDailyTask::Task() const {
    return *Data().GetDailyTaskrogressDatas().at(caseDailyTask);
}

void ItemDailyTask::Init() {
    const bool hasTask = caseDailyTask < std::ssize(Data().GetDailyTaskrogressDatas());
    GetObject().SetActive(hasTask);
    if (!hasTask) return;
    view.icon->picture = TaskIcon(Task().ID);
    view.txt_countReward->Set(fmt::format("x{}", ConfigOf(Task()).Reward_1));
    SetTextDesc();
    SetProgressPerTier();
    SetActiveButton();
    SetActive(view.btnCheat, Data().IsTestUser());
}

// With Tier_1 at 5, progress 3 shows Go and Refresh, progress 5 shows Claim, and a claimed task
// shows only the completed mark.
void ItemDailyTask::SetActiveButton() {
    const bool isOpen = !IsComplete();
    const bool isReached = Task().Progress >= ConfigOf(Task()).Tier_1;
    SetActive(view.btn_Claim, isOpen && isReached);
    SetActive(view.btn_Go, isOpen && !isReached);
    SetActive(view.btnRefresh, isOpen && !isReached);
    SetActive(view.obj_Reward, isOpen);
    SetActive(view.obj_BtnCompleted, !isOpen);
}

void ItemDailyTask::OnClaim() {
    // Paid while curentLevel still stands at the tier being claimed; raising it is what makes
    // IsComplete true.
    PayTierReward(Task(), GetObject());
    ++Task().curentLevel;
    Data().SetCompeltedDailyTaskCount(Data().CompeltedDailyTaskCount() + 1);
    Data().GetTempDailyTaskProgress().clear();
    Init();
    Tweens().Punch(*view.obj_BtnCompleted);
    onProgress();
    TaskAndAchievementManager::Instance().SetNotiAll();
    services::APIController::Instance().LogDailyTaskClaim(Task().ID);
    Data().SaveData(true);
}

void ItemDailyTask::OnGo() {
    TaskAndAchievementManager::Instance().NavigationGo(ConfigOf(Task()).TypeNavigationGo);
}

void ItemDailyTask::OnRefresh() {
    if (Data().Ruby() < REFRESH_RUBIES) return;
    Data().AddRuby(-REFRESH_RUBIES);
    // Init has to follow, since the slot may now hold another task.
    Data().ResetDailyTaskByCaseID(caseDailyTask, Task().ID);
    Init();
    Tweens().Punch(GetObject(), 0.04f);
    ui::PlaySound("page");
    TaskAndAchievementManager::Instance().SetNotiAll();
    Data().SaveData(true);
}

void ItemDailyTask::OnCheat() {
    Data().SetProgressDailyTask(Task().ID, ConfigOf(Task()).GetTier(Task().curentLevel));
    Init();
    onProgress();
    Data().SaveData(true);
}

}  // namespace guidance
