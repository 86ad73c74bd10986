/*
 * Turns the record of a task or an achievement into what its row shows and pays. Texts, targets
 * and rubies come from the configuration row that ConfigOf finds by the record's id, and the
 * record's tier picks the number within that row. Nothing is kept between calls, so PayTierReward
 * pays for the tier as it stands at that moment: a caller that raised the tier first would pay out
 * the next one.
 */
#include "guidance/tasks/task_rows.h"

#include "core/data/data_controller.h"
#include "core/item_message_panel.h"
#include "economy/home_access.h"
#include "economy/rewards/reward_panel_controller.h"
#include "level/customers/dish_achievements.h"

namespace guidance {

using namespace engine::literals;
using core::Data;

namespace {

namespace achievement = core::AchievementId;

constexpr std::pair<int, const char*> GENERAL_ICONS[] = {
    {achievement::DaysPlayed, "icons/calendar"},    {achievement::Hearts, "goals/task_33304"},
    {achievement::Customers, "goals/task_33302"},   {achievement::UseIceCream, "items/102000"},
    {achievement::UsePudding, "items/101000"},      {achievement::UseInstantCook, "items/120000"},
    {achievement::UseDoubleCoin, "items/110000"},   {achievement::UseAntiOvercook, "items/100000"},
    {achievement::UseAddCustomers, "items/100100"}, {achievement::UseAddSeconds, "items/100200"},
    {achievement::Combo3, "goals/combo_3"},         {achievement::Combo4, "goals/combo_4"},
    {achievement::Combo5, "goals/task_33315"},
};

}  // namespace

core::TaskAndAchievementData ConfigOf(const TaskRecord& record) {
    const auto* row = Data().taskAndAchievements.GetTaskAndAchievementDataById(record.ID);
    // A copy rather than the pointer, so that callers can read fields and tiers without testing
    // for null.
    return row ? *row : core::TaskAndAchievementData{};
}

std::string TaskIcon(int id) {
    // The table is asked first, since its achievements borrow pictures whose names do not follow
    // from their own ids.
    for (const auto& [general, icon] : GENERAL_ICONS) {
        if (general == id) return icon;
    }
    const auto dish = level::DishOfAchievement(id);
    const std::string picture = dish ? fmt::format("upgrades/{}_1", *dish) : fmt::format("goals/task_{}", id);
    // A name built from an id may have no picture behind it. Icons from the table are returned
    // without this check.
    return ui::HasPicture(picture) ? picture : "icons/tasks";
}

void ShowTaskTexts(const GoalLines& lines, const TaskRecord& record) {
    const core::TaskAndAchievementData row = ConfigOf(record);
    const std::string detail = TextOr(fmt::format("{}_Detail", record.ID), row.Detail);
    const bool isDaily = record.typeAchievement == core::TypeAchievement::DailyTask;
    lines.name->Set(TextOr(fmt::format("{}_Name", record.ID), row.Name));
    // The tier's target fills the placeholder: an achievement with curentLevel 1 shows GetTier(1),
    // a daily task GetTier(0).
    lines.description->Set(
        engine::FillIn(detail, {engine::ToTextValue(row.GetTier(isDaily ? 0 : record.curentLevel))}));
}

void ShowTaskProgress(const GoalLines& lines, const TaskRecord& record, bool isFinished) {
    lines.progress->Show(record.Progress, ConfigOf(record).GetTier(record.curentLevel));
    if (!isFinished) return;
    // These two overwrite what Show has just set, so they have to follow it.
    lines.progress->SetFill(1);
    lines.progress->label->Set("dailytask_6"_tr);
}

void PayTierReward(const TaskRecord& record, const engine::Object& row) {
    // Read once, so that the sum credited and the sum shown flying are the same.
    const int rubies = ConfigOf(record).GetRewardCount(record.curentLevel);
    economy::RewardPanelController::Instance().IncreaseRuby(rubies, 1);
    economy::Home().IncreaseGem(row.WorldPosition(), rubies);
    ui::PlaySound("reward");
}

std::string RestaurantName(int id) {
    return engine::Tr(fmt::format("res_name_{}", id), "");
}

void ExplainUnlock(core::LevelId level) {
    // The text takes the level's number first and the restaurant's name second; the chapter serves
    // as the restaurant's id.
    core::ItemMessagePanel::Show("item_panel_message"_tr.With(level.level, RestaurantName(level.chapter)));
}

}  // namespace guidance
