#pragma once

#include <algorithm>
#include <deque>
#include <map>
#include <vector>

#include "core/config/app_config.h"
#include "core/data/restaurant_store.h"
#include "core/service.h"
#include "core/task_ids.h"
#include "engine/date_time.h"
#include "engine/signal.h"

namespace core {

/// Where the player is.
enum class PlayStateScene { login = 0, changeScene = 1, gamePlay = 2, mainHome = 3, navigationBy_ID = 4 };

/// The main save and the configuration it is read against. A setter changes memory only, unless it says otherwise:
/// the caller then asks for `SaveData`. Stars, keys and the kitchen's queries are in `RestaurantStore`.
class DataController : public Service<DataController, LaterCopy::StaysInert, RestaurantStore> {
public:
    static constexpr int MAX_RESTAURANT = 17;
    static constexpr const char* FILE_NAME = "data.dat";
    static constexpr int FIRST_RUN_TUTORIAL = 111111;
    /// Daily tasks count once this level is won.
    static constexpr LevelId DAILY_TASK_GATE{1, 12};
    /// The rubies that a piggy bank of each level holds.
    static constexpr std::array<int, 6> pbStorageMilestone{120, 200, 340, 700, 1600, 4000};
    /// The highest purchase rank.
    static constexpr int TOP_RANK = 5;

    /// After every change of gold or rubies.
    engine::Signal<> onDataChange;

    // Configuration, replaced by every load.
    ItemsData itemsData;
    TaskAndAchievements taskAndAchievements;
    VersionApp version;
    core::ExtraJobData ExtraJobData;
    DeviceIdData deviceIdData;
    AdsRewards adsRewardData;
    int customerPercent = 100;
    int IsShowShop = 0;

    // What screens leave for one another during a run.
    bool isTester = false;
    bool isFirstOpenPB = true;
    bool isWatch = false;
    bool IsClaimIceCream = false;
    int countShowPopupMainHome = 0;
    std::string idIAP;
    void SetStateGame(PlayStateScene playState) { stateScene = playState; }
    PlayStateScene GetStateScene() const { return stateScene; }

    // ---- Loading and saving

    /// Loads and goes on into the game. False when the save exists but cannot be opened: nothing is overwritten, and
    /// the player stays where they are.
    bool LoadData();
    bool LoadLocalData();
    /// The steps after loading, ending in the change to the home screen or to the first tutorial.
    void PrepareGameData();
    /// Those steps without the change of scene.
    void PrepareServices();
    /// Writes the record 0.1 s from now; `postData` then pushes it to the cloud.
    void SaveData(bool postData);
    /// Adopts a record from the cloud and writes it at once.
    void SaveData(GameData record);
    /// Saves as `SaveData(false)` does, and runs `landed` once a record as new as this one has landed with the rest of
    /// its commit, so that a note of a reward never reaches a file of its own before the reward reaches the save. With
    /// no record loaded, at once.
    void SaveDataThen(engine::Action landed);
    /// Runs `landed` once the next record that is written has landed, without asking for one sooner: at the latest,
    /// the record that the game writes as it quits.
    void AfterNextSave(engine::Action landed);
    /// Writes now what `SaveData` was asked for and the file still lacks, if anything.
    void FlushSave();
    /// The same, waiting for the disk. False when the file, or another of its commit, could not be written.
    bool WaitUntilSaved();
    /// Whether the last commit landed. While it has not, nothing is asked of a server that spends something for good
    /// as it answers (a gift code), for the game could not keep what it gives.
    bool HasSaved() const { return FailedTries() == 0; }
    void ResetData();
    void ResetAllData();

    /// True the first time it is asked about a tutorial, which it then records as shown.
    bool HasRestaurantTutorial(int id);
    const std::vector<int>& GetTutorialData() const { return gameData.completedTutorials; }
    void SaveUserID(std::string UserID) { gameData.userID = std::move(UserID); }
    bool IsNewUser() const { return gameData.isNewUser; }
    void SetIsNewUser(bool value) { gameData.isNewUser = value; }
    bool IsShowLogin() const { return gameData.isShowLogin; }
    void SetIsShowLogin(bool value) { gameData.isShowLogin = value; }

    /// Seconds since 2000-01-01 of whichever clock the caller passes.
    static double ConvertToUnixTime(engine::DateTime time) { return time.SecondsSince2000(); }
    static engine::DateTime ConvertFromUnixTime(double timeStamp);
    /// The whole seconds from a stamp to now (UTC); 0 for a stamp in the future.
    static int SecondsSince(double timeStamp);
    static int GetDays(float seconds);
    static int GetHours(float seconds);
    static int GetMinutes(float seconds);
    static int GetSeconds(float seconds);

    // ---- Currencies and purchases

    int Gold() const { return gameData.gold; }
    /// Feeds the gold task and announces the difference before storing the value.
    void SetGold(int value);
    int Ruby() const { return gameData.ruby; }
    void SetRuby(int value);
    /// A negative amount spends; callers check that the player can afford it.
    void AddGold(int amount);
    void AddRuby(int amount);
    int Level() const { return gameData.Level(); }
    core::DataUpgrade& DataUpgrade() { return gameData.dataUpgrade; }
    int RemoveAds() const { return gameData.RemoveAds; }
    void SetRemoveAds(int value) { gameData.RemoveAds = value; }
    int Subcribed() const { return gameData.Subscribed; }
    void SetSubcribed(int value) { gameData.Subscribed = value; }
    std::string PayingType() const { return gameData.payingType; }
    void SetPayingType(const std::string& value) { gameData.payingType = value; }
    float UserIapValue() const { return gameData.userIapValue; }
    void SetUserIapValue(float value) { gameData.userIapValue = value; }
    int Rank() const { return gameData.rank; }
    void SetRank(int value) { gameData.rank = value; }
    /// Counts a purchase toward today's total and the rank, and saves.
    void AddIapDaily(float value);
    void InCreaseRank();
    void DeCreaseRank();

    // ---- Energy

    static int MaxEnergy();
    int Energy() const { return gameData.energy; }
    /// Clamps to the cap, starts the refill period when the bar stops being full, and saves.
    void SetEnergy(int value);
    void IncreaseOneEnergy();
    double EnergyTimeStamp() const { return gameData.energyTimeStamp; }
    void SetEnergyTimeStamp(double value) { gameData.energyTimeStamp = value; }
    double UnlimitedEnergyTimeStamp() const { return gameData.unlimitedEnergyTimeStamp; }
    void SetUnlimitedEnergyTimeStamp(double value) { gameData.unlimitedEnergyTimeStamp = value; }
    int UnlimitedEnergyDuration() const { return gameData.unlimitedEnergyTime; }
    void SetUnlimitedEnergyDuration(int value) { gameData.unlimitedEnergyTime = std::max(value, 0); }
    int GetUnlimitedEnergyTime() const { return gameData.unlimitedEnergyTime; }
    void AddUnlimitedEnergy(int minutes);
    bool IsUnlimitedEnergy() const;

    // ---- Timers that their features count down: a stamp, and the seconds left at that stamp

    double IceCreamTimeStamp();
    void SetIceCreamTimeStamp(double value) { gameData.IceCreamTimeStamp = value; }
    int IceCreamDuration();
    void SetIceCreamDuration(int value) { gameData.IceCreamTimeDuration = std::max(value, 0); }
    int IceCreamTimeLevel() const { return gameData.IceCreamLevel; }
    void SetIceCreamTimeLevel(int value) { gameData.IceCreamLevel = value; }
    double VideoRewardTimeStamp() const { return gameData.videoRewardTimeStamp; }
    void SetVideoRewardTimeStamp(double value) { gameData.videoRewardTimeStamp = value; }
    int VideoRewardDuration() const { return gameData.videoRewardDuration; }
    void SetVideoRewardDuration(int value) { gameData.videoRewardDuration = std::max(value, 0); }
    double VideoDailyTimeStamp() const { return gameData.videoDailyTimeStamp; }
    void SetVideoDailyTimeStamp(double value) { gameData.videoDailyTimeStamp = value; }
    int VideoDailyDuration() const { return gameData.videoDailyDuration; }
    void SetVideoDailyDuration(int value) { gameData.videoDailyDuration = std::max(value, 0); }
    double DailyTaskTimeStamp() const { return gameData.dailyTaskTimeStamp; }
    void SetDailyTaskTimeStamp(double value) { gameData.dailyTaskTimeStamp = value; }
    int DailyTaskResetDuration() const { return gameData.dailyTaskTime; }
    void SetDailyTaskResetDuration(int value) { gameData.dailyTaskTime = std::max(value, 0); }
    double PbTimeStamp() const { return gameData.pbTimeStamp; }
    void SetPbTimeStamp(double value) { gameData.pbTimeStamp = value; }
    int PbTimeDuration() const { return gameData.pbTimeDuration; }
    void SetPbTimeDuration(int value) { gameData.pbTimeDuration = value; }

    // ---- Piggy bank and customer skins

    int PbLevel();
    void SetPbLevel(int value);
    int PbRuby() const { return gameData.pbRuby; }
    void SetPbRuby(int value) { gameData.pbRuby = std::clamp(value, 0, CurrentPbStorage()); }
    int CurrentPbStorage() { return pbStorageMilestone[PbLevel() - 1]; }
    bool IsFullPB() { return gameData.pbRuby >= CurrentPbStorage(); }
    void AddCustomerSkin(int customerId);
    bool HasUnlockCustomerSkin(int customerId) const;

    // ---- Items

    void AddItem(int itemId, int amount) { gameData.AddItem(itemId, amount); }
    int GetItemQuantity(int itemId) const { return gameData.GetItemQuantity(itemId); }
    bool HasClaimFree(int itemId) const { return gameData.HasClaimFree(itemId); }
    void ClaimFree(int itemId) { gameData.ClaimFree(itemId); }
    /// Costs nothing during an unlimited period, but is announced and counted all the same.
    void UseItem(int itemId, int amount);
    bool IsItemUnlocked(int itemId) const { return itemsData.IsItemUnlock(itemId); }
    std::string GetItemName(int itemId) const { return itemsData.GetItemName(itemId); }
    std::string GetItemUnlockMessage(int itemId) const { return itemsData.GetItemUnlockMessage(itemId); }
    const ItemData* GetItemDataById(int itemId) const { return itemsData.GetItemDataById(itemId); }
    int GetItemCost(int itemId) const { return itemsData.GetItemCost(itemId); }
    int GetItemUnitPrice(int itemId) const { return itemsData.GetItemUnitPrice(itemId); }
    int GetRandomItemId() const { return itemsData.GetRandomItemId(); }
    std::optional<LevelId> GetItemUnlockCondition(int itemId) const { return itemsData.GetUnlockCondition(itemId); }
    std::vector<int> GetAllItemIds() const;
    /// All but the pudding and the ice cream.
    std::vector<int> GetListItemBooster() const;

    // ---- Unlimited periods of anti-overcook, instant cook and auto-serve

    /// As of now; 0 for any other item.
    int UnlimitedSecondsLeft(int itemId) const;
    bool IsUnlimited(int itemId) const { return UnlimitedSecondsLeft(itemId) > 0; }
    void AddUnlimited(int itemId, int minutes);
    bool IsUnlimitedAntiOverCook() const { return IsUnlimited(ItemType::Anti_OverCook); }
    bool IsUnlimitedInstantCook() const { return IsUnlimited(ItemType::Instant_Cook); }
    bool IsUnlimitedAutoServed() const { return IsUnlimited(ItemType::AutoServe); }
    void AddUnlimitedAntiOvercook(int minutes) { AddUnlimited(ItemType::Anti_OverCook, minutes); }
    void AddUnlimitedInstantCook(int minutes) { AddUnlimited(ItemType::Instant_Cook, minutes); }
    void AddUnlimitedAutoServed(int minutes) { AddUnlimited(ItemType::AutoServe, minutes); }

    // The periods as they are stored: a stamp, the seconds left at it, and the whole seconds gone by since.
    double UnlimitedAntiOvercookTimeStamp() const { return gameData.unlimitedAntiOvercookTimeStamp; }
    int UnlimitedAntiOvercookDuration() const { return gameData.unlimitedAntiOvercookTime; }
    int CalculateTimePassUnlimitedAntiOvercook() const { return SecondsSince(UnlimitedAntiOvercookTimeStamp()); }
    double UnlimitedInstantCookTimeStamp() const { return gameData.unlimitedInstantCookTimeStamp; }
    int UnlimitedInstantCookDuration() const { return gameData.unlimitedInstantCookTime; }
    int CalculateTimePassUnlimitedInstantCook() const { return SecondsSince(UnlimitedInstantCookTimeStamp()); }
    double UnlimitedAutoServedTimeStamp() const { return gameData.unlimitedAutoServedTimeStamp; }
    int UnlimitedAutoServedDuration() const { return gameData.unlimitedAutoServedTime; }
    int CalculateTimePassUnlimitedAutoServed() const { return SecondsSince(UnlimitedAutoServedTimeStamp()); }

    // ---- Levels and restaurants

    /// Also feeds the daily tasks for keys and for three stars.
    void SetLevelState(int chapter, int levelId, int value) override;
    bool IsFirstLevelRes() { return GetLevelState(currentChapter, 1) < 1; }
    /// A level's running number over all restaurants, and that of the highest level passed.
    static int LevelChange(int chapter, int id);
    int GetMaxPassedLevelToInt();
    int GetTotalKeyGranted() override;
    bool IsRestaurantUnlocked(int id);
    /// How many restaurants are open: of those configured, and of the first seventeen.
    int GetHighestRes() { return CountUnlocked(int(restaurantDatas.size())); }
    int GetHighestRestaurant() { return CountUnlocked(MAX_RESTAURANT); }
    bool HasRestaurantRewarded(int chapterId);
    /// Saves.
    void SetRestaurantRewarded(int chapterId);

    // ---- The current restaurant's upgrades

    void SetIngredientLevel(int ingredientId, int level) { gameData.SetIngredientState(ingredientId, level); }
    int GetIngredientUpgradeValue(int id) const { return CurrentRestaurant().GetUpgradeIngredientValue(id); }
    int GetIngredientRewardExp(int id) const { return CurrentRestaurant().GetIngredientUpgradeExp(id); }
    int GetIngredientUpgradeCost(int id) const { return CurrentRestaurant().GetIngredientUpgradeCost(id); }
    /// The first time it answers true, the ingredient is noted in `DataUpgrade`.
    bool IsIngredientUnlocked(int ingredientId, int currentLevel) override;
    int GetFoodValue(const std::vector<int>& ingredientIds) const override;
    float GetMachineWorkTime(int machineId, bool ignoreNoobMode = false) const override;
    float GetMachineNextLevelWorkTime(int id) const { return CurrentRestaurant().GetNextLevelWorkTime(id); }
    int GetNextLevelMachineCount(int id) const { return CurrentRestaurant().GetNextLevelMachineCount(id); }
    int GetMachineUpgradeExp(int id) const { return CurrentRestaurant().GetMachineUpgradeExp(id); }
    int GetMachineUpgradeCost(int id) const { return CurrentRestaurant().GetMachineUpgradeCost(id); }
    /// The ids whose next upgrade the player can afford.
    std::vector<int> GetAllUpgradeableIngredients() const;
    std::vector<int> GetAllUpgradeableMachines() const;
    int GetRecommendUpgradeId() const { return CurrentRestaurant().GetRecommendUpgradeId(); }
    int GetRecommendIngredientUpgradeId() const { return CurrentRestaurant().GetRecommendIngredientUpgradeId(); }
    int GetRecommendMachineUpgradeId() const { return CurrentRestaurant().GetRecommendMachineUpgradeId(); }

    // ---- Daily tasks and achievements. Progress that changes a record saves by itself.

    void SetProgressDailyTask(int id, int value);
    void SetProgressArchievement(int id, int value) { gameData.SetProgressAchievement(id, value); }
    void SetTaskAndArchivementUseItem(int idItem, int amount);
    TaskProgressList GetAchievementByType(TypeAchievement type) const { return gameData.GetArchievementByType(type); }
    AchivementDatas& GetAchievementData() { return gameData.achivementDatas; }
    const TaskProgressList& GetDailyTaskrogressDatas() const { return gameData.dataDailyTask.listCurrentTask; }
    TaskProgressList& GetTempDailyTaskProgress() { return gameData.dataDailyTask.listTempProgressCurrentTask; }
    TaskProgressList GetListTaskrogressDatasCanShow() { return gameData.GetListTaskrogressDatasCanShow(); }
    int CompeltedDailyTaskCount() const { return gameData.dataDailyTask.countCompeltedTask; }
    void SetCompeltedDailyTaskCount(int value) { gameData.dataDailyTask.countCompeltedTask = value; }
    bool HasClaimDailyBonus() const { return gameData.dataDailyTask.hasClaimBonus; }
    void SetHasClaimDailyBonus(bool value) { gameData.dataDailyTask.hasClaimBonus = value; }
    /// Draws another task than `id` for that slot.
    void ResetDailyTaskByCaseID(int caseDaily, int id);
    /// Counts today (UTC) as played, once.
    void TrackDailyPlay();
    int GetPlayCount() const;

    // ---- The app and its developers

    /// Whether a newer version is published.
    bool CheckVersion() const;
    bool IsTestUser() const;
    void CheatRuby();
    void RemoveRuby();

private:
    struct SaveRequest {
        double due;
        bool postData;
    };

    void OnUpdate() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;
    /// Panels that the quit takes away may still pay out and ask for a save.
    void OnDestroy() override { FlushSave(); }
    LevelPtr GetLevel(int chapter, int levelId) const override;

    void LoadConfiguration();
    void LoadDeviceIdData();
    void LoadVersiondata();
    void LoadExtraJobData();
    void LoadABtesting();
    void LoadAdsRewardData();
    void LoadABTestShop();
    void LoadCustomerData();
    void LoadTaskAndAchievementData();
    void LoadRestaurants();
    bool LoadSave();
    Catalogue GetCatalogue() const;
    void Adopt(GameData record);
    void WriteRequestsDueBy(double time);
    void Write(bool postData);
    /// While the file cannot be written, writes it again every few seconds, and tells the player once.
    void KeepTryingToSave();
    /// How many tries to save have failed in a row: 0 once one lands.
    int FailedTries() const;
    void OpenFirstScene();

    void CountdownAntiOvercook() { StartCountdown(ItemType::Anti_OverCook); }
    void CountdownInstantCook() { StartCountdown(ItemType::Instant_Cook); }
    void CountdownAutoServed() { StartCountdown(ItemType::AutoServe); }
    void StartCountdown(int itemId);
    engine::Sequence IECountdown(int itemId);
    int CountUnlocked(int lastId);
    bool IsUnlockedWith(int id, int keys);

    PlayStateScene stateScene = PlayStateScene::login;
    std::deque<SaveRequest> saveRequests;
    /// What waits for the next write of the record to land.
    std::vector<engine::Action> afterLanding;
    /// Of the save's own file, in a row; the group's commits count theirs.
    int failedWrites = 0;
    bool isSaveFailureTold = false;
    std::optional<double> nextRetry;       ///< in real time, while writing fails
    std::optional<int> failedBeforeRetry;  ///< the failed tries when the first retry was asked for
    std::map<int, engine::SequenceHandle> countdowns;
};

/// Short for `DataController::Instance()`.
inline DataController& Data() {
    return DataController::Instance();
}

}  // namespace core
