/*
 * Answers questions about one machine or ingredient by asking the data controller each time, so a
 * copy holds no level or price that could go stale. The kind picks the machine or the ingredient
 * call. Upgrade is the one method here that changes the save; payment is up to its caller.
 */
#include "economy/upgrades/upgradable.h"

#include "core/data/data_controller.h"
#include "core/message_manager.h"
#include "ui/kit.h"

namespace economy {

using core::Data;

namespace {

/// The highest level passed decides what is unlocked.
constexpr int ANY_LEVEL = -1;

/// This drink is drawn in the cup of its machine's level.
constexpr int DRINK_IN_MACHINE_CUP = 16800;
constexpr int CUP_MACHINE = 1670;

}  // namespace

std::vector<Upgradable> Upgradable::AllOf(UpgradeKind kind) {
    std::vector<Upgradable> all;
    const core::RestaurantData* restaurant = Data().GetRestaurantById(Data().currentChapter);
    // With no current restaurant the list is empty, and callers that search it find nothing.
    if (!restaurant) return all;
    if (kind == UpgradeKind::Machine) {
        for (const auto& machine : restaurant->machines) all.push_back({kind, machine.id});
    } else {
        for (const auto& ingredient : restaurant->ingredients) all.push_back({kind, ingredient.id});
    }
    return all;
}

engine::Caption Upgradable::Name() const {
    return IsMachine() ? engine::Tr(fmt::format("machine_name_{}", id), Data().GetMachineName(id))
                       : engine::Tr(fmt::format("ingredient_name_{}", id), Data().GetIngredientName(id));
}

std::string Upgradable::Picture() const {
    // The drink follows the cup machine's level, not its own: with machine 1670 at level 2, item
    // 16800 shows "upgrades/16800_2".
    const int look = id == DRINK_IN_MACHINE_CUP ? Data().GetMachineLevel(CUP_MACHINE) : Level();
    const std::string picture = fmt::format("upgrades/{}_{}", id, look);
    // An item without a picture for this level falls back to the dish icon.
    return ui::HasPicture(picture) ? picture : "icons/dish";
}

int Upgradable::Level() const {
    return IsMachine() ? Data().GetMachineLevel(id) : Data().GetIngredientLevel(id);
}

bool Upgradable::IsMaxed() const {
    return Level() >= core::MAX_UPGRADE_LEVEL;
}

bool Upgradable::IsUnlocked() const {
    return IsMachine() ? Data().IsMachineUnlocked(id, ANY_LEVEL) : Data().IsIngredientUnlocked(id, ANY_LEVEL);
}

bool Upgradable::IsRecommended() const {
    const int recommended =
        IsMachine() ? Data().GetRecommendMachineUpgradeId() : Data().GetRecommendIngredientUpgradeId();
    // A recommended item that is still locked does not count.
    return id == recommended && IsUnlocked();
}

int Upgradable::Price() const {
    return IsMachine() ? Data().GetMachineUpgradeCost(id) : Data().GetIngredientUpgradeCost(id);
}

bool Upgradable::IsAffordable() const {
    // Counts gold alone; PurchasingPower is the test that includes rubies. A price equal to the
    // gold held is affordable.
    return IsUnlocked() && !IsMaxed() && Price() <= Data().Gold();
}

void Upgradable::Upgrade() const {
    using core::CookingMessageType;
    // Read before the level goes up, because Price would then give the cost of the following
    // level.
    const int price = Price();
    if (IsMachine()) {
        Data().SetMachineLevel(id, Level() + 1);
    } else {
        engine::log::Info("{} {}", id, Level());
        Data().SetIngredientLevel(id, Level() + 1);
    }
    const auto type = IsMachine() ? CookingMessageType::OnUpgradeMachine : CookingMessageType::OnUpgradeIngredient;
    // Sent after the change, so listeners get the new level together with the price of the step
    // just taken.
    core::MessageManager::Instance().SendMessage({type, {Level(), price}});
    Data().DataUpgrade().UpgradeItem(id, false);
    Data().SaveData(true);
}

double PurchasingPower() {
    // With 100 gold and 3 rubies this is 100 + 20 * 3 = 160. Multiplying as double keeps a large
    // ruby count from overflowing an int.
    return Data().Gold() + double(Upgradable::GOLD_PER_RUBY) * Data().Ruby();
}

}  // namespace economy
