/*
 * Answers the kitchen's questions by asking the shared data controllers afresh on each call;
 * nothing is cached here. Upgrades picks the event or the main store through Store, then passes it
 * the machine or ingredient id, with the current level for unlock checks. The free functions ask
 * about boosters, the player's tier and the customers' orders.
 */
#include "kitchen/level_context.h"

#include "core/data/data_controller.h"
#include "core/data/event_data_controller.h"
#include "core/data/level_data_controller.h"
#include "core/data/player_classify_controller.h"
#include "core/item_type.h"
#include "level/customers/customer_factory.h"

namespace kitchen {

namespace {

core::RestaurantStore& Store(bool isEvent) {
    if (isEvent) return core::EventDataController::Instance();
    return core::Data();
}

int CurrentLevelId() {
    const core::LevelPtr& level = core::LevelDataController::Instance().currentLevel;
    // Without a current level, unlock checks are made as for level 1.
    return level ? level->id : 1;
}

}  // namespace

float Upgrades::WorkTime(int machineId) const {
    return Store(isEvent).GetMachineWorkTime(machineId);
}

int Upgrades::MachineLevel(int machineId) const {
    // A stored level of 0 comes back as 1.
    return std::clamp(Store(isEvent).GetMachineLevel(machineId), 1, MAX_UPGRADE_LEVEL);
}

int Upgrades::IngredientLevel(int ingredientId) const {
    return std::clamp(Store(isEvent).GetIngredientLevel(ingredientId), 1, MAX_UPGRADE_LEVEL);
}

int Upgrades::MachineCount(int machineId) const {
    return Store(isEvent).GetMachineCount(machineId);
}

bool Upgrades::IsMachineUnlocked(int machineId) const {
    return Store(isEvent).IsMachineUnlocked(machineId, CurrentLevelId());
}

bool Upgrades::IsIngredientUnlocked(int ingredientId) const {
    return Store(isEvent).IsIngredientUnlocked(ingredientId, CurrentLevelId());
}

bool IsActive(Booster booster) {
    using namespace core::ItemType;
    // Must keep the order of Booster, whose value is the index: InstantCook is 1 and picks
    // Instant_Cook.
    constexpr std::array ITEM_IDS{Anti_OverCook, Instant_Cook, AutoServe};
    return core::LevelDataController::Instance().CheckItemActive(ITEM_IDS[std::size_t(booster)]);
}

int PlayerTier() {
    return core::PlayerClassifyController::Instance().GetPlayerTier();
}

bool IsOrdered(int foodId) {
    return level::CustomerFactory::Instance().CheckFood(foodId);
}

}  // namespace kitchen
