#pragma once

#include <string>

#include "level/level_goal.h"

/// What analytics hears about a level.
namespace level::report {

void LevelOpened(const LevelGoal& goal);
/// The first wave sets out.
void PlayStarted(const LevelGoal& goal);
/// Also forgets the failed attempts that it reports.
void FirstWin(const LevelGoal& goal);
void LevelEnded(const LevelGoal& goal, bool won, int seconds);
void LevelQuit(const LevelGoal& goal);
/// A booster or a continue, in the level being played.
void ItemUsed(int itemId);

}  // namespace level::report
