#include "core/data/save_table.h"

#include <filesystem>
#include <limits>

#include "core/config/items_data.h"
#include "core/config/level_id.h"
#include "core/config/restaurant_data.h"
#include "core/config/task_config.h"
#include "core/data/data_controller.h"
#include "engine/assets.h"
#include "engine/json.h"
#include "engine/string_tools.h"
#include "platform/cloud.h"

namespace core {
namespace {

using engine::json::Kind;
using engine::json::Row;

constexpr double INT_MOST = std::numeric_limits<int>::max();

/// The older list of achievements, of which a save holds the ids.
struct OlderAchievement {
    std::string id;
    std::vector<int> Target;
    void Describe(engine::json::Fields& field) { field("id", id)("Target", Target); }
};

struct OlderAchievements {
    std::vector<OlderAchievement> Achivement;
    void Describe(engine::json::Fields& field) { field("Achivement", Achivement); }
};

template <class T>
std::optional<T> ReadBuiltIn(const engine::Assets& assets, const std::string& name) {
    const auto text = assets.Read("config/" + name + ".json");
    return text ? engine::json::Parse<T>(*text) : std::nullopt;
}

/// The remote configuration's active text under a key, which the game reads in place of the built-in one.
template <class T>
std::optional<T> ReadRemote(const platform::RemoteConfig* remote, const std::string& key) {
    const std::string text = remote ? remote->GetString(key) : "";
    return text.empty() ? std::nullopt : engine::json::Parse<T>(text);
}

/// Each restaurant as built in and as the remote configuration gives it, since a save may hold what either one
/// named; `remote` gathers the ids of those that the remote configuration gives, whose levels may be its own too.
std::vector<RestaurantData> Restaurants(const engine::Assets& assets, const platform::RemoteConfig* config,
                                        const std::string& folder, int first, std::set<int>* remote = nullptr) {
    std::vector<RestaurantData> restaurants;
    for (int number = first;; ++number) {
        auto restaurant = ReadBuiltIn<RestaurantData>(assets, fmt::format("{}/res_config_{}", folder, number));
        auto given = ReadRemote<RestaurantData>(config, fmt::format("res_config_{}", number));
        if (!restaurant && !given) return restaurants;
        if (given && remote) remote->insert(given->id);
        for (auto* each : {&restaurant, &given}) {
            if (*each) restaurants.push_back(std::move(**each));
        }
    }
}

/// By their names, which are how the game finds a level: "level_3_12".
std::set<std::vector<std::int64_t>> Levels(const engine::Assets& assets, const std::string& folder) {
    std::set<std::vector<std::int64_t>> levels;
    for (const std::string& path : assets.List("config/" + folder)) {
        const auto parts = engine::Split(std::filesystem::path(path).stem().string(), '_');
        const auto chapter = parts.size() == 3 ? engine::ParseInt(parts[1]) : std::nullopt;
        const auto id = parts.size() == 3 ? engine::ParseInt(parts[2]) : std::nullopt;
        if (parts.size() == 3 && parts[0] == "level" && chapter && id) levels.insert({*chapter, *id});
    }
    return levels;
}

Row Count(std::string place) {
    return {.place = std::move(place), .least = 0, .most = INT_MOST};
}

Row Whole(std::string place, double least, double most) {
    return {.place = std::move(place), .least = least, .most = most};
}

Row OneOf(std::string place, std::vector<std::int64_t> values) {
    return {.place = std::move(place), .among = std::move(values)};
}

Row IdOf(std::string place, std::vector<std::int64_t> ids) {
    return {.place = std::move(place), .among = std::move(ids), .areIds = true};
}

Row Stamp(std::string place) {
    return {.place = std::move(place), .kind = Kind::Number, .least = EARLIEST_STAMP, .most = LATEST_STAMP};
}

Row Amount(std::string place) {
    return {.place = std::move(place), .kind = Kind::Number, .least = 0, .most = std::numeric_limits<float>::max()};
}

Row Flag(std::string place) {
    return {.place = std::move(place), .kind = Kind::Flag};
}

Row Text(std::string place) {
    return {.place = std::move(place), .kind = Kind::Text};
}

/// A record of a task's or an achievement's progress, in each of the four lists that hold them.
void AddTaskRows(engine::json::Table& table, const std::string& list, const TaskAndAchievements& tasks) {
    std::vector<std::int64_t> ids, targets{0};
    for (const TaskAndAchievementData& task : tasks.TaskAndAchievementList) {
        ids.push_back(task.ID);
        targets.insert(targets.end(), {task.Tier_1, task.Tier_2, task.Tier_3});
    }
    const std::string entry = list + "[]";
    table.Add(IdOf(entry + ".ID", ids))
        .Add(OneOf(entry + ".typeAchievement",
                   {int(TypeAchievement::DailyTask), int(TypeAchievement::General), int(TypeAchievement::Dishes)}))
        .Add(Whole(entry + ".curentLevel", 0, TaskAndAchievementProgressData::TIERS))
        .Add(Count(entry + ".Progress"))
        .Add(Flag(entry + ".isClaimed[]"))
        .Add(Flag(entry + ".isShowed[]"))
        .Add(OneOf(entry + ".tiers[]", std::move(targets)));
}

}  // namespace

engine::json::Table SaveTable(const engine::Assets& assets, const platform::RemoteConfig* remote, bool isEvent) {
    std::set<int> remoteRestaurants;
    const std::vector<RestaurantData> restaurants =
        isEvent ? std::vector<RestaurantData>{} : Restaurants(assets, remote, "RestaurantsData", 1, &remoteRestaurants);
    std::vector<std::int64_t> items, machines, ingredients;
    if (!isEvent) {
        for (const auto& catalogue : {ReadBuiltIn<ItemsData>(assets, "item_config"), ReadRemote<ItemsData>(remote, "item_config")}) {
            for (const ItemData& item : catalogue.value_or(ItemsData{}).items) items.push_back(item.id);
        }
    }
    for (const RestaurantData& restaurant : restaurants) {
        for (const MachineData& machine : restaurant.machines) machines.push_back(machine.id);
        for (const IngredientData& ingredient : restaurant.ingredients) ingredients.push_back(ingredient.id);
    }
    auto levels = Levels(assets, isEvent ? "Events/LevelsData" : "LevelsData");
    std::vector<std::int64_t> upgraded = machines;
    upgraded.insert(upgraded.end(), ingredients.begin(), ingredients.end());
    const auto tasks = ReadBuiltIn<TaskAndAchievements>(assets, "achievement_config").value_or(TaskAndAchievements{});
    std::vector<std::string> achievements;
    std::size_t mostTiers = 0;
    for (const OlderAchievement& achievement :
         ReadBuiltIn<OlderAchievements>(assets, "achivement").value_or(OlderAchievements{}).Achivement) {
        achievements.push_back(achievement.id);
        mostTiers = std::max(mostTiers, achievement.Target.size());
    }

    engine::json::Table table;
    for (const char* balance : {".xp", ".gold", ".ruby", ".energy", ".pbRuby", ".IceCreamLevel"})
        table.Add(Count(balance));
    table.Add(Whole(".rank", 0, DataController::TOP_RANK))
        .Add(Whole(".pbLevel", 0, double(DataController::pbStorageMilestone.size())));
    for (const char* stamp :
         {".energyTimeStamp", ".unlimitedEnergyTimeStamp", ".IceCreamTimeStamp", ".videoRewardTimeStamp",
          ".videoDailyTimeStamp", ".pbTimeStamp", ".unlimitedAntiOvercookTimeStamp", ".unlimitedInstantCookTimeStamp",
          ".unlimitedAutoServedTimeStamp", ".dailyTaskTimeStamp"}) {
        table.Add(Stamp(stamp));
    }
    // What is left of a countdown: below 0 once it has run out while the game was away, and as long as a clock set
    // far back can make it.
    for (const char* duration : {".unlimitedEnergyTime", ".IceCreamTimeDuration", ".videoRewardDuration",
                                 ".videoDailyDuration", ".pbTimeDuration", ".unlimitedAntiOvercookTime",
                                 ".unlimitedInstantCookTime", ".unlimitedAutoServedTime", ".dailyTaskTime"}) {
        table.Add(Whole(duration, std::numeric_limits<int>::lowest(), INT_MOST));
    }
    // The newest results: none, a loss or a win, and one more for a continue.
    table.Add(OneOf(".gameResultRecords[]", {-1, 0, 1, 5, 6}))
        .Add(Count(".adsRewardRecords[]"))
        .Add(OneOf(".restaurantRewardRecords[]", {0, 1}))
        .Add(Count(".customerCollection[]"))
        .Add(Count(".completedTutorials[]"));
    table.Add(IdOf(".itemStates[].id", items))
        .Add(Count(".itemStates[].quantity"))
        .Add(Flag(".itemStates[].hasClaimFree"))
        .Unique(".itemStates", {"id"});
    for (const auto& [list, ids] : {std::pair{".machineStates", &machines}, {".ingredientStates", &ingredients}}) {
        // The event restaurants come with the remote configuration, so any id may be theirs.
        table.Add(isEvent ? Count(std::string(list) + "[].id") : IdOf(std::string(list) + "[].id", *ids))
            .Add(Whole(std::string(list) + "[].level", 1, MAX_UPGRADE_LEVEL))
            .Unique(list, {"id"});
    }
    // A level that the game asks about and no catalogue holds gains an entry without stars (the first level of
    // restaurant -1 or 0 between two scenes, a level past a restaurant's last); so does a level of an event
    // restaurant, whose levels may come with the remote configuration, when it is played. Only a level of the
    // catalogue, an event's, or one of a restaurant that the remote configuration gives holds a star.
    table.Add(Row{.place = ".levelStates[].chapterId", .least = Row::LOWEST, .most = INT_MOST, .areIds = true})
        .Add(Row{.place = ".levelStates[].id", .least = Row::LOWEST, .most = INT_MOST, .areIds = true})
        .Add(Whole(".levelStates[].level", 0, MAX_STARS))
        .Within(".levelStates", {"chapterId", "id", "level"},
                [levels = std::move(levels), remoteRestaurants](const std::vector<std::int64_t>& level) {
                    return level[2] == 0 || level[0] >= FIRST_EVENT_CHAPTER || levels.contains({level[0], level[1]}) ||
                           remoteRestaurants.contains(int(level[0]));
                });
    table.Add(Row{.place = ".achivementDatas.ListAchivementData[].id", .kind = Kind::Text, .texts = achievements})
        .Add(Count(".achivementDatas.ListAchivementData[].CurrentValue"))
        .Add(Whole(".achivementDatas.ListAchivementData[].idDone", 0, double(mostTiers)));
    table.Add(Text(".userID"))
        .Add(Whole(".SaveTime", 0, double(std::numeric_limits<std::int64_t>::max())))
        .Add(Amount(".IapDaily"))
        .Add(Amount(".userIapValue"))
        .Add(Flag(".isShowLogin"))
        .Add(Flag(".isNewUser"))
        .Add(Text(".payingType"));
    for (const char* flag : {".RemoveAds", ".hasClaimLoginReward", ".Subscribed"}) table.Add(OneOf(flag, {0, 1}));
    if (!isEvent || !upgraded.empty()) {
        table.Add(IdOf(".dataUpgrade.listUpgrade[]", upgraded));
    } else {
        table.Add(Count(".dataUpgrade.listUpgrade[]"));
    }
    for (const char* list : {".achievementProgressDatas", ".taskProgressData", ".dataDailyTask.listCurrentTask",
                             ".dataDailyTask.listTempProgressCurrentTask"}) {
        AddTaskRows(table, list, tasks);
    }
    table.Add(Count(".dataDailyTask.countCompeltedTask")).Add(Flag(".dataDailyTask.hasClaimBonus"));
    for (const char* total : {"totalWin", "totalCombo", "totalLike", "totalServeFood", "totalPlayedGame", "avatarID",
                              "borderID", "keyGranted", "lastActiveTime"}) {
        table.Add(Amount(fmt::format(".profileDatas.{}", total)));
    }
    for (const char* text : {"fbuserID", "avatarUrl", "fullName", "certiTile", "certiColor"}) {
        table.Add(Text(fmt::format(".profileDatas.{}", text)));
    }
    return table;
}

}  // namespace core
