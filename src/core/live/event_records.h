#pragma once

#include <string>
#include <vector>

namespace engine::json {
class Fields;
}

/// The configuration of the live events and passes. Events that are alike share one record.
namespace core {

/// An event's switch, window and opening level.
struct LiveEventData {
    std::string nameEvent;
    bool active = false;
    std::string level;  ///< "2_5"; empty for the event's own default
    /// Seconds that a player's run lasts: `timeActive` for the orange harvest and the puzzle, `time` for the rest.
    int time = 0;
    int timeActive = 0;
    std::string dayStart;
    std::string dayEnd;

    void Describe(engine::json::Fields& field);
    bool IsValid() const;
};
using EventPassData = LiveEventData;
using ChristmasNightData = LiveEventData;
using EasterEPData = LiveEventData;
using SuperChefData = LiveEventData;
using CollectHeartData = LiveEventData;
using CollectPuzzleEventData = LiveEventData;
using OrangeHarvestEventData = LiveEventData;

/// A reward by name: "Coin", "Gem", "Add Time", ...
struct Item {
    std::string typeReward;
    int number = 0;

    void Describe(engine::json::Fields& field);
};

struct ItemList {
    std::vector<Item> items;

    void Describe(engine::json::Fields& field);
};

using ItemFreeDefaults = ItemList;
using ItemVipDefaults = ItemList;

/// One level of a pass's track.
struct ItemEventPassDataDefault {
    int ticketRequire = 0;  ///< cumulative
    ItemFreeDefaults itemFree;
    ItemVipDefaults itemVip;

    void Describe(engine::json::Fields& field);
    bool IsValid() const { return !itemFree.items.empty() && !itemVip.items.empty(); }
};

/// One row of the heart collection's track.
struct ItemCollectHeartDataDefault {
    int ticketRequire = 0;  ///< cumulative
    ItemList item;

    void Describe(engine::json::Fields& field);
    bool IsValid() const { return !item.items.empty(); }
};

/// One reward box of the orange harvest or the puzzle.
struct RewardBoxData {
    int levelCount = 0;  ///< the count that fills it
    int ruby = 0;
    int rubyMin = 0;
    int rubyMax = 0;
    int energyTime = 0;  ///< minutes
    int itemId = 0;      ///< 0 for none
    int itemQuantity = 0;

    void Describe(engine::json::Fields& field);
    bool IsValid() const { return levelCount > 0; }
};
using ItemOrangeHarvestDataDefault = RewardBoxData;
using ItemCollectPuzzleDataDefault = RewardBoxData;

/// The rewards of one tier of the ranking.
struct ItemSuperChefList {
    std::vector<Item> itemsList;

    void Describe(engine::json::Fields& field);
};

/// Given names and family names for rivals.
struct ListNameControllerDefault {
    std::vector<std::string> ten;
    std::vector<std::string> ho;

    void Describe(engine::json::Fields& field);
};

}  // namespace core
