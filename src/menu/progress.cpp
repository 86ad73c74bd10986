/*
 * Answers the menus' questions about the player's progress from the save and the preferences, and
 * provides their way to another scene. The two upgrade checks work alike: they look through the
 * current restaurant's items and stop at the first that is within budget, unlocked and below the
 * top level.
 */
#include "menu/progress.h"

#include <algorithm>

#include "core/pref_keys.h"
#include "core/scene_controller.h"
#include "platform/preferences.h"

namespace menu {
namespace {

constexpr std::int64_t GOLD_PER_RUBY = 20;
constexpr int OWN_PROGRESS = -1;

bool IsWithinBudget(int cost) {
    // Rubies count at their gold value: 100 gold and 3 rubies make 100 + 20 * 3 = 160, so a cost
    // of 159 is within budget.
    return cost < core::Data().Gold() + GOLD_PER_RUBY * core::Data().Ruby();
}

}  // namespace

bool IsTutorialDone(int id) {
    return std::ranges::count(core::Data().GetTutorialData(), id) > 0;
}

bool BeginTutorial(int id) {
    return core::Data().HasRestaurantTutorial(id);
}

void AdoptLegacyTutorial(std::string_view flagKey, int id) {
    // Just the value 1 counts as done. Whether the tutorial was new to the save doesn't matter
    // here, so the result is dropped.
    if (platform::Prefs().GetInt(flagKey) == 1) BeginTutorial(id);
}

bool WantsIdleHints() {
    return platform::Prefs().GetString(core::pref::AB_TESTING) == "1";
}

bool CanAffordMachineUpgrade() {
    auto& data = core::Data();
    const auto* restaurant = data.GetRestaurantById(data.currentChapter);
    // Without a restaurant for the current chapter the answer is false, and the null pointer is
    // not followed.
    return restaurant && std::ranges::any_of(restaurant->machines, [&](const core::MachineData& machine) {
               return IsWithinBudget(data.GetMachineUpgradeCost(machine.id)) &&
                      data.IsMachineUnlocked(machine.id, OWN_PROGRESS) &&
                      data.GetMachineLevel(machine.id) < core::MAX_UPGRADE_LEVEL;
           });
}

bool CanAffordIngredientUpgrade() {
    auto& data = core::Data();
    const auto* restaurant = data.GetRestaurantById(data.currentChapter);
    return restaurant && std::ranges::any_of(restaurant->ingredients, [&](const core::IngredientData& ingredient) {
               return IsWithinBudget(data.GetIngredientUpgradeCost(ingredient.id)) &&
                      data.IsIngredientUnlocked(ingredient.id, OWN_PROGRESS) &&
                      data.GetIngredientLevel(ingredient.id) < core::MAX_UPGRADE_LEVEL;
           });
}

void LeaveFor(const std::string& scene) {
    core::SceneController::Instance().LoadScene(scene, true);
}

}  // namespace menu
