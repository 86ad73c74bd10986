#pragma once

#include <string>
#include <vector>

#include "core/item_type.h"

namespace engine::json {
class Fields;
}

/// The small records inside the save.
namespace core {

struct LevelState {
    int chapterId = 0;
    int id = 0;
    int level = 0;  ///< stars

    void Describe(engine::json::Fields& field);
};

/// The upgrade level of one machine or ingredient.
struct UpgradeState {
    int id = 0;
    int level = 0;

    void Describe(engine::json::Fields& field);
};
using MachineState = UpgradeState;
using IngredientState = UpgradeState;

struct ItemState {
    int id = ItemType::Anti_OverCook;
    int quantity = 0;
    bool hasClaimFree = false;

    void Describe(engine::json::Fields& field);
};

/// The machines and ingredients that the next level greets with a sparkle.
struct DataUpgrade {
    std::vector<int> listUpgrade;

    /// An upgrade that was bought also counts for its daily task.
    void UpgradeItem(int id, bool isUnlockDefault);
    void ResetData() { listUpgrade.clear(); }

    void Describe(engine::json::Fields& field);
};

/// Carried in the save; nothing fills it yet.
struct ProfileData {
    float totalWin = 0, totalCombo = 0, totalLike = 0, totalServeFood = 0, totalPlayedGame = 0;
    float avatarID = 0, borderID = 0, keyGranted = 0, lastActiveTime = 0;
    std::string fbuserID, avatarUrl, fullName, certiTile, certiColor;

    void Describe(engine::json::Fields& field);
};

}  // namespace core
