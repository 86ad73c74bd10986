#pragma once

#include <string>

#include "ui/kit.h"

/// What the screens of quests, daily tasks and achievements have in common.
namespace guidance {

/// The text of a key, or `fallback` when it is missing or empty.
std::string TextOr(const std::string& key, const std::string& fallback);

/// The handles that every row and card of a goal has.
struct GoalLines {
    engine::Ref<engine::Text> name, description;
    engine::Ref<ui::ProgressBar> progress;
};

/// The name over the description, starting at `left`, and the bar to their right.
GoalLines AddGoalLines(engine::Object& row, float left, float textWidth, float barWidth);

/// A card that floats over the home screen to show a goal's progress. It takes no taps.
struct GoalCardView {
    engine::Ref<engine::Image> rosette, icon;
    GoalLines lines;
    engine::Ref<engine::Object> tick;
};

inline constexpr engine::Vec2 GOAL_CARD_SIZE{600, 176};

GoalCardView BuildGoalCard(engine::Object& root);

/// One of the four coloured grounds behind a goal's icon.
std::string RosettePicture(int index);
engine::Image& AddRosetteIcon(engine::Object& row, int rosette, engine::Vec2 at, float size);
/// The amount under its currency's icon; both are children of one object.
engine::Text& AddPrize(engine::Object& row, std::string icon, engine::Vec2 at);
engine::Object& AddTick(engine::Object& row, engine::Vec2 at, float size = 76);

/// A bubble and a hand over a button of the home screen's bottom edge. The bubble is the button returned, and it
/// leaves the rest of the screen usable.
engine::Button& AddButtonHint(engine::Object& parent, std::string name, engine::Caption text);

}  // namespace guidance
