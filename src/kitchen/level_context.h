#pragma once

#include "core/config/level_id.h"

// What a kitchen needs to know about the player and the level being played.
namespace kitchen {

using core::MAX_UPGRADE_LEVEL;

/// The player's machines and ingredients, from the main store or from the event restaurants' own.
class Upgrades {
public:
    explicit Upgrades(bool isEvent = false) : isEvent(isEvent) {}

    float WorkTime(int machineId) const;
    /// Levels are always 1 to `MAX_UPGRADE_LEVEL`, so they are safe to pick pictures with.
    int MachineLevel(int machineId) const;
    int IngredientLevel(int ingredientId) const;
    int MachineCount(int machineId) const;
    bool IsMachineUnlocked(int machineId) const;
    bool IsIngredientUnlocked(int ingredientId) const;

    /// How many of the machine's stations or plates take part in this level: none while it is locked.
    int OpenSlots(int machineId) const { return IsMachineUnlocked(machineId) ? MachineCount(machineId) : 0; }

private:
    bool isEvent;
};

enum class Booster { AntiOvercook, InstantCook, AutoServe };

bool IsActive(Booster booster);

/// -1 for a struggling player, 1 for a strong one, else 0.
int PlayerTier();

/// Whether a seated customer is waiting for that dish.
bool IsOrdered(int foodId);

}  // namespace kitchen
