// Progress on daily tasks and achievements.
#include "core/data/data_controller.h"
#include "core/pref_keys.h"
#include "engine/log.h"
#include "platform/clock.h"
#include "platform/preferences.h"

namespace core {
namespace {

using platform::Prefs;

constexpr const char* LAST_PLAY_DATE = "LastPlayDate";

/// What using an item counts for.
struct ItemFeed {
    int itemId;
    int achievement;
    // Empty for an item that feeds only its achievement, such as Pudding.
    std::optional<int> dailyTask;
    const char* logLine;
};

constexpr ItemFeed ITEM_FEEDS[] = {
    {ItemType::Anti_OverCook, AchievementId::UseAntiOvercook, DailyTaskId::UseBoosters, "Anti Overcooked"},
    {ItemType::Add_Customers, AchievementId::UseAddCustomers, DailyTaskId::UseBoosters, "Add 3 customers"},
    {ItemType::Add_Seconds, AchievementId::UseAddSeconds, DailyTaskId::UseBoosters, "20 Seconds"},
    {ItemType::Pudding, AchievementId::UsePudding, std::nullopt, "Pudding"},
    {ItemType::IceCream, AchievementId::UseIceCream, DailyTaskId::UseIceCream, "Icecream"},
    {ItemType::Double_Coin, AchievementId::UseDoubleCoin, DailyTaskId::UseBoosters, "Double Coin"},
    {ItemType::Instant_Cook, AchievementId::UseInstantCook, DailyTaskId::UseBoosters, "Instant Cook"},
};

}  // namespace

// Does nothing until the gate is passed. The record is advanced before it is looked up and handed
// to the temporary progress list, so that list gets the new state.
void DataController::SetProgressDailyTask(int id, int value) {
    if (!DAILY_TASK_GATE.IsPassed()) return;
    gameData.SetProgressDailyTask(id, value);
    if (const auto task = FindTask(GetDailyTaskrogressDatas(), id)) gameData.dataDailyTask.SetTempProgressData(*task);
}

// Looks the item up in ITEM_FEEDS; one that is not listed is logged and counts for nothing.
void DataController::SetTaskAndArchivementUseItem(int idItem, int amount) {
    const auto feed = std::ranges::find(ITEM_FEEDS, idItem, &ItemFeed::itemId);
    if (feed == std::end(ITEM_FEEDS)) return engine::log::Warning("Unknown item ID: {}", idItem);
    engine::log::Info("{}", feed->logLine);
    SetProgressArchievement(feed->achievement, amount);
    if (feed->dailyTask) SetProgressDailyTask(*feed->dailyTask, amount);
}

// caseDaily is both the slot in the current list and the group to draw from, and id is the task
// that must not come back. When the group offers no other task, the slot keeps its old one.
void DataController::ResetDailyTaskByCaseID(int caseDaily, int id) {
    TaskProgressList& current = gameData.dataDailyTask.listCurrentTask;
    if (caseDaily < 0 || caseDaily >= std::ssize(current)) return;
    const TaskProgressPtr task = gameData.RandomDailyTask(caseDaily, id);
    if (!task) return;
    current[caseDaily] = task;
    // The streak is counted in the preferences, so a new task must not inherit wins from before
    // it.
    if (task->ID == DailyTaskId::WinStreak) Prefs().SetInt(pref::WIN_COMBO_DAILY_TASK, 0);
}

// Counts one day per UTC date: a second call on the stored date returns before the achievement
// moves.
void DataController::TrackDailyPlay() {
    const engine::DateTime now = platform::UtcNow();
    const std::string today = fmt::format("{:04}-{:02}-{:02}", now.Year(), now.Month(), now.Day());
    if (Prefs().GetString(LAST_PLAY_DATE) == today) return;
    SetProgressArchievement(AchievementId::DaysPlayed, 1);
    Prefs().SetString(LAST_PLAY_DATE, today);
}

int DataController::GetPlayCount() const {
    return Prefs().GetInt(pref::DAY_PLAYED);
}

}  // namespace core
