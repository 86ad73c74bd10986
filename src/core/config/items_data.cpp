/*
 * Answers questions about catalogue items by id: name, prices, and whether the player's progress
 * has opened them. The ItemsData methods find the item with GetItemDataById and pass the question
 * on, or return a fixed answer for an unknown id. Unlocking is worked out afresh from the main
 * save at each call, so no result goes stale when a level is won.
 */
#include "core/config/items_data.h"

#include <algorithm>

#include "core/data/data_controller.h"
#include "engine/json.h"
#include "engine/localization.h"
#include "engine/random.h"

namespace core {
namespace {

/// An item that opens here wants a second star on the level before.
constexpr LevelId SECOND_STAR_UNLOCK{1, 12};

}  // namespace

// The level before the opening one must hold enough stars: "1_10" needs one star on level 9, and
// "1_12" needs two on level 11. Level 1 has no level before it, so it is answered without the
// save.
bool ItemData::IsUnlock() const {
    const LevelId opens = GetUnlockCondition();
    if (opens.level == 1) return true;
    return Data().GetLevelState(opens.chapter, opens.level - 1) >= (opens == SECOND_STAR_UNLOCK ? 2 : 1);
}

// Text that cannot be parsed counts as 1_1, which IsUnlock treats as open.
LevelId ItemData::GetUnlockCondition() const {
    return LevelId::Parse(unlock).value_or(LevelId{});
}

std::string ItemData::GetItemUnlockMessage() const {
    const LevelId opens = GetUnlockCondition();
    // The chapter may have no restaurant. The message then gets an empty name.
    const RestaurantData* restaurant = Data().GetRestaurantById(opens.chapter);
    return engine::FillIn(engine::Tr("item_panel_message"),
                          {engine::ToTextValue(opens.level), restaurant ? restaurant->restaurantName : ""});
}

// With duplicate ids the first entry wins. The pointer leads into the items vector and is valid
// only until that changes.
const ItemData* ItemsData::GetItemDataById(int id) const {
    const auto found = std::ranges::find(items, id, &ItemData::id);
    return found == items.end() ? nullptr : &*found;
}

std::string ItemsData::GetItemName(int id) const {
    const ItemData* item = GetItemDataById(id);
    return item ? item->itemName : "";
}

// IsValid turns down negative costs, so in a valid catalogue -1 can only mean an unknown id.
int ItemsData::GetItemCost(int id) const {
    const ItemData* item = GetItemDataById(id);
    return item ? item->cost : -1;
}

int ItemsData::GetItemUnitPrice(int id) const {
    const ItemData* item = GetItemDataById(id);
    return item ? item->unitPrice : -1;
}

bool ItemsData::IsItemUnlock(int id) const {
    const ItemData* item = GetItemDataById(id);
    return item && item->IsUnlock();
}

std::string ItemsData::GetItemUnlockMessage(int id) const {
    const ItemData* item = GetItemDataById(id);
    return item ? item->GetItemUnlockMessage() : "";
}

// None means an unknown id; a known item with unreadable text still gives 1_1.
std::optional<LevelId> ItemsData::GetUnlockCondition(int id) const {
    const ItemData* item = GetItemDataById(id);
    return item ? std::optional(item->GetUnlockCondition()) : std::nullopt;
}

// The ids are gathered first, so that Pick is not called on an empty list.
int ItemsData::GetRandomItemId() const {
    std::vector<int> unlocked;
    for (const ItemData& item : items) {
        if (item.IsUnlock()) unlocked.push_back(item.id);
    }
    return unlocked.empty() ? 0 : engine::Random().Pick(unlocked);
}

// An empty catalogue is invalid, and so is one with an unlock text such as "12", which has no
// underscore.
bool ItemsData::IsValid() const {
    const auto isSound = [](const ItemData& item) { return LevelId::Parse(item.unlock) && item.cost >= 0; };
    return !items.empty() && std::ranges::all_of(items, isSound);
}

void ItemData::Describe(engine::json::Fields& field) {
    field("id", id)("itemName", itemName)("unlock", unlock)("cost", cost)("unitPrice", unitPrice);
}

void ItemsData::Describe(engine::json::Fields& field) {
    field("items", items);
}

void ItemsPack::Describe(engine::json::Fields& field) {
    field("itemId", itemId)("itemQuantity", itemQuantity);
}

// These keys are capitalised, unlike those of ItemsPack, so the two kinds of entry are not
// interchangeable in the data.
void CookingReward::Describe(engine::json::Fields& field) {
    field("ItemID", ItemID)("Quantity", Quantity);
}

void AdsRewards::Describe(engine::json::Fields& field) {
    field("AdsReward", AdsReward);
}

}  // namespace core
