/*
 * Works out what a restaurant's machines and ingredients yield and cost at the player's upgrade
 * level. LevelOf reads that level from the main save, NextLevelOf adds one, and At turns either
 * into an entry of the record's tables. The restaurant's getters by id find the record with
 * Require and pass the question on to it. Recommend walks the upgrade plan against the same save.
 * Nothing is cached, so the answers change as soon as the save does.
 */
#include "core/config/restaurant_data.h"

#include <algorithm>

#include "core/data/data_controller.h"
#include "engine/json.h"
#include "engine/log.h"
#include "engine/string_tools.h"

namespace core {
namespace {

constexpr int MAX_LEVELS = 999;

/// The entry for an upgrade level. A level beyond the table, as from a damaged save, reads the nearest entry.
template <class T>
T At(const std::vector<T>& table, int level) {
    // Levels count from 1 and the table from 0: in {1, 2, 3} level 2 reads 2, and level 5 reads 3.
    // The empty table must be handled first, because std::clamp is undefined when its upper bound
    // is below its lower one.
    return table.empty() ? T{} : table[std::clamp(level, 1, int(table.size())) - 1];
}

// A saved level of 0 counts as 1. The record's own level field is not consulted here.
int LevelOf(const MachineData& machine) {
    return std::clamp(Data().GetMachineLevel(machine.id), 1, MAX_UPGRADE_LEVEL);
}

int LevelOf(const IngredientData& ingredient) {
    return std::clamp(Data().GetIngredientLevel(ingredient.id), 1, MAX_UPGRADE_LEVEL);
}

// Stops at the top: 1 gives 2, 2 gives 3, and 3 stays 3. The next-level getters therefore repeat
// the current value at the top level.
template <class Record>
int NextLevelOf(const Record& record) {
    return std::min(LevelOf(record) + 1, MAX_UPGRADE_LEVEL);
}

// The price stands under the level it leads to. With prices {0, 100, 300} a record at level 1
// costs 100 and one at level 2 costs 300. An empty table gives the top price as well; At alone
// would answer 0 and make the upgrade free.
template <class Record>
int PriceOf(const Record& record) {
    if (LevelOf(record) == MAX_UPGRADE_LEVEL || record.upgradePrices.empty()) return Record::TOP_PRICE;
    return At(record.upgradePrices, NextLevelOf(record));
}

// The first match wins, and the pointer is valid only while the vector is unchanged.
template <class Record>
const Record* FindById(const std::vector<Record>& records, int id) {
    const auto found = std::ranges::find(records, id, &Record::id);
    return found == records.end() ? nullptr : &*found;
}

template <class Record>
const Record& Require(const std::vector<Record>& records, int id) {
    if (const Record* record = FindById(records, id)) return *record;
    engine::log::Error("The restaurant has no machine or ingredient {}", id);
    // Static, so the returned reference outlives the call; each record type has its own. Its empty
    // tables read as 0, but its upgrade price is TOP_PRICE, and a neutral machine still has the
    // default counts {1, 2, 3}.
    static const Record NEUTRAL;
    return NEUTRAL;
}

/// The first step of the upgrade plan that is still to do, among the kinds asked for.
int Recommend(const RestaurantData& restaurant, bool machines, bool ingredients) {
    // The plan's order decides, not the price. For "12_2-30_3" with 12 already at level 2, the
    // answer is 30 as long as that is below level 3. Entries that cannot be parsed are passed over
    // and do not end the search.
    for (const std::string& entry : engine::Split(restaurant.shopUpgradeProgress, '-')) {
        const auto parts = engine::Split(entry, '_');
        if (parts.size() < 2) continue;
        const auto id = engine::ParseInt(parts[0]), target = engine::ParseInt(parts[1]);
        if (!id || !target) continue;
        // An id that is not among the machines is taken for an ingredient.
        const bool isMachine = restaurant.IsMachineId(*id);
        // The level comes straight from the save, without the clamp of LevelOf, so a saved 0 is
        // still below a target of 1.
        const int level = isMachine ? Data().GetMachineLevel(*id) : Data().GetIngredientLevel(*id);
        if ((isMachine ? machines : ingredients) && level < *target) return *id;
    }
    return RestaurantData::NO_RECOMMENDATION;
}

template <class T>
bool NoneNegative(const std::vector<T>& table) {
    return std::ranges::all_of(table, [](T value) { return value >= 0; });
}

// For tables that must have an entry for each upgrade level, so that At never has to fall back on
// a nearer one.
template <class T>
bool CoversEveryLevel(const std::vector<T>& table) {
    return table.size() >= MAX_UPGRADE_LEVEL && NoneNegative(table);
}

}  // namespace

int MachineData::MachineCount() const {
    return At(machineCounts, LevelOf(*this));
}

int MachineData::NextLevelMachineCount() const {
    return At(machineCounts, NextLevelOf(*this));
}

float MachineData::WorkTime() const {
    return At(workTimes, LevelOf(*this));
}

float MachineData::NextLevelWorkTime() const {
    return At(workTimes, NextLevelOf(*this));
}

int MachineData::UpgradePrice() const {
    return PriceOf(*this);
}

// Reads the entry of the level being bought, so ask before the save is raised. With {0, 10, 20}
// the step from level 1 gives 10, but asking after it gives 20.
int MachineData::RewardExp() const {
    return At(rewardExps, NextLevelOf(*this));
}

int IngredientData::Gold() const {
    return At(golds, LevelOf(*this));
}

// The difference from Gold is what the next upgrade adds; at the top level it is 0.
int IngredientData::GetUpgradedGoldValue() const {
    return At(golds, NextLevelOf(*this));
}

int IngredientData::UpgradePrice() const {
    return PriceOf(*this);
}

int IngredientData::RewardExp() const {
    return At(rewardExps, NextLevelOf(*this));
}

// Unlike the getters by id below, this and GetIngredient log nothing for an unknown id, which
// makes them fit for testing whether one exists.
const MachineData* RestaurantData::GetMachine(int machineId) const {
    return FindById(machines, machineId);
}

const IngredientData* RestaurantData::GetIngredient(int ingredientId) const {
    return FindById(ingredients, ingredientId);
}

std::string RestaurantData::GetMachineName(int machineId) const {
    return Require(machines, machineId).machineName;
}

float RestaurantData::GetWorkTime(int machineId) const {
    engine::log::Info("machineId {}", machineId);
    return Require(machines, machineId).WorkTime();
}

float RestaurantData::GetNextLevelWorkTime(int machineId) const {
    return Require(machines, machineId).NextLevelWorkTime();
}

int RestaurantData::GetMachineCount(int machineId) const {
    return Require(machines, machineId).MachineCount();
}

int RestaurantData::GetNextLevelMachineCount(int machineId) const {
    return Require(machines, machineId).NextLevelMachineCount();
}

int RestaurantData::GetMachineUpgradeCost(int machineId) const {
    return Require(machines, machineId).UpgradePrice();
}

int RestaurantData::GetMachineUpgradeExp(int machineId) const {
    return Require(machines, machineId).RewardExp();
}

std::string RestaurantData::GetIngredientName(int ingredientId) const {
    return Require(ingredients, ingredientId).ingredientName;
}

int RestaurantData::GetCurrentIngredientValue(int ingredientId) const {
    return Require(ingredients, ingredientId).Gold();
}

int RestaurantData::GetUpgradeIngredientValue(int ingredientId) const {
    return Require(ingredients, ingredientId).GetUpgradedGoldValue();
}

int RestaurantData::GetIngredientUpgradeCost(int ingredientId) const {
    return Require(ingredients, ingredientId).UpgradePrice();
}

int RestaurantData::GetIngredientUpgradeExp(int ingredientId) const {
    return Require(ingredients, ingredientId).RewardExp();
}

// The two flags admit machines and ingredients. The variants below clear one of them, so steps of
// the other kind are skipped even when still to do.
int RestaurantData::GetRecommendUpgradeId() const {
    return Recommend(*this, true, true);
}

int RestaurantData::GetRecommendMachineUpgradeId() const {
    return Recommend(*this, true, false);
}

int RestaurantData::GetRecommendIngredientUpgradeId() const {
    return Recommend(*this, false, true);
}

bool RestaurantData::IsValid() const {
    const auto isLevel = [](int level) { return level >= 1 && level <= MAX_LEVELS; };
    const auto isMachine = [](const MachineData& machine) {
        // Price tables may be empty or short, since PriceOf has an answer for both. Counts and
        // work times must be complete.
        return CoversEveryLevel(machine.machineCounts) && CoversEveryLevel(machine.workTimes) &&
               NoneNegative(machine.upgradePrices);
    };
    const auto isIngredient = [](const IngredientData& ingredient) {
        return CoversEveryLevel(ingredient.golds) && NoneNegative(ingredient.upgradePrices);
    };
    // An empty list passes all_of, so a restaurant without machines, ingredients or map segments
    // can still be valid.
    return id > 0 && std::ranges::all_of(levelProgressLock, isLevel) && std::ranges::all_of(machines, isMachine) &&
           std::ranges::all_of(ingredients, isIngredient);
}

// The quoted names are the keys in the data. A member can be renamed freely, but its string has to
// stay.
void MachineData::Describe(engine::json::Fields& field) {
    field("id", id)("machineName", machineName)("level", level)("unlock", unlock)("machineCounts", machineCounts);
    field("workTimes", workTimes)("upgradePrices", upgradePrices)("rewardExps", rewardExps);
}

void IngredientData::Describe(engine::json::Fields& field) {
    field("id", id)("ingredientName", ingredientName)("level", level)("unlock", unlock)("golds", golds);
    field("upgradePrices", upgradePrices)("rewardExps", rewardExps);
}

void RestaurantData::Describe(engine::json::Fields& field) {
    field("id", id)("restaurantName", restaurantName)("sceneName", sceneName)("keyRequired", keyRequired);
    field("shopUpgradeProgress", shopUpgradeProgress)("levelProgressLock", levelProgressLock);
    field("ingredients", ingredients)("machines", machines);
}

}  // namespace core
