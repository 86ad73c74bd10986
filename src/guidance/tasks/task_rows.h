#pragma once

#include "core/data/task_records.h"
#include "guidance/goal_parts.h"

/// What the rows of daily tasks and of achievements do alike.
namespace guidance {

using TaskRecord = core::TaskAndAchievementProgressData;

/// The record's row of the configuration. A record that has lost its row reads as an empty one.
core::TaskAndAchievementData ConfigOf(const TaskRecord& record);
/// The picture of a daily task or an achievement.
std::string TaskIcon(int id);

/// The name, and the description with the target of the record's tier. A daily task has only the first, even once
/// it is claimed.
void ShowTaskTexts(const GoalLines& lines, const TaskRecord& record);
/// "3/10", or a full bar that says so when there is nothing left to claim.
void ShowTaskProgress(const GoalLines& lines, const TaskRecord& record, bool isFinished);
/// Credits the rubies of the record's tier, and flies them from `row` to the top bar.
void PayTierReward(const TaskRecord& record, const engine::Object& row);
std::string RestaurantName(int id);
/// Tells the player which level opens something.
void ExplainUnlock(core::LevelId level);

}  // namespace guidance
