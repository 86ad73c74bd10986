/*
 * Copies the current level's rules and the stars held into a `LevelGoal`, and builds from that
 * copy the names this try is logged and counted under.
 */
#include "level/level_goal.h"

#include <fmt/core.h>

#include "core/data/data_controller.h"
#include "core/data/level_data_controller.h"
#include "platform/preferences.h"

namespace level {

const core::LevelData& CurrentLevel() {
    const core::LevelPtr& level = core::LevelDataController::Instance().currentLevel;
    // The result is a reference, so a missing level has to stop here, before the dereference.
    if (!level) engine::ThrowMissing(typeid(core::LevelData*));
    return *level;
}

LevelGoal LevelGoal::Current() {
    const core::LevelData& level = CurrentLevel();
    return {.chapter = level.chapter,
            .id = level.id,
            .stars = core::Data().GetLevelState(level.chapter, level.id),
            .objectiveType = level.ObjectiveType(),
            .objective = level.Objective(),
            .limitType = level.LimitType(),
            .limit = level.Limit(),
            .condition = level.ConditionType()};
}

std::string LevelGoal::Name() const {
    return fmt::format("{}_{}_{}", chapter, id, stars);
}

// Level 12 of chapter 3 with 0 stars held gives "3.121": the last digit is the star being tried
// for.
std::string LevelGoal::AttemptKey() const {
    return fmt::format("{}.{}{}", chapter, id, stars + 1);
}

void LevelGoal::SetIsFirstWinState() const {
    platform::Prefs().AddInt(AttemptKey(), 1);
}

}  // namespace level
