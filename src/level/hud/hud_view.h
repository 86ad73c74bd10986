#pragma once

#include <vector>

#include "engine/controls.h"
#include "engine/rig.h"
#include "level/level_goal.h"

namespace level {

/// The icon of a booster that can be chosen for a level.
struct BoosterItem {
    int id = 0;
    engine::Ref<engine::Object> booster;
};

/// The strip along the top of a level.
struct HudView {
    engine::Ref<engine::Object> objectiveBoard, objectiveIcon, goalReached, limitBoard, clockIce;
    engine::Ref<engine::Object> conditionBadge;  ///< null on a level without a condition
    engine::Ref<engine::Box> objectiveProgress;
    engine::Ref<engine::Text> objectiveProgressText, limitText;
    engine::Ref<engine::Animator> objectiveIconAnim, limitedTextAnimator, closeBoardAnim;
    engine::Ref<engine::Button> pause, cheat;
    engine::Ref<engine::Object> eventRow;
    std::vector<BoosterItem> boosterItems;
    /// Empty places for the components that build their own looks.
    engine::Ref<engine::Object> comboSlot, iceCreamSlot, puddingSlot;

    /// Fits the boosters that are shown to the screen's shape.
    void Arrange() const;
    void StartFlicker() const;
    /// The place of one more event's counter.
    engine::Object& AddEventCell() const;
};

HudView BuildHudView(engine::Object& strip, const LevelGoal& goal);

/// The row of a streak's steps over the bar that drains between two dishes.
struct ComboView {
    engine::Ref<engine::Object> content;
    std::vector<engine::Ref<engine::Object>> comboLevels;
    engine::Ref<engine::Box> comboCountDown;
};

ComboView BuildComboView(engine::Object& slot, int steps);
/// The burst of a streak of three, four or five.
engine::Object& AddComboBurst(engine::Object& parent, engine::Vec2 worldPosition, int combo);
/// A gold figure that rises and fades within a second.
engine::Object& AddRisingText(engine::Object& parent, engine::Vec2 worldPosition, std::string text);

/// The card that announces the goal. It plays its own way in and out.
engine::Animator& BuildGoalCard(engine::Object& root, const LevelGoal& goal);

}  // namespace level
