#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/config/level_data.h"
#include "core/service.h"

namespace core {

/// Hands out levels, and carries the level about to be played or just played from one screen to the next. Only the
/// win waiting to be credited is kept, in the preferences, so that a kill before the home screen does not lose it.
class LevelDataController : public Service<LevelDataController, LaterCopy::StaysInert> {
public:
    LevelPtr currentLevel;
    /// The level last won, until the screen that credits it clears it.
    LevelPtr lastestPassedLevel;
    LevelPtr lastestLoseLevel;
    std::optional<PlayedLevelData> playedLevelData;
    /// What the level just won still has to be credited with.
    int collectedGold = 0;
    int collectedRuby = 0;

    /// Writes the win and its amounts where they outlast a kill. The caller saves in the same frame.
    void KeepWin() const;
    /// After a restart, takes back a kept win that nobody credited, unless a win is still in memory. Says whether it
    /// took one back.
    bool RestoreKeptWin();
    /// To be called in the frame that credits the win, or drops it.
    static void ForgetKeptWin();

    /// Reads the level anew and makes it the current one; an unknown level changes nothing.
    void LoadLevel(int chapter, int levelId);
    /// Read once in a run. Null for an unknown level.
    LevelPtr GetLevelData(int chapter, int levelId);
    /// Read anew on every call.
    LevelPtr GetEventLevelData(int chapter, int levelId) const;
    /// The built-in levels, by chapter and id.
    const std::vector<LevelPtr>& LoadAllLevels();
    const std::vector<LevelPtr>& LoadAllEventsLevels();

    /// The boosters chosen for the next level, in the order chosen.
    const std::vector<int>& Items() const { return items; }
    void AddItem(int id) { items.push_back(id); }
    void RemoveItem(int id);
    bool CheckItemActive(int id) const;
    void ConsumeItems();
    /// Asks that the chosen boosters be taken from the stock when their level starts; `place` is for the analytics.
    void ChargeItemsAtStart(std::string place) { chargePlace = std::move(place); }
    /// The place of a charge that is still owed, once.
    std::optional<std::string> TakeItemsCharge() { return std::exchange(chargePlace, std::nullopt); }
    int GetItemRandom() const;
    /// The booster that suits the current level; 0 for none.
    int GetRecommendItemId() const;

private:
    std::vector<int> items;
    std::optional<std::string> chargePlace;
    std::map<std::pair<int, int>, LevelPtr> levelsData;
    std::vector<LevelPtr> builtInLevels, builtInEventLevels;
};

}  // namespace core
