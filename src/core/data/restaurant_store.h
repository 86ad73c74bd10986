#pragma once

#include <string>
#include <vector>

#include "core/data/game_data.h"
#include "engine/component.h"

namespace core {

class ConfigText;

/// What the main store and the event store both answer about their restaurants. Machine and ingredient queries work
/// on `currentChapter`; without such a restaurant they are a logged error with a neutral answer. A load replaces the
/// record and the configuration, so keep no pointer to either across frames.
class RestaurantStore : public engine::Component {
public:
    /// The store that holds that chapter: the event store from 51 up, else the main one.
    static RestaurantStore& Of(int chapter);

    /// The restaurant being played or shown.
    int currentChapter = -1;

    bool IsLoaded() const { return isLoaded; }
    GameData& GetGameData() { return gameData; }
    const std::vector<RestaurantData>& Restaurants() const { return restaurantDatas; }
    /// Null, "" or empty for a restaurant that is not configured.
    const RestaurantData* GetRestaurantById(int id) const;
    std::string GetGamePlayScene(int chapter) const;
    std::vector<int> GetLevelProgressUnlock(int chapter) const;
    int GetTotalLevelsPerRestaurant(int chapter) const;

    int GetLevelState(int chapter, int levelId) { return gameData.GetLevelState(chapter, levelId); }
    virtual void SetLevelState(int chapter, int levelId, int value) = 0;
    /// The highest level with a star; 1 when there is none.
    int GetHighestLevel(int chapter);
    /// Levels are played in rounds: the first whose stars are not above the last level's.
    int GetNextLevel(int chapter);
    /// The first level that still owes its key, else the next level.
    int GetFocusKeyLevel(int chapter);
    bool IsKeyGranted(int chapter, int levelId);
    int GetRestaurantKeyGranted(int chapterId);
    virtual int GetTotalKeyGranted();

    int GetMachineLevel(int machineId) const { return gameData.GetMachineState(machineId); }
    virtual void SetMachineLevel(int machineId, int level) { gameData.SetMachineState(machineId, level); }
    std::string GetMachineName(int machineId) const { return CurrentRestaurant().GetMachineName(machineId); }
    int GetMachineCount(int machineId) const { return CurrentRestaurant().GetMachineCount(machineId); }
    /// Seconds; `ignoreNoobMode` leaves out the difficulty tier.
    virtual float GetMachineWorkTime(int machineId, bool ignoreNoobMode = false) const;
    bool IsMachineUnlocked(int machineId, int currentLevel);

    int GetIngredientLevel(int ingredientId) const { return gameData.GetIngredientState(ingredientId); }
    std::string GetIngredientName(int id) const { return CurrentRestaurant().GetIngredientName(id); }
    int GetIngredientValue(int id) const { return CurrentRestaurant().GetCurrentIngredientValue(id); }
    virtual bool IsIngredientUnlocked(int ingredientId, int currentLevel);
    /// The gold that a dish of these ingredients pays.
    virtual int GetFoodValue(const std::vector<int>& ingredientIds) const;

protected:
    static std::string RestaurantKey(int number);
    /// None ends the list of restaurants: there is no text, or a blank one shorter than `shortest`.
    static std::optional<RestaurantData> ParseRestaurant(const ConfigText& text, std::size_t shortest);

    const RestaurantData& CurrentRestaurant() const;
    virtual LevelPtr GetLevel(int chapter, int levelId) const = 0;

    GameData gameData;
    std::vector<RestaurantData> restaurantDatas;
    bool isLoaded = false;

private:
    int ReachedLevel(int currentLevel);
};

}  // namespace core
