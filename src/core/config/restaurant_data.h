#pragma once

#include <string>
#include <vector>

namespace engine::json {
class Fields;
}

namespace core {

/// One machine of a restaurant. The accessors read its tables at the upgrade level of the main save.
struct MachineData {
    /// What an upgrade "costs" at the top level, so that nobody can afford it.
    static constexpr int TOP_PRICE = 10'000'000;

    int id = 0;
    std::string machineName;
    int level = 1;   ///< in a new save
    int unlock = 1;  ///< the level id from which it is available
    std::vector<int> machineCounts{1, 2, 3};
    std::vector<float> workTimes;
    std::vector<int> upgradePrices;
    std::vector<int> rewardExps;

    int MachineCount() const;
    int NextLevelMachineCount() const;
    float WorkTime() const;
    float NextLevelWorkTime() const;
    int UpgradePrice() const;
    int RewardExp() const;
    bool IsUnlocked(int highestLevel) const { return highestLevel >= unlock; }

    void Describe(engine::json::Fields& field);
};

/// One ingredient of a restaurant, read like a machine.
struct IngredientData {
    static constexpr int TOP_PRICE = 1'000'000;

    int id = 0;
    std::string ingredientName;
    int level = 0;
    int unlock = 0;
    std::vector<int> golds;
    std::vector<int> upgradePrices;
    std::vector<int> rewardExps;

    int Gold() const;
    int GetUpgradedGoldValue() const;
    int UpgradePrice() const;
    int RewardExp() const;
    bool IsUnlocked(int highestLevel) const { return highestLevel >= unlock; }

    void Describe(engine::json::Fields& field);
};

/// One restaurant, or chapter. Asking about a machine or ingredient that it lacks is a logged error with a neutral
/// answer.
struct RestaurantData {
    static constexpr int NO_RECOMMENDATION = -1;

    int id = 0;
    std::string restaurantName = "Breakfast Cafe";
    std::string sceneName = "Restaurant1";
    int keyRequired = 15;
    std::string shopUpgradeProgress;     ///< the recommended upgrades in order: "id_level-id_level"
    std::vector<int> levelProgressLock;  ///< the last level of each segment of the map
    std::vector<IngredientData> ingredients;
    std::vector<MachineData> machines;

    /// Null when there is none.
    const MachineData* GetMachine(int machineId) const;
    const IngredientData* GetIngredient(int ingredientId) const;
    bool IsMachineId(int anyId) const { return GetMachine(anyId) != nullptr; }

    std::string GetMachineName(int machineId) const;
    float GetWorkTime(int machineId) const;
    float GetNextLevelWorkTime(int machineId) const;
    int GetMachineCount(int machineId) const;
    int GetNextLevelMachineCount(int machineId) const;
    int GetMachineUpgradeCost(int machineId) const;
    int GetMachineUpgradeExp(int machineId) const;

    std::string GetIngredientName(int ingredientId) const;
    int GetCurrentIngredientValue(int ingredientId) const;
    int GetUpgradeIngredientValue(int ingredientId) const;
    int GetIngredientUpgradeCost(int ingredientId) const;
    int GetIngredientUpgradeExp(int ingredientId) const;

    int GetRecommendUpgradeId() const;
    int GetRecommendMachineUpgradeId() const;
    int GetRecommendIngredientUpgradeId() const;

    void Describe(engine::json::Fields& field);
    bool IsValid() const;
};

}  // namespace core
