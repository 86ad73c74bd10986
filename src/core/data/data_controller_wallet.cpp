// Currencies, energy, items and their timers.
#include "core/data/data_controller.h"
#include "core/data/saturating.h"
#include "core/message_manager.h"
#include "core/pref_keys.h"
#include "platform/clock.h"
#include "platform/preferences.h"

namespace core {
namespace {

using platform::Prefs;

/// A day's purchases that earn each rank.
constexpr std::array<float, DataController::TOP_RANK> RANK_BASE{0.99f, 4.99f, 9.99f, 19.99f, 49.99f};
constexpr int TOP_RANK = DataController::TOP_RANK;
constexpr int ADS_THAT_COST_A_RANK = 20;
constexpr int CHEAT_RUBIES = 200;

double Now() {
    return platform::UtcNow().SecondsSince2000();
}

/// An unlimited period in the save: the seconds that were left at a stamp.
struct Period {
    int GameData::*seconds;
    double GameData::*stamp;

    // Takes the time since the stamp off the stored seconds and stops at 0: 600 stamped 45 seconds
    // ago give 555. Nothing is written.
    int SecondsLeft(const GameData& data) const {
        return std::max(SaturatedSum(data.*seconds, -DataController::SecondsSince(data.*stamp)), 0);
    }

    // The seconds must be worked out before the stamp moves; the other way round no time would
    // seem to have passed.
    void Restamp(GameData& data) const {
        data.*seconds = SecondsLeft(data);
        data.*stamp = Now();
    }

    /// Restamps first, so that seconds which have run out meanwhile cannot swallow the grant.
    void Extend(GameData& data, int minutes) const {
        Restamp(data);
        // 60.0 makes the product a double, so a huge number of minutes saturates instead of
        // overflowing.
        data.*seconds = SaturatedSum(data.*seconds, minutes * 60.0);
    }
};

constexpr Period UNLIMITED_ENERGY{&GameData::unlimitedEnergyTime, &GameData::unlimitedEnergyTimeStamp};

std::optional<Period> PeriodOf(int itemId) {
    switch (itemId) {
        case ItemType::Anti_OverCook:
            return Period{&GameData::unlimitedAntiOvercookTime, &GameData::unlimitedAntiOvercookTimeStamp};
        case ItemType::Instant_Cook:
            return Period{&GameData::unlimitedInstantCookTime, &GameData::unlimitedInstantCookTimeStamp};
        case ItemType::AutoServe:
            return Period{&GameData::unlimitedAutoServedTime, &GameData::unlimitedAutoServedTimeStamp};
        default:
            return std::nullopt;
    }
}

int RankAfter(int rank, int step) {
    return std::clamp(SaturatedSum(rank, step), 0, TOP_RANK);
}

}  // namespace

// Works out the difference from the old amount, so it must come before the assignment: going from
// 500 to 350 sends -150. The cast to double keeps the subtraction from overflowing.
void DataController::SetGold(int value) {
    const int difference = SaturatedSum(value, -double(gameData.gold));
    SetProgressDailyTask(DailyTaskId::EarnGold, difference);
    MessageManager::Instance().SendMessage({CookingMessageType::OnCoinChange, {difference}});
    gameData.gold = value;
    onDataChange();
}

void DataController::SetRuby(int value) {
    gameData.ruby = value;
    onDataChange();
}

void DataController::AddGold(int amount) {
    SetGold(SaturatedSum(Gold(), amount));
}

void DataController::AddRuby(int amount) {
    SetRuby(SaturatedSum(Ruby(), amount));
}

void DataController::CheatRuby() {
    AddRuby(CHEAT_RUBIES);
    SaveData(true);
}

void DataController::RemoveRuby() {
    AddRuby(-CHEAT_RUBIES);
    if (Ruby() < 0) SetRuby(0);
    SaveData(true);
}

// Adds a purchase to the day's sum and adjusts the rank. The ads are settled first, so a rank lost
// to them lowers the mark that the purchase must beat.
void DataController::AddIapDaily(float value) {
    gameData.IapDaily = FiniteSum(gameData.IapDaily, value);
    if (Prefs().GetInt(pref::TOTAL_WATCHED_ADS) > ADS_THAT_COST_A_RANK) {
        Prefs().SetInt(pref::TOTAL_WATCHED_ADS, 0);
        DeCreaseRank();
    }
    // Counts the thresholds the sum has reached: 10.50 passes 0.99, 4.99 and 9.99 and earns rank
    // 3.
    const int earned = int(std::ranges::count_if(RANK_BASE, [&](float base) { return base <= gameData.IapDaily; }));
    if (earned > Rank()) {
        SetRank(earned);
        gameData.IapDaily = 0;
    } else if (gameData.IapDaily > RANK_BASE[std::clamp(Rank(), 1, TOP_RANK) - 1]) {
        // The sum earns no higher rank but exceeds the threshold of the present one, which is
        // still worth one step: rank 3 with 12.00 moves to 4.
        InCreaseRank();
    }
    SaveData(true);
}

void DataController::InCreaseRank() {
    gameData.IapDaily = 0;
    SetRank(RankAfter(Rank(), 1));
}

void DataController::DeCreaseRank() {
    SetRank(RankAfter(Rank(), -1));
}

// At least 1, whatever the preference holds, so the range from 0 to the cap in SetEnergy is valid.
int DataController::MaxEnergy() {
    return std::max(Prefs().GetInt(pref::MAX_ENERGY, DEFAULT_MAX_ENERGY), 1);
}

// The stamp restarts when the value exceeds the cap or one unit is spent from full: with a cap of
// 5, going from 5 to 4 restarts it, while 4 to 3 lets it run on. The old energy has to be compared
// before it is overwritten.
void DataController::SetEnergy(int value) {
    const int cap = MaxEnergy();
    if (value > cap || (gameData.energy == cap && value == cap - 1)) gameData.energyTimeStamp = Now();
    gameData.energy = std::clamp(value, 0, cap);
    SaveData(false);
}

void DataController::IncreaseOneEnergy() {
    gameData.energy = std::clamp(SaturatedSum(gameData.energy, 1), 0, MaxEnergy());
}

void DataController::AddUnlimitedEnergy(int minutes) {
    UNLIMITED_ENERGY.Extend(gameData, minutes);
}

bool DataController::IsUnlimitedEnergy() const {
    return UNLIMITED_ENERGY.SecondsLeft(gameData) > 0;
}

// A stamp of 0 means the timer never ran, so the first read starts it with a duration of 0.
double DataController::IceCreamTimeStamp() {
    if (gameData.IceCreamTimeStamp == 0) {
        gameData.IceCreamTimeStamp = Now();
        gameData.IceCreamTimeDuration = 0;
    }
    return gameData.IceCreamTimeStamp;
}

int DataController::IceCreamDuration() {
    IceCreamTimeStamp();  // starts a timer that was never stamped
    return gameData.IceCreamTimeDuration;
}

// A stored 0 becomes 1; other values are clamped only in the result. Needs at least one milestone,
// because std::clamp requires an ordered range.
int DataController::PbLevel() {
    if (gameData.pbLevel == 0) gameData.pbLevel = 1;
    return std::clamp(gameData.pbLevel, 1, int(pbStorageMilestone.size()));
}

void DataController::SetPbLevel(int value) {
    gameData.pbLevel = std::clamp(value, 1, int(pbStorageMilestone.size()));
}

void DataController::AddCustomerSkin(int customerId) {
    if (!HasUnlockCustomerSkin(customerId)) gameData.customerCollection.push_back(customerId);
}

bool DataController::HasUnlockCustomerSkin(int customerId) const {
    return std::ranges::count(gameData.customerCollection, customerId) > 0;
}

// An unlimited item keeps its quantity, yet its use is still announced and counted for tasks.
void DataController::UseItem(int itemId, int amount) {
    gameData.UseItem(itemId, amount, !IsUnlimited(itemId));
    MessageManager::Instance().SendMessage({CookingMessageType::OnUseItem, {itemId}});
    SetTaskAndArchivementUseItem(itemId, amount);
}

std::vector<int> DataController::GetAllItemIds() const {
    std::vector<int> ids;
    for (const ItemData& item : itemsData.items) {
        if (std::ranges::count(ids, item.id) == 0) ids.push_back(item.id);
    }
    return ids;
}

std::vector<int> DataController::GetListItemBooster() const {
    std::vector<int> ids = GetAllItemIds();
    std::erase_if(ids, [](int id) { return id == ItemType::Pudding || id == ItemType::IceCream; });
    return ids;
}

int DataController::UnlimitedSecondsLeft(int itemId) const {
    const auto period = PeriodOf(itemId);
    return period ? period->SecondsLeft(gameData) : 0;
}

// The period is extended before the countdown starts, because IECountdown ends as soon as it finds
// no seconds.
void DataController::AddUnlimited(int itemId, int minutes) {
    const auto period = PeriodOf(itemId);
    if (!period) return;
    period->Extend(gameData, minutes);
    StartCountdown(itemId);
}

void DataController::StartCountdown(int itemId) {
    countdowns[itemId].Stop();
    countdowns[itemId] = Start(IECountdown(itemId));
}

// The item must have a period, since the result of PeriodOf is used unchecked; AddUnlimited makes
// sure of that. The loop writes the remaining time back until it reaches 0.
engine::Sequence DataController::IECountdown(int itemId) {
    const Period period = *PeriodOf(itemId);
    while (gameData.*period.seconds > 0) {
        // Restamping drops the fraction, so doing it a hair before the second is up would lose the whole second.
        if (std::abs(Now() - gameData.*period.stamp) >= 1) period.Restamp(gameData);
        co_await engine::RealSeconds(1);
    }
}

}  // namespace core
