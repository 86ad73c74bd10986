#pragma once

#include <string>
#include <vector>

#include "core/config/level_id.h"

namespace engine::json {
class Fields;
}

namespace core {

enum class TypeAchievement { DailyTask = 0, General = 1, Dishes = 2 };

/// One row of "achievement_config". `Name` and `Detail` stand in when the texts "<ID>_Name" and "<ID>_Detail" are
/// missing.
struct TaskAndAchievementData {
    int ID = 0;
    std::string Type;
    std::string Name;
    std::string Detail;  ///< "{0}" takes the target
    int Tier_1 = 0, Tier_2 = 0, Tier_3 = 0;
    int Reward_1 = 0, Reward_2 = 0, Reward_3 = 0;  ///< rubies
    int TypeNavigationGo = 0;
    std::string Level_Unlock;

    TypeAchievement Kind() const;
    /// For a player with that many open restaurants.
    bool IsUnlock(int maxRes) const { return maxRes >= Levels().chapter; }
    LevelId Levels() const;
    /// Both count tiers from 0.
    int GetTier(int currentLevel) const;
    int GetRewardCount(int curentLevel) const;

    void Describe(engine::json::Fields& field);
};

/// The daily tasks and achievements. The daily rows form four groups of four, in order.
struct TaskAndAchievements {
    std::vector<TaskAndAchievementData> TaskAndAchievementList;

    /// Null when there is none.
    const TaskAndAchievementData* GetTaskAndAchievementDataById(int id) const;
    int GetTier(int id, int currentTier) const;

    void Describe(engine::json::Fields& field);
};

}  // namespace core
