/*
 * Works out how far an event map lists its levels and what the box at the end of a stage pays.
 * CurrentStage combines the level segment with the stored record of opened boxes, and StageReward
 * is a fixed table keyed by a stage's last level.
 */
#include "menu/event_map/event_stages.h"

#include "core/data/event_data_controller.h"
#include "core/item_type.h"
#include "menu/levels/level_range.h"

namespace menu {
namespace {

std::vector<core::ItemsPack> Each(int amount, std::initializer_list<int> itemIds) {
    std::vector<core::ItemsPack> items;
    for (const int id : itemIds) items.push_back({id, amount});
    return items;
}

}  // namespace

EventStage CurrentStage(int chapter) {
    auto& store = core::EventDataController::Instance();
    const Segment segment = CurrentSegment(chapter);
    // Levels 1 to 5 give index 0 and level 6 gives 1. A highest level of 0 also gives 0, since -1
    // / 5 truncates towards zero. Once that stage's box is opened, the list reaches to the next
    // segment's end.
    const bool isOpened = store.HasRestaurantRewarded(chapter, StageIndexOf(store.GetHighestLevel(chapter)));
    return {isOpened ? segment.nextEnd : segment.end, segment.keys, isOpened};
}

std::optional<economy::Reward> StageReward(int lastLevel) {
    using namespace core::ItemType;
    // Levels other than 5, 10 and 15 pay nothing, so a further stage needs its own case here.
    switch (lastLevel) {
        case 5: return economy::Reward{.energyMinutes = 15, .items = Each(3, {Second_Chance})};
        case 10:
            return economy::Reward{.ruby = 20,
                              .energyMinutes = 30,
                              .items = Each(1, {Add_Customers, Add_Seconds, Second_Chance, AutoServe, Anti_OverCook})};
        case 15:
            return economy::Reward{.ruby = 50,
                              .energyMinutes = 120,
                              .items = Each(2, {Anti_OverCook, Double_Coin, Instant_Cook, Add_Customers, Add_Seconds,
                                                Second_Chance, Pudding})};
        default: return std::nullopt;
    }
}

}  // namespace menu
