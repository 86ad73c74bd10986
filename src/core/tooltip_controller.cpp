/*
 * Explains the current level's objective, limit and condition in a speech bubble that is built
 * once, hidden, and refilled for each tip. The click handlers look up an icon and a text key by
 * the level's kinds and hand them to `ShowTip`; the icon lookups for other code read the same
 * tables. The next press anywhere, or disabling the component, hides the bubble.
 */
#include "core/tooltip_controller.h"

#include "core/data/level_data_controller.h"
#include "ui/kit.h"

namespace core {

using namespace engine;

namespace {

constexpr Vec2 BUBBLE_SIZE{560, 170};
constexpr float ICON_ROOM = 120;

struct Explanation {
    const char* icon;
    const char* key;
};

// The rows of these tables are found by position, so they must stay in the order of their enum's
// values.
constexpr Explanation OBJECTIVES[]{
    {"icons/coin", "tooltip_earn_coin"}, {"icons/heart", "tooltip_earn_like"}, {"icons/dish", "tooltip_earn_dish"}};
constexpr Explanation LIMITS[]{{"icons/clock", "tooltip_time_limit"}, {"icons/customer", "tooltip_cus_limit"}};
constexpr Explanation CONDITIONS[]{{"icons/no_burn", "tooltip_burn_limit"},
                                   {"icons/no_trash", "tooltip_throw_limit"},
                                   {"icons/no_leave", "tooltip_leave_limit"}};

/// Kinds count from 1.
Explanation Explain(std::span<const Explanation> table, auto kind) {
    // Kind 1 is row 0. Kind 0 wraps round to the largest `size_t`, so the range check catches it
    // along with kinds past the end, and both get empty strings.
    const auto index = std::size_t(kind) - 1;
    return index < table.size() ? table[index] : Explanation{"", ""};
}

const LevelData* CurrentLevel() {
    return LevelDataController::Instance().currentLevel.get();
}

}  // namespace

const char* IconOf(ObjectiveKind kind) {
    return Explain(OBJECTIVES, kind).icon;
}

const char* IconOf(LimitKind kind) {
    return Explain(LIMITS, kind).icon;
}

const char* IconOf(ConditionKind kind) {
    return Explain(CONDITIONS, kind).icon;
}

void TooltipController::OnCreate() {
    descriptionText = ui::SpeechBubble(GetObject(), {}, {0, BUBBLE_SIZE.y / 2 + 24}, BUBBLE_SIZE);
    descriptionText->style = ui::Body(36);
    // The returned text is a child of the bubble, and its parent is what gets shown and hidden.
    tipPanel = descriptionText->GetObject().Parent();
    tipPanel->z = -1;
    tipPanel->SetActive(false);
    icon = ui::Icon(*tipPanel, {}, {-BUBBLE_SIZE.x / 2 + 80, 0}, 100);
    amountText = ui::Label(icon->GetObject(), {}, {0, -44}, {130, 48}, ui::Heading(36));
    GetInput().onAnyPress.Connect(*this, [this](Vec2) { tipPanel->SetActive(false); });
}

void TooltipController::ShowTip(Caption text, const std::string& picture, Caption amount) {
    const float room = picture.empty() ? 0 : ICON_ROOM;
    // With a picture the text moves 60 to the right and its box narrows from 504 to 384, which
    // leaves the left side to the icon.
    descriptionText->GetObject().At(room / 2, 0).Sized(BUBBLE_SIZE - Vec2{56 + room, 28});
    descriptionText->Set(std::move(text));
    icon->picture = picture;
    // Set even when empty, or the number of an earlier objective tip would stay on the bubble.
    amountText->Set(std::move(amount));
    tipPanel->SetActive(true);
    ui::Animate(*tipPanel, "Pop");
}

void TooltipController::OnClickNormalTip() {
    ShowTip(description, {});
}

void TooltipController::OnClickObjectiveTips() {
    const LevelData* level = CurrentLevel();
    if (!level) return;
    const auto [picture, key] = Explain(OBJECTIVES, level->ObjectiveType());
    ShowTip(Caption::Key(key).With(level->Objective()), picture, std::to_string(level->Objective()));
}

void TooltipController::OnClickLimitTips() {
    const LevelData* level = CurrentLevel();
    if (!level) return;
    const auto [picture, key] = Explain(LIMITS, level->LimitType());
    ShowTip(Caption::Key(key), picture);
}

void TooltipController::OnClickConditionTips() {
    const LevelData* level = CurrentLevel();
    // No condition has no row in the table, and would open an empty bubble.
    if (!level || level->ConditionType() == ConditionKind::None) return;
    const auto [picture, key] = Explain(CONDITIONS, level->ConditionType());
    ShowTip(Caption::Key(key), picture);
}

}  // namespace core
