/*
 * Counts, caps and claims the progress of daily tasks and achievements. A gain enters at
 * `SetProgress`, which drops it while the task or achievement is not open, and goes on to
 * `IncreaseProgress`, which clamps it and asks for a save. `curentLevel` picks the tier that the
 * share, the notices and the claim work on, and a claim moves it one tier forward.
 */
#include "core/data/task_records.h"

#include <algorithm>

#include "core/data/data_controller.h"
#include "core/data/player_classify_controller.h"
#include "core/data/saturating.h"
#include "engine/json.h"
#include "engine/log.h"

namespace core {
namespace {

int OpenRestaurants() {
    int& maxRes = PlayerClassifyController::Instance().maxRes;
    // Below 0 means not worked out yet; the reference writes the result back to the controller, so
    // later calls skip `GetHighestRes`.
    if (maxRes < 0) maxRes = Data().GetHighestRes();
    return maxRes;
}

}  // namespace

void TaskAndAchievementProgressData::SetProgress(int value) {
    switch (typeAchievement) {
        case TypeAchievement::DailyTask:
            if (DataController::DAILY_TASK_GATE.IsPassed()) IncreaseProgress(value);
            return;
        case TypeAchievement::General:
        case TypeAchievement::Dishes:
            if (IsUnlockAchievement(OpenRestaurants())) IncreaseProgress(value);
            return;
    }
    engine::log::Error("Type not found");
}

void TaskAndAchievementProgressData::IncreaseProgress(int value) {
    const bool isDaily = typeAchievement == TypeAchievement::DailyTask;
    const int cap = isDaily ? tiers.front() : tiers.back();
    // With tiers 10, 50 and 100, an achievement at 95 that gains 20 stops at 100, and a daily task
    // stops at 10. The outer `max` keeps a negative `value` from taking the count below 0.
    Progress = std::max(std::min(SaturatedSum(Progress, value), cap), 0);
    if (!isDaily || Progress < cap) Data().SaveData(true);
}

void TaskAndAchievementProgressData::ResetData() {
    curentLevel = 0;
    Progress = 0;
    isClaimed = {};
}

void TaskAndAchievementProgressData::ClaimReward() {
    // `Progress` stays as it is, so an achievement goes on counting toward its next tier.
    if (HasTierLeft()) isClaimed[curentLevel++] = true;
}

bool TaskAndAchievementProgressData::IsUnlockAchievement(int maxRes) const {
    const TaskAndAchievementData* row = Data().taskAndAchievements.GetTaskAndAchievementDataById(ID);
    return row && row->IsUnlock(maxRes);
}

float TaskAndAchievementProgressData::GetProgress() const {
    const int target = GetMaxTierConfig();
    // At 30, with tiers 20, 50 and 100 and the first claimed, this is 30 / 50 = 0.6. Once all are
    // claimed the target is 0, which must not divide.
    return target > 0 ? float(Progress) / float(target) : 0;
}

int TaskAndAchievementProgressData::GetMaxTierConfig() const {
    return HasTierLeft() ? tiers[curentLevel] : 0;
}

bool TaskAndAchievementProgressData::IsClaimed(int tier) const {
    return tier < 0 || tier >= TIERS || isClaimed[tier];
}

bool TaskAndAchievementProgressData::CanShowNotiAchivie() const {
    return HasTierLeft() && Progress >= tiers[curentLevel];
}

bool TaskAndAchievementProgressData::CanShowAchievement() {
    // The tier test has to run first: it keeps the index in range, and a tier not yet reached
    // keeps its flag unset.
    return CanShowNotiAchivie() && !std::exchange(isShowed[curentLevel], true);
}

std::string TaskAndAchievementProgressData::GetNameAchievement() const {
    const TaskAndAchievementData* row = Data().taskAndAchievements.GetTaskAndAchievementDataById(ID);
    return row ? row->Name : "";
}

TaskProgressPtr FindTask(const TaskProgressList& list, int id) {
    const auto found = std::ranges::find(list, id, &TaskAndAchievementProgressData::ID);
    return found == list.end() ? nullptr : *found;
}

void DataDailyTask::SetTempProgressData(const TaskAndAchievementProgressData& currentData) {
    if (currentData.curentLevel > 0 || FindTask(listTempProgressCurrentTask, currentData.ID)) return;
    // A new record, not the shared pointer, so that its `Progress` holds the starting count while
    // the live one moves on.
    listTempProgressCurrentTask.push_back(
        std::make_shared<TaskAndAchievementProgressData>(TaskAndAchievementProgressData{
            .ID = currentData.ID,
            .typeAchievement = currentData.typeAchievement,
            .Progress = currentData.Progress,
            .tiers = currentData.tiers,
        }));
}

void TaskAndAchievementProgressData::Describe(engine::json::Fields& field) {
    field("ID", ID)("typeAchievement", typeAchievement)("curentLevel", curentLevel)("Progress", Progress);
    field("isClaimed", isClaimed)("isShowed", isShowed)("tiers", tiers);
}

void DataDailyTask::Describe(engine::json::Fields& field) {
    field("listCurrentTask", listCurrentTask)("listTempProgressCurrentTask", listTempProgressCurrentTask);
    field("countCompeltedTask", countCompeltedTask)("hasClaimBonus", hasClaimBonus);
}

void AchivementData::Describe(engine::json::Fields& field) {
    field("id", id)("CurrentValue", CurrentValue)("idDone", idDone);
}

void AchivementDatas::Describe(engine::json::Fields& field) {
    field("ListAchivementData", ListAchivementData);
}

}  // namespace core
