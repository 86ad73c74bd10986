/*
 * Interprets the rows of the task and achievement table: their kind, opening level, and the target
 * and reward of each tier. Lookups by id go through the list and then ask the row found.
 */
#include "core/config/task_config.h"

#include <algorithm>

#include "engine/json.h"

namespace core {

// The match is exact and case-sensitive; other text, even an empty one, makes the row a daily
// task.
TypeAchievement TaskAndAchievementData::Kind() const {
    if (Type == "General") return TypeAchievement::General;
    return Type == "Dishes" ? TypeAchievement::Dishes : TypeAchievement::DailyTask;
}

// Unreadable text counts as 1_1, so IsUnlock then holds from the first restaurant on.
LevelId TaskAndAchievementData::Levels() const {
    return LevelId::Parse(Level_Unlock).value_or(LevelId{});
}

// Any level other than 0 and 1 gets the last target. At level 3 this still returns Tier_3, while
// GetRewardCount returns 0.
int TaskAndAchievementData::GetTier(int currentLevel) const {
    return currentLevel == 0 ? Tier_1 : currentLevel == 1 ? Tier_2 : Tier_3;
}

int TaskAndAchievementData::GetRewardCount(int curentLevel) const {
    const int rewards[] = {Reward_1, Reward_2, Reward_3};
    return curentLevel >= 0 && curentLevel < std::ssize(rewards) ? rewards[curentLevel] : 0;
}

const TaskAndAchievementData* TaskAndAchievements::GetTaskAndAchievementDataById(int id) const {
    const auto found = std::ranges::find(TaskAndAchievementList, id, &TaskAndAchievementData::ID);
    return found == TaskAndAchievementList.end() ? nullptr : &*found;
}

// An unknown id gives a target of 0.
int TaskAndAchievements::GetTier(int id, int currentTier) const {
    const TaskAndAchievementData* row = GetTaskAndAchievementDataById(id);
    return row ? row->GetTier(currentTier) : 0;
}

void TaskAndAchievementData::Describe(engine::json::Fields& field) {
    field("ID", ID)("Type", Type)("Name", Name)("Detail", Detail)("Tier_1", Tier_1)("Tier_2", Tier_2);
    field("Tier_3", Tier_3)("Reward_1", Reward_1)("Reward_2", Reward_2)("Reward_3", Reward_3);
    field("TypeNavigationGo", TypeNavigationGo)("Level_Unlock", Level_Unlock);
}

void TaskAndAchievements::Describe(engine::json::Fields& field) {
    field("TaskAndAchievementList", TaskAndAchievementList);
}

}  // namespace core
