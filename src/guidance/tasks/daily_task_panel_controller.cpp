/*
 * Runs the daily tasks tab: its rows, the countdown and the bonus chest. `OnEnable` works out the
 * time left from the saved start of the period, `OnUpdate` counts it down, and `ResetDailyTask`
 * starts the next period at zero. The count of completed tasks and the claim flag live in the
 * saved data; `SetProgressDailyTask` redraws bar and chest from them, so it has to follow whatever
 * changes them.
 */
#include "guidance/tasks/daily_task_panel_controller.h"

#include "core/data/data_controller.h"
#include "core/data/saturating.h"
#include "economy/countdown.h"
#include "economy/rewards/reward.h"
#include "guidance/tasks/item_daily_task.h"

namespace guidance {

using namespace engine;
using core::Data;
using economy::UtcSeconds;

namespace {

constexpr int PERIOD_SECONDS = 43200;
constexpr int TASKS_FOR_BONUS = 3;
constexpr float HINT_START_SCALE = 0.3f, HINT_GROW_SECONDS = 0.25f;

// Both limits are inclusive: a roll of 40 still gives rubies, 41 to 80 give minutes of energy, and
// higher ones a single booster. `Range` leaves out its upper bound, hence the `+ 1` on the largest
// amounts.
economy::Reward RollBonus() {
    constexpr int LAST_RUBY_ROLL = 40, LAST_ENERGY_ROLL = 80;
    constexpr int FEWEST_RUBIES = 3, MOST_RUBIES = 10, FEWEST_MINUTES = 5, MOST_MINUTES = 15;
    const int roll = Random().Range(0, 100);
    if (roll <= LAST_RUBY_ROLL) return {.ruby = Random().Range(FEWEST_RUBIES, MOST_RUBIES + 1)};
    if (roll <= LAST_ENERGY_ROLL) return {.energyMinutes = Random().Range(FEWEST_MINUTES, MOST_MINUTES + 1)};
    const std::vector<int> boosters = Data().GetListItemBooster();
    return {.items = {{Random().Pick(boosters), 1}}};
}

}  // namespace

void DailyTaskPanelController::OnCreate() {
    view = BuildDailyTabView(GetObject(), TASKS_FOR_BONUS);
    view.chest->onClick.Connect(*this, [this] { OnClaimRandom(); });
    for (int slot = 0; slot < core::DataDailyTask::SLOTS; ++slot) {
        const DailyRowView row = BuildDailyRowView(GetObject(), slot, ItemDailyTask::REFRESH_RUBIES);
        auto& item = row.root->Add<ItemDailyTask>(slot, row);
        // Progress in a row also moves the bonus bar and may open the chest.
        item.onProgress.Connect(*this, [this] { SetProgressDailyTask(); });
        listItemDailyTask.push_back(item);
    }
}

void DailyTaskPanelController::OnEnable() {
    // Without a saved start the period begins now, with its full length ahead.
    if (Data().DailyTaskTimeStamp() <= 0) Data().SetDailyTaskTimeStamp(UtcSeconds());
    const int elapsed = core::Saturated(UtcSeconds() - Data().DailyTaskTimeStamp());
    // After 3600 seconds 39600 are left. After 50000 the result is -6800, and the next `OnUpdate`
    // resets the tasks.
    Data().SetDailyTaskResetDuration(core::SaturatedSum(PERIOD_SECONDS, -elapsed));
    timeReset = Data().DailyTaskResetDuration();
    view.objTut->SetActive(false);
    SetListDailyTask();
    SetProgressDailyTask();
    ShowCountdown();
}

void DailyTaskPanelController::OnUpdate() {
    if (timeReset <= 0) return ResetDailyTask();
    timeReset -= Time().delta;
    ShowCountdown();
}

void DailyTaskPanelController::ShowCountdown() {
    // The last frame can push the time below zero, which is shown as 00:00:00. 39661.7 seconds
    // read 11:01:01.
    const int left = std::max(int(timeReset), 0);
    view.txt_TimeResettDaily->Set(fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60));
}

// The new period counts from now, not from the end of the old one, so several missed periods lead
// to one reset. Flag and count are cleared before the redraw that reads them, and saving comes
// last to include the new tasks.
void DailyTaskPanelController::ResetDailyTask() {
    Data().SetDailyTaskTimeStamp(UtcSeconds());
    Data().SetHasClaimDailyBonus(false);
    Data().SetCompeltedDailyTaskCount(0);
    timeReset = PERIOD_SECONDS;
    const core::TaskProgressList& tasks = Data().GetDailyTaskrogressDatas();
    for (int slot = 0; slot < std::ssize(tasks); ++slot) Data().ResetDailyTaskByCaseID(slot, tasks[slot]->ID);
    SetListDailyTask();
    SetProgressDailyTask();
    Data().SaveData(true);
}

void DailyTaskPanelController::SetListDailyTask() {
    for (const auto& row : listItemDailyTask) row->Init();
}

void DailyTaskPanelController::SetProgressDailyTask() {
    // Capped, so a fourth completed task still shows 3 of 3.
    const int claimed = std::min(Data().CompeltedDailyTaskCount(), TASKS_FOR_BONUS);
    const bool isFull = claimed == TASKS_FOR_BONUS;
    // The chest has three looks: a question mark until the bar is full, a highlight while the
    // bonus waits, and the claimed mark afterwards.
    const bool isTaken = isFull && Data().HasClaimDailyBonus();
    view.img_progressDaily->Show(claimed, TASKS_FOR_BONUS);
    view.obj_QuestionIcon->SetActive(!isFull);
    view.obj_highlight->SetActive(isFull && !isTaken);
    view.obj_Claimed->SetActive(isTaken);
    view.chest->icon->picture = BonusChestPicture(isTaken);
}

bool DailyTaskPanelController::CanClaimDailyBonus() const {
    return Data().CompeltedDailyTaskCount() >= TASKS_FOR_BONUS && !Data().HasClaimDailyBonus();
}

void DailyTaskPanelController::OnClaimRandom() {
    if (CanClaimDailyBonus()) {
        // Set before the reward is shown, so that another click cannot roll a second bonus.
        Data().SetHasClaimDailyBonus(true);
        ui::PlaySound("chest_open");
        economy::ShowReward(RollBonus());
        return SetProgressDailyTask();
    }
    log::Info("You need to complete at least 3 tasks to claim the bonus.");
    // The hint is for players who still lack tasks, not for those who have had their bonus.
    if (Data().HasClaimDailyBonus()) return;
    view.objTut->Scaled(HINT_START_SCALE).SetActive(true);
    Tweens().Scale(*view.objTut, 1, HINT_GROW_SECONDS).Eased(Ease::OutBack);
}

}  // namespace guidance
