#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/config/items_data.h"
#include "core/config/level_data.h"
#include "core/config/restaurant_data.h"
#include "core/data/state_records.h"
#include "core/data/task_records.h"

namespace core {

/// The difficulty tiers.
namespace Tier {
inline constexpr int Easy = -1, Normal = 0, Hard = 1;
/// Results count, and the tier applies, from this restaurant on.
inline constexpr int FIRST_CHAPTER = 2;
}  // namespace Tier

/// The configuration that a record is built from and migrated against.
struct Catalogue {
    const ItemsData& items;
    const std::vector<RestaurantData>& restaurants;
    const std::vector<LevelPtr>& levels;
    const TaskAndAchievements& tasks;
};

/// The whole player record, saved as JSON with these names as its keys. Features change it through `DataController`
/// or `EventDataController`. Instants are seconds since 2000-01-01, and durations whole seconds.
class GameData {
public:
    /// All zero, which is how the keys that a save lacks must read.
    GameData() = default;
    /// A new player's record.
    explicit GameData(const Catalogue& catalogue);
    GameData(GameData&&) = default;
    GameData& operator=(GameData&&) = default;

    /// Brings a record that was read up to the current configuration.
    void UpdateGameData(const Catalogue& catalogue);
    /// Keeps only the first entry of each level.
    void CheckUpdateLevelState();

    /// 1 for an unknown id.
    int GetMachineState(int machineId) const;
    int GetIngredientState(int ingredientId) const;
    void SetMachineState(int machineId, int level);
    void SetIngredientState(int ingredientId, int level);
    /// The stars; an unknown level gains an entry.
    int GetLevelState(int chapter, int levelId);
    void SetLevelState(int chapter, int levelId, int value);

    void AddItem(int itemId, int amount);
    int GetItemQuantity(int itemId) const;
    void UseItem(int itemId, int amount, bool minus = true);
    bool HasClaimFree(int itemId) const;
    void ClaimFree(int itemId);

    bool HasRestaurantRewarded(int chapterId) const;
    void SetRestaurantRewarded(int chapterId);

    /// The player level that `xp` amounts to, what that level needs in all, and how much of it is gained.
    int Level() const;
    int GetLevelUpExperience() const;
    int GetLevelRemainExperience() const;

    /// Adds to the history of results and recomputes the tier.
    void SaveGameResult(bool isWin, bool isUseItem);
    void CalculatePlayerTier();
    int PlayerTier() const { return playerTier; }
    /// The tier that the history alone suggests.
    int GetPlayerTier() const;

    /// Builds the task records, unless there are any.
    void InitAchievement(const TaskAndAchievements& tasks);
    void InitListTask();
    /// A restarted task of that group other than `id`; null when there is none.
    TaskProgressPtr RandomDailyTask(int caseRandom, int id);
    TaskProgressList GetArchievementByType(TypeAchievement type) const;
    void SetProgressAchievement(int id, int progress);
    void SetProgressDailyTask(int id, int progress);
    TaskProgressList GetListTaskrogressDatasCanShow();

    void Describe(engine::json::Fields& field);

    int xp = 0;
    int gold = 0;
    int ruby = 0;
    int energy = 0;
    int rank = 0;
    double energyTimeStamp = 0;
    double unlimitedEnergyTimeStamp = 0;
    double IceCreamTimeStamp = 0;
    double videoRewardTimeStamp = 0;
    double videoDailyTimeStamp = 0;
    double pbTimeStamp = 0;
    double unlimitedAntiOvercookTimeStamp = 0;
    double unlimitedInstantCookTimeStamp = 0;
    double unlimitedAutoServedTimeStamp = 0;
    double dailyTaskTimeStamp = 0;
    int unlimitedEnergyTime = 0;
    int IceCreamTimeDuration = 0;
    int videoRewardDuration = 0;
    int videoDailyDuration = 0;
    int pbTimeDuration = 0;
    int unlimitedAntiOvercookTime = 0;
    int unlimitedInstantCookTime = 0;
    int unlimitedAutoServedTime = 0;
    int dailyTaskTime = 0;
    std::vector<int> gameResultRecords;  ///< oldest first: -1 none, else 5 for a win plus 1 for using a continue
    std::vector<int> adsRewardRecords;
    std::vector<int> restaurantRewardRecords;
    std::vector<int> customerCollection;
    std::vector<ItemState> itemStates;
    std::vector<MachineState> machineStates;
    std::vector<IngredientState> ingredientStates;
    std::vector<LevelState> levelStates;
    AchivementDatas achivementDatas;
    std::vector<int> completedTutorials;
    int IceCreamLevel = 0;
    std::string userID;
    std::int64_t SaveTime = 0;  ///< ticks of the local clock
    float IapDaily = 0;
    float userIapValue = 0;
    bool isShowLogin = false;
    bool isNewUser = false;
    std::string payingType;
    int RemoveAds = 0;
    int hasClaimLoginReward = 0;
    int Subscribed = 0;
    int pbLevel = 0;
    int pbRuby = 0;
    DataUpgrade dataUpgrade;
    TaskProgressList achievementProgressDatas;
    TaskProgressList taskProgressData;
    DataDailyTask dataDailyTask;
    ProfileData profileDatas;

private:
    int playerTier = Tier::Normal;  ///< never saved
};

}  // namespace core
