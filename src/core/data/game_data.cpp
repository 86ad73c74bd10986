/*
 * Keeps the player's progress record and the rules that change it. A new or loaded record passes
 * through UpdateGameData, which brings its lists into line with the catalogue; after that entries
 * are found by id, and a missing one is added, ignored or read as a default. Finished games go
 * into a short history from which the difficulty tier is worked out. Daily tasks are drawn from a
 * pool that InitAchievement builds. Describe names the fields that make up the save.
 */
#include "core/data/game_data.h"

#include <algorithm>
#include <map>
#include <set>

#include "core/data/data_controller.h"
#include "core/data/saturating.h"
#include "engine/json.h"
#include "engine/log.h"
#include "engine/random.h"
#include "platform/clock.h"

namespace core {
namespace {

constexpr int BASE_LEVEL_TIER1 = 350, BASE_LEVEL_INCREASE_TIER1 = 10;
constexpr int BASE_LEVEL_TIER2 = 2051, BASE_LEVEL_INCREASE_TIER2 = 115;
constexpr int FIRST_LEVEL_OF_TIER2 = 10;

constexpr int HISTORY_LENGTH = 5;
// SaveGameResult adds 1 when an item was used, so 0 and 1 are losses, 5 and 6 wins. NO_RESULT lies
// below them all and therefore ends a streak.
constexpr int NO_RESULT = -1, LOST = 0, LOST_WITH_ITEM = 1, WON = 5;
constexpr int ITEM_LOSSES_TO_DROP = 3, LOSSES_TO_LEAVE_HARD = 3, LOSSES_TO_LEAVE_NORMAL = 4;

constexpr int TASKS_PER_GROUP = 4;

// Experience needed to go from this level to the next: 350 at level 1, 430 at 9, then a jump to
// 2051 at 10 and 2166 at 11.
int ExperienceToLeave(int level) {
    if (level < FIRST_LEVEL_OF_TIER2) return BASE_LEVEL_TIER1 + (level - 1) * BASE_LEVEL_INCREASE_TIER1;
    return BASE_LEVEL_TIER2 + (level - FIRST_LEVEL_OF_TIER2) * BASE_LEVEL_INCREASE_TIER2;
}

struct Standing {
    int level;
    int remainder;
};

// Pays for one level after another until the rest is too small. With 800 xp, paying 350 leaves 450
// at level 2 and paying 360 leaves 90 at level 3, which costs 370, so the result is level 3 with
// 90 over.
Standing StandingFor(int xp) {
    Standing standing{1, xp};
    while (standing.remainder >= ExperienceToLeave(standing.level)) {
        standing.remainder -= ExperienceToLeave(standing.level++);
    }
    return standing;
}

/// How many of the newest results lie in [lowest, highest].
int Streak(const std::vector<int>& history, int lowest, int highest = std::numeric_limits<int>::max()) {
    // Searching from the back finds the newest result outside the range; the distance to it is the
    // streak. For 5, 1, 0, 0 the range from 0 to 0 gives 2.
    const auto breaks = [&](int result) { return result < lowest || result > highest; };
    return int(std::find_if(history.rbegin(), history.rend(), breaks) - history.rbegin());
}

// The two kinds of loss are counted apart, so 0, 1, 0 is a streak of one. Three losses in a row
// with an item are enough whatever the limit; plain ones need plainLosses in a row.
bool IsLosing(const std::vector<int>& history, int plainLosses) {
    return Streak(history, LOST_WITH_ITEM, LOST_WITH_ITEM) >= ITEM_LOSSES_TO_DROP ||
           Streak(history, LOST, LOST) >= plainLosses;
}

std::vector<ItemState> FreshItems(const Catalogue& catalogue) {
    std::vector<ItemState> states;
    for (const ItemData& item : catalogue.items.items) states.push_back({item.id});
    return states;
}

template <class Record>
std::vector<UpgradeState> FreshUpgrades(const Catalogue& catalogue, std::vector<Record> RestaurantData::*list) {
    std::vector<UpgradeState> states;
    for (const RestaurantData& restaurant : catalogue.restaurants) {
        for (const Record& record : restaurant.*list) states.push_back({record.id, record.level});
    }
    return states;
}

std::vector<LevelState> FreshLevels(const Catalogue& catalogue) {
    std::vector<LevelState> states;
    for (const LevelPtr& level : catalogue.levels) states.push_back({level->chapter, level->id});
    return states;
}

std::pair<int, int> KeyOf(const LevelState& state) {
    return {state.chapterId, state.id};
}

int KeyOf(const auto& state) {
    return state.id;
}

/// Rebuilds `stored` in the order of `fresh`, keeping the stored entries that it names.
template <class State>
void Rebuild(std::vector<State>& stored, std::vector<State> fresh) {
    // When an id is stored twice, the last entry wins. Stored 7 at level 3 and 9 at level 2
    // against fresh 7 and 8 gives 7 at level 3 and 8 at its starting level; 9 is dropped.
    std::map<decltype(KeyOf(State{})), State> known;
    for (const State& state : stored) known[KeyOf(state)] = state;
    for (State& state : fresh) {
        if (const auto found = known.find(KeyOf(state)); found != known.end()) state = found->second;
    }
    stored = std::move(fresh);
}

template <class State>
void RebuildIfShorter(std::vector<State>& stored, std::vector<State> fresh) {
    if (stored.size() < fresh.size()) Rebuild(stored, std::move(fresh));
}

// Gives nullptr when nothing matches. The pointer goes into the vector, so it must not be kept
// across a push_back.
template <class States, class Key>
auto* FindFirst(States& states, Key key) {
    const auto found = std::ranges::find_if(states, [&](const auto& state) { return KeyOf(state) == key; });
    return found == states.end() ? nullptr : &*found;
}

LevelState* FindLevel(std::vector<LevelState>& states, int chapter, int levelId) {
    // Counting the keys asks about every level, and a level nearly always stands at its running number.
    const std::pair key(chapter, levelId);
    // Chapter 2, level 3 is guessed at 15 + 3 - 1 = 17. The clamp keeps the sum from going
    // negative or overflowing for odd ids; the key is checked next, so a wrong guess only costs
    // the full search.
    const int guess = DataController::LevelChange(chapter, 0) + std::clamp(levelId, 1, int(states.size()) + 1) - 1;
    if (guess < std::ssize(states) && KeyOf(states[guess]) == key) return &states[guess];
    return FindFirst(states, key);
}

int UpgradeLevel(const std::vector<UpgradeState>& states, int id) {
    const UpgradeState* state = FindFirst(states, id);
    return state ? state->level : 1;
}

/// Returns whether the id was known.
bool SetUpgradeLevel(std::vector<UpgradeState>& states, int id, int level) {
    if (!FindFirst(states, id)) {
        states.push_back({id, level});
        return false;
    }
    for (UpgradeState& state : states) {
        if (state.id == id) state.level = std::min(level, MAX_UPGRADE_LEVEL);
    }
    return true;
}

}  // namespace

// The history starts with NO_RESULT because zeros would read as lost games and lower the tier.
GameData::GameData(const Catalogue& catalogue)
    : energy(DEFAULT_MAX_ENERGY),
      gameResultRecords(HISTORY_LENGTH, NO_RESULT),
      adsRewardRecords(HISTORY_LENGTH, 0),
      payingType("f1"),
      pbLevel(1) {
    energyTimeStamp = IceCreamTimeStamp = videoRewardTimeStamp = platform::UtcNow().SecondsSince2000();
    UpdateGameData(catalogue);
}

void GameData::UpdateGameData(const Catalogue& catalogue) {
    RebuildIfShorter(itemStates, FreshItems(catalogue));
    RebuildIfShorter(machineStates, FreshUpgrades(catalogue, &RestaurantData::machines));
    RebuildIfShorter(ingredientStates, FreshUpgrades(catalogue, &RestaurantData::ingredients));
    // Duplicates must go first, as they would inflate the size compared on the next line.
    CheckUpdateLevelState();
    // An equal length is rebuilt too, which puts the list back in the catalogue's order, the one
    // FindLevel's guess relies on. A longer list stays as it is.
    if (levelStates.size() <= catalogue.levels.size()) Rebuild(levelStates, FreshLevels(catalogue));

    // Null records are removed before the tasks are used, since the code that draws from the pool
    // reads through the pointers unchecked.
    for (TaskProgressList* list : {&achievementProgressDatas, &taskProgressData, &dataDailyTask.listCurrentTask,
                                   &dataDailyTask.listTempProgressCurrentTask}) {
        std::erase(*list, nullptr);
    }
    InitAchievement(catalogue.tasks);
    if (dataDailyTask.listCurrentTask.size() != DataDailyTask::SLOTS) InitListTask();
}

void GameData::CheckUpdateLevelState() {
    std::set<std::pair<int, int>> seen;
    std::erase_if(levelStates, [&](const LevelState& state) { return !seen.insert(KeyOf(state)).second; });
}

int GameData::GetMachineState(int machineId) const {
    return UpgradeLevel(machineStates, machineId);
}

int GameData::GetIngredientState(int ingredientId) const {
    return UpgradeLevel(ingredientStates, ingredientId);
}

void GameData::SetMachineState(int machineId, int level) {
    if (!SetUpgradeLevel(machineStates, machineId, level)) engine::log::Error("Cant find this machine, init a new one");
}

void GameData::SetIngredientState(int ingredientId, int level) {
    if (!SetUpgradeLevel(ingredientStates, ingredientId, level)) {
        engine::log::Warning("Cant find this ingredient. init a new one");
    }
}

// Not a plain read: a level with no entry is added and reported as 0.
int GameData::GetLevelState(int chapter, int levelId) {
    if (const LevelState* state = FindLevel(levelStates, chapter, levelId)) return state->level;
    levelStates.push_back({chapter, levelId});
    return 0;
}

// Replaces the old value even when that was higher, so a caller that wants to keep the best result
// must compare first.
void GameData::SetLevelState(int chapter, int levelId, int value) {
    value = std::min(value, MAX_STARS);
    if (LevelState* state = FindLevel(levelStates, chapter, levelId)) {
        state->level = value;
        return;
    }
    levelStates.push_back({chapter, levelId, value});
    engine::log::Warning("Cant find this level state. Init a new one");
}

void GameData::AddItem(int itemId, int amount) {
    if (ItemState* state = FindFirst(itemStates, itemId)) {
        state->quantity = SaturatedSum(state->quantity, amount);
    } else {
        itemStates.push_back({itemId, amount});
    }
}

int GameData::GetItemQuantity(int itemId) const {
    const ItemState* state = FindFirst(itemStates, itemId);
    return state ? state->quantity : 0;
}

// Stops at 0: using 5 of 2 leaves 0. With minus false the call changes nothing.
void GameData::UseItem(int itemId, int amount, bool minus) {
    for (ItemState& state : itemStates) {
        if (minus && state.id == itemId) state.quantity = std::max(SaturatedSum(state.quantity, -amount), 0);
    }
}

bool GameData::HasClaimFree(int itemId) const {
    const ItemState* state = FindFirst(itemStates, itemId);
    return !state || state->hasClaimFree;
}

void GameData::ClaimFree(int itemId) {
    for (ItemState& state : itemStates) {
        if (state.id == itemId) state.hasClaimFree = true;
    }
}

bool GameData::HasRestaurantRewarded(int chapterId) const {
    return chapterId >= 1 && chapterId <= std::ssize(restaurantRewardRecords) &&
           restaurantRewardRecords[chapterId - 1] == 1;
}

// Chapters start at 1 and records at 0. Marking chapter 4 in an empty list gives 0, 0, 0, 1; the
// list only grows.
void GameData::SetRestaurantRewarded(int chapterId) {
    if (chapterId < 1) return;
    if (std::ssize(restaurantRewardRecords) < chapterId) restaurantRewardRecords.resize(chapterId);
    restaurantRewardRecords[chapterId - 1] = 1;
}

int GameData::Level() const {
    return StandingFor(xp).level;
}

int GameData::GetLevelUpExperience() const {
    return ExperienceToLeave(Level());
}

int GameData::GetLevelRemainExperience() const {
    return StandingFor(xp).remainder;
}

// Drops the oldest result and adds the newest, then judges the tier at once. Chapters before
// Tier::FIRST_CHAPTER leave no trace in the history.
void GameData::SaveGameResult(bool isWin, bool isUseItem) {
    if (Data().currentChapter < Tier::FIRST_CHAPTER) return;
    // A list that is too short is replaced whole; erasing the first element of an empty one would
    // be undefined.
    if (gameResultRecords.size() < HISTORY_LENGTH) gameResultRecords.assign(HISTORY_LENGTH, NO_RESULT);
    gameResultRecords.erase(gameResultRecords.begin());
    gameResultRecords.push_back((isWin ? WON : LOST) + isUseItem);
    CalculatePlayerTier();
}

// Five wins in a row lead to Hard from any tier, and a single win leads out of Easy. Otherwise a
// losing streak lowers the tier by one, sooner from Hard than from Normal: after 5, 5, 0, 0, 0
// Hard drops, while Normal needs a fourth loss.
void GameData::CalculatePlayerTier() {
    const int winStreak = Streak(gameResultRecords, WON);
    if (winStreak >= HISTORY_LENGTH) {
        playerTier = Tier::Hard;
    } else if (playerTier == Tier::Easy) {
        if (winStreak > 0) playerTier = Tier::Normal;
    } else if (IsLosing(gameResultRecords, playerTier == Tier::Hard ? LOSSES_TO_LEAVE_HARD : LOSSES_TO_LEAVE_NORMAL)) {
        --playerTier;
        // The next drop needs a fresh streak.
        std::fill(gameResultRecords.begin(), gameResultRecords.end() - 1, NO_RESULT);
    }
}

// Judges the history alone and does not read playerTier. WON - 1 is no result code, so the limit
// still admits only wins.
int GameData::GetPlayerTier() const {
    if (Streak(gameResultRecords, WON - 1) >= HISTORY_LENGTH) return Tier::Hard;
    return IsLosing(gameResultRecords, LOSSES_TO_LEAVE_NORMAL) ? Tier::Easy : Tier::Normal;
}

// Existing achievements mean the records are already built, and rebuilding would wipe their
// progress. Rows keep the catalogue's order, on which the grouping in RandomDailyTask depends.
void GameData::InitAchievement(const TaskAndAchievements& tasks) {
    if (!achievementProgressDatas.empty()) return;
    taskProgressData.clear();
    for (const TaskAndAchievementData& row : tasks.TaskAndAchievementList) {
        auto record = std::make_shared<TaskAndAchievementProgressData>();
        record->ID = row.ID;
        record->typeAchievement = row.Kind();
        record->tiers = {row.Tier_1, row.Tier_2, row.Tier_3};
        (row.Kind() == TypeAchievement::DailyTask ? taskProgressData : achievementProgressDatas).push_back(record);
    }
    InitListTask();
}

// Draws one task from each group, with -1 in place of a task to exclude. A group with no
// candidates leaves the list short, and UpdateGameData then draws again the next time.
void GameData::InitListTask() {
    dataDailyTask.listCurrentTask.clear();
    for (int group = 0; group < DataDailyTask::SLOTS; ++group) {
        if (auto task = RandomDailyTask(group, -1)) dataDailyTask.listCurrentTask.push_back(task);
    }
    dataDailyTask.countCompeltedTask = 0;
}

// Records belong to groups of four by position, so 4 to 7 form group 1. The task with the given id
// is left out, so a swap brings a different one. The result is the pool's own record with its
// progress reset, or nullptr if the group has no other.
TaskProgressPtr GameData::RandomDailyTask(int caseRandom, int id) {
    TaskProgressList candidates;
    for (int i = 0; i < std::ssize(taskProgressData); ++i) {
        if (i / TASKS_PER_GROUP == caseRandom && taskProgressData[i]->ID != id)
            candidates.push_back(taskProgressData[i]);
    }
    if (candidates.empty()) return nullptr;
    TaskProgressPtr task = engine::Random().Pick(candidates);
    task->ResetData();
    return task;
}

// Filters a copy of the list; the records in it are shared, so changes to them reach the player's
// data.
TaskProgressList GameData::GetArchievementByType(TypeAchievement type) const {
    TaskProgressList list = achievementProgressDatas;
    std::erase_if(list, [&](const TaskProgressPtr& record) { return record->typeAchievement != type; });
    return list;
}

void GameData::SetProgressAchievement(int id, int progress) {
    if (const auto record = FindTask(achievementProgressDatas, id)) record->SetProgress(progress);
}

void GameData::SetProgressDailyTask(int id, int progress) {
    if (const auto record = FindTask(dataDailyTask.listCurrentTask, id)) record->SetProgress(progress);
}

TaskProgressList GameData::GetListTaskrogressDatasCanShow() {
    TaskProgressList list;
    for (const TaskProgressPtr& record : taskProgressData) {
        if (record->CanShowAchievement()) list.push_back(record);
    }
    return list;
}

// The order of the keys is part of the file format.
void GameData::Describe(engine::json::Fields& field) {
    field("xp", xp)("gold", gold)("ruby", ruby)("energy", energy)("rank", rank)("energyTimeStamp", energyTimeStamp);
    field("unlimitedEnergyTimeStamp", unlimitedEnergyTimeStamp)("IceCreamTimeStamp", IceCreamTimeStamp);
    field("videoRewardTimeStamp", videoRewardTimeStamp)("videoDailyTimeStamp", videoDailyTimeStamp);
    field("pbTimeStamp", pbTimeStamp)("unlimitedAntiOvercookTimeStamp", unlimitedAntiOvercookTimeStamp);
    field("unlimitedInstantCookTimeStamp", unlimitedInstantCookTimeStamp);
    field("unlimitedAutoServedTimeStamp", unlimitedAutoServedTimeStamp)("dailyTaskTimeStamp", dailyTaskTimeStamp);
    field("unlimitedEnergyTime", unlimitedEnergyTime)("IceCreamTimeDuration", IceCreamTimeDuration);
    field("videoRewardDuration", videoRewardDuration)("videoDailyDuration", videoDailyDuration);
    field("pbTimeDuration", pbTimeDuration)("unlimitedAntiOvercookTime", unlimitedAntiOvercookTime);
    field("unlimitedInstantCookTime", unlimitedInstantCookTime)("unlimitedAutoServedTime", unlimitedAutoServedTime);
    field("dailyTaskTime", dailyTaskTime)("gameResultRecords", gameResultRecords);
    field("adsRewardRecords", adsRewardRecords)("restaurantRewardRecords", restaurantRewardRecords);
    field("customerCollection", customerCollection)("itemStates", itemStates)("machineStates", machineStates);
    // The keys must keep their spelling, achivementDatas included, or the values in existing saves
    // would no longer be found under them.
    field("ingredientStates", ingredientStates)("levelStates", levelStates)("achivementDatas", achivementDatas);
    field("completedTutorials", completedTutorials)("IceCreamLevel", IceCreamLevel)("userID", userID);
    field("SaveTime", SaveTime)("IapDaily", IapDaily)("userIapValue", userIapValue)("isShowLogin", isShowLogin);
    field("isNewUser", isNewUser)("payingType", payingType)("RemoveAds", RemoveAds);
    field("hasClaimLoginReward", hasClaimLoginReward)("Subscribed", Subscribed)("pbLevel", pbLevel)("pbRuby", pbRuby);
    field("dataUpgrade", dataUpgrade)("achievementProgressDatas", achievementProgressDatas);
    field("taskProgressData", taskProgressData)("dataDailyTask", dataDailyTask)("profileDatas", profileDatas);
}

}  // namespace core
