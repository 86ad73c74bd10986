#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/config/level_id.h"

namespace engine::json {
class Fields;
}

namespace core {

/// One item or booster of the catalogue.
struct ItemData {
    int id = 0;
    std::string itemName;
    std::string unlock;  ///< "1_10": the level from which it is available
    int cost = 0;        ///< rubies for one purchase in the booster shop
    int unitPrice = 0;

    bool IsUnlock() const;
    LevelId GetUnlockCondition() const;
    /// In the current language.
    std::string GetItemUnlockMessage() const;

    void Describe(engine::json::Fields& field);
};

/// The item catalogue, "item_config".
struct ItemsData {
    std::vector<ItemData> items;

    /// Null, "", -1, false or none for an id that the catalogue lacks.
    const ItemData* GetItemDataById(int id) const;
    std::string GetItemName(int id) const;
    int GetItemCost(int id) const;
    int GetItemUnitPrice(int id) const;
    bool IsItemUnlock(int id) const;
    std::string GetItemUnlockMessage(int id) const;
    std::optional<LevelId> GetUnlockCondition(int id) const;
    /// One of the unlocked items; 0 when none is.
    int GetRandomItemId() const;

    void Describe(engine::json::Fields& field);
    bool IsValid() const;
};

/// An amount of one item, as offers and pending rewards list them.
struct ItemsPack {
    int itemId = 0;
    int itemQuantity = 0;

    void Describe(engine::json::Fields& field);
};
using Items = ItemsPack;
using ItemsPackBlackFriDay = ItemsPack;
using ItemsPackWomenDay = ItemsPack;
using ItemsPackEarthDay = ItemsPack;
using ItemsPackEasterDay = ItemsPack;
using ItemsPackFatherDay = ItemsPack;
using ItemsPackMotherDay = ItemsPack;
using ItemsPackCheeseDay = ItemsPack;
using ItemsPackHalloweenDay = ItemsPack;
using ItemsPackChefDay = ItemsPack;
using ItemsPackLammasDay = ItemsPack;
using ItemsPackSingleDay = ItemsPack;
using ItemsPackThanksDay = ItemsPack;
using ItemsPackUsDay = ItemsPack;
using ItemsPackNoelDay = ItemsPack;
using ItemsPackLunarYear = ItemsPack;
using ItemsPackBBQEvent = ItemsPack;

/// One entry of a configured reward list: an `ItemType` or a `RewardId`, and its amount.
struct CookingReward {
    int ItemID = 0;
    int Quantity = 0;

    void Describe(engine::json::Fields& field);
};

/// The track of rewards for watching videos, "ads_reward_data".
struct AdsRewards {
    std::vector<CookingReward> AdsReward;

    void Describe(engine::json::Fields& field);
};

}  // namespace core
