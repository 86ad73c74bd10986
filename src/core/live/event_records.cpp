/*
 * Ties each configuration record's members to their JSON keys. The keys are spelled like the
 * members, but only the strings matter to the data.
 */
#include "core/live/event_records.h"

#include "core/config/level_id.h"
#include "engine/json.h"

namespace core {

bool LiveEventData::IsValid() const {
    // A level that is given must parse, while an empty one passes.
    return level.empty() || LevelId::Parse(level);
}

void LiveEventData::Describe(engine::json::Fields& field) {
    field("nameEvent", nameEvent)("active", active)("level", level)("time", time)("timeActive", timeActive);
    field("dayStart", dayStart)("dayEnd", dayEnd);
}

void Item::Describe(engine::json::Fields& field) {
    field("typeReward", typeReward)("number", number);
}

void ItemList::Describe(engine::json::Fields& field) {
    field("items", items);
}

void ItemEventPassDataDefault::Describe(engine::json::Fields& field) {
    // Both rewards are objects with an "items" array inside, not bare arrays.
    field("ticketRequire", ticketRequire)("itemFree", itemFree)("itemVip", itemVip);
}

void ItemCollectHeartDataDefault::Describe(engine::json::Fields& field) {
    field("ticketRequire", ticketRequire)("item", item);
}

void RewardBoxData::Describe(engine::json::Fields& field) {
    field("levelCount", levelCount)("ruby", ruby)("rubyMin", rubyMin)("rubyMax", rubyMax)("energyTime", energyTime);
    field("itemId", itemId)("itemQuantity", itemQuantity);
}

void ItemSuperChefList::Describe(engine::json::Fields& field) {
    // Here the array sits directly under its key, without the "items" layer that the pass tracks
    // have.
    field("itemsList", itemsList);
}

void ListNameControllerDefault::Describe(engine::json::Fields& field) {
    field("ten", ten)("ho", ho);
}

}  // namespace core
