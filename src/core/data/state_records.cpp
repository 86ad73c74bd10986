/*
 * Gives each small record of the save its keys and fields, and notes upgrades for the next level.
 * The key strings are what the rows of the save table name, as in `.levelStates[].chapterId`, so a
 * key changed here alone no longer matches its row.
 */
#include "core/data/state_records.h"

#include "core/data/data_controller.h"
#include "engine/json.h"

namespace core {

void DataUpgrade::UpgradeItem(int id, bool isUnlockDefault) {
    // Duplicates are not looked for: an id upgraded twice stands here twice until `ResetData`.
    listUpgrade.push_back(id);
    if (!isUnlockDefault) Data().SetProgressDailyTask(DailyTaskId::BuyUpgrades, 1);
}

void LevelState::Describe(engine::json::Fields& field) {
    field("chapterId", chapterId)("id", id)("level", level);
}

void UpgradeState::Describe(engine::json::Fields& field) {
    field("id", id)("level", level);
}

void ItemState::Describe(engine::json::Fields& field) {
    field("id", id)("quantity", quantity)("hasClaimFree", hasClaimFree);
}

void DataUpgrade::Describe(engine::json::Fields& field) {
    field("listUpgrade", listUpgrade);
}

void ProfileData::Describe(engine::json::Fields& field) {
    field("totalWin", totalWin)("totalCombo", totalCombo)("totalLike", totalLike)("totalServeFood", totalServeFood);
    field("totalPlayedGame", totalPlayedGame)("avatarID", avatarID)("borderID", borderID)("keyGranted", keyGranted);
    field("lastActiveTime", lastActiveTime)("fbuserID", fbuserID)("avatarUrl", avatarUrl)("fullName", fullName);
    field("certiTile", certiTile)("certiColor", certiColor);
}

}  // namespace core
