#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/build_info.h"
#include "core/config/restaurant_data.h"
#include "core/data/data_controller.h"
#include "core/data/save_file.h"
#include "core/data/save_table.h"
#include "core/pref_table.h"
#include "engine/json.h"
#include "engine/log.h"
#include "guidance/quests/quest.h"
#include "platform/desktop/asset_folder.h"
#include "platform/preferences.h"
#include "platform/string_record.h"
#include "support/fixtures.h"

namespace {

using engine::json::Json;

const platform::AssetFolder& BuiltIn() {
    static const platform::AssetFolder assets(app::SourceFolder() / "assets");
    return assets;
}

/// A machine of the first restaurant.
int FirstMachine() {
    const auto text = BuiltIn().Read("config/RestaurantsData/res_config_1.json");
    return engine::json::Parse<core::RestaurantData>(text.value())->machines.at(0).id;
}

/// The rule for a save, held at the edges of what play reaches: a copy of each record that play can write is whole,
/// and one step beyond is not.
TEST(WholeCopies, ASaveIsWholeUpToTheEdgesOfWhatPlayReaches) {
    const auto table = core::SaveTable(BuiltIn(), nullptr, false);
    const int machine = FirstMachine();
    const struct {
        const char* what;
        void (*change)(core::GameData& record, int machine);
        bool isWhole;
    } cases[] = {
        {"a fresh record", [](core::GameData&, int) {}, true},
        {"at the top rank", [](core::GameData& record, int) { record.rank = core::DataController::TOP_RANK; }, true},
        {"beyond the top rank", [](core::GameData& record, int) { record.rank = core::DataController::TOP_RANK + 1; },
         false},
        {"a machine at its first level",
         [](core::GameData& record, int id) {
             record.machineStates = {{id, 1}};
         },
         true},
        {"a machine at its top level",
         [](core::GameData& record, int id) {
             record.machineStates = {{id, core::MAX_UPGRADE_LEVEL}};
         },
         true},
        {"a machine at level 0",
         [](core::GameData& record, int id) {
             record.machineStates = {{id, 0}};
         },
         false},
        {"a machine listed twice",
         [](core::GameData& record, int id) {
             record.machineStates = {{id, 1}, {id, 2}};
         },
         false},
        {"every level once",
         [](core::GameData& record, int) {
             record.levelStates = {{1, 1, 3}, {1, 2, 1}};
         },
         true},
        // Playing an event restaurant's level, which may come with the remote configuration, asks this save too.
        {"a level of an event restaurant",
         [](core::GameData& record, int) {
             record.levelStates = {{52, 1, 0}};
         },
         true},
        // The game asks about levels that no catalogue holds, which gain an entry without stars.
        {"a level of no restaurant, without stars",
         [](core::GameData& record, int) {
             record.levelStates = {{-1, 1, 0}};
         },
         true},
        {"a level of no restaurant, with a star",
         [](core::GameData& record, int) {
             record.levelStates = {{-1, 1, 1}};
         },
         false},
        {"a level beyond its restaurant's, with stars",
         [](core::GameData& record, int) {
             record.levelStates = {{1, 999, 3}};
         },
         false},
        // The load keeps the first entry of a level, so the text holds one entry more than the record reads back.
        {"a level listed twice",
         [](core::GameData& record, int) {
             record.levelStates = {{1, 1, 3}, {1, 1, 0}, {1, 2, 1}};
         },
         false},
        {"the last level entry repeated",
         [](core::GameData& record, int) {
             record.levelStates = {{1, 1, 3}, {1, 2, 1}, {1, 2, 1}};
         },
         false},
    };
    for (const auto& each : cases) {
        core::GameData record;
        each.change(record, machine);
        std::string why;
        EXPECT_EQ(core::IsWholeSave(platform::EncodeStringRecord(engine::json::Write(record)), table, &why),
                  each.isWhole)
            << each.what << ": " << why;
    }
}

/// The same rows bring a record to the nearest that play writes, and what they leave is whole.
TEST(WholeCopies, ASaveIsBroughtToTheNearestValuesThatPlayWrites) {
    const auto table = core::SaveTable(BuiltIn(), nullptr, false);
    const int machine = FirstMachine();
    core::GameData record;
    record.rank = 100;
    record.gold = -5;
    record.levelStates = {{1, 1, 99}, {-1, 1, 3}, {1, 2, 2}};
    record.machineStates = {{machine, 0}, {99999, 2}};
    record.videoDailyTimeStamp = 1e300;
    std::vector<std::string> changes;
    core::BringIntoReach(record, table, changes);
    EXPECT_EQ(record.rank, core::DataController::TOP_RANK);
    EXPECT_EQ(record.gold, 0);
    ASSERT_EQ(record.levelStates.size(), 2u) << "the level of no restaurant is left out";
    EXPECT_EQ(record.levelStates[0].level, core::MAX_STARS);
    EXPECT_EQ(record.levelStates[1].level, 2);
    ASSERT_EQ(record.machineStates.size(), 1u) << "the machine of no catalogue is left out";
    EXPECT_EQ(record.machineStates[0].level, 1);
    EXPECT_LT(record.videoDailyTimeStamp, 1e10);
    EXPECT_EQ(changes.size(), 7u) << testing::PrintToString(changes);
    std::string why;
    EXPECT_TRUE(core::IsWholeSave(platform::EncodeStringRecord(engine::json::Write(record)), table, &why)) << why;
}

/// A quest's file holds the one field of its own kind, and a file of a quest that this version lacks at most one.
TEST(WholeCopies, AQuestFileHoldsTheFieldOfItsOwnKindAlone) {
    const auto files = guidance::QuestFiles::BuiltIn(BuiltIn());
    const auto definitions =
        engine::json::Parse<std::vector<guidance::QuestDefinition>>(BuiltIn().Read("config/quests.json").value());
    ASSERT_TRUE(definitions);
    const auto wins = std::ranges::find(*definitions, "LevelQuest", &guidance::QuestDefinition::kind);
    ASSERT_NE(wins, definitions->end());
    const auto quest = guidance::Quest::Create(*wins);
    const std::string name = quest->FileName(), written = engine::json::Write(*quest);
    const struct {
        const char* what;
        std::string name;
        void (*change)(Json& file);
        bool isWhole;
    } cases[] = {
        {"as the game writes it", name, [](Json&) {}, true},
        {"with the field of another kind too", name, [](Json& file) { file["itemType"] = 120000; }, false},
        {"with the field of another kind instead", name,
         [](Json& file) {
             file.erase("questType");
             file["isLevelQuest"] = false;
         },
         false},
        {"without the field of its kind", name, [](Json& file) { file.erase("questType"); }, false},
        {"of a quest that is gone, with one kind's field", "GameEvent/Quests/Gone.quest", [](Json&) {}, true},
        {"of a quest that is gone, with two kinds' fields", "GameEvent/Quests/Gone.quest",
         [](Json& file) { file["itemType"] = 120000; }, false},
    };
    for (const auto& each : cases) {
        auto file = Json::parse(written);
        each.change(file);
        std::string why;
        EXPECT_EQ(guidance::Quest::IsWholeFile(each.name, file.dump(), files, &why), each.isWhole)
            << each.what << ": " << why;
    }

    // A kind with no field of its own holds none.
    const auto coins =
        guidance::Quest::Create(*std::ranges::find(*definitions, "CoinQuest", &guidance::QuestDefinition::kind));
    auto file = Json::parse(engine::json::Write(*coins));
    EXPECT_TRUE(guidance::Quest::IsWholeFile(coins->FileName(), file.dump(), files));
    file["questType"] = 0;
    EXPECT_FALSE(guidance::Quest::IsWholeFile(coins->FileName(), file.dump(), files));
}

TEST(WholeCopies, APreferenceIsWholeUnderItsOwnKeyAndKindAlone) {
    const auto table = core::PreferenceTable();
    const struct {
        const char* text;
        bool isWhole;
    } cases[] = {
        {R"({"ints":{"MAX_ENERGY":5,"HasShowDiceEvent":1},"floats":{"quest_timestamp":8.5e8},"strings":{}})", true},
        {R"({"ints":{"MAX_ENERGY":8},"floats":{},"strings":{"won_level":"1_5"}})", true},
        // The furthest restaurant reached, under the key that the first lesson sets to 1.
        {R"({"ints":{"user_property_level":12,"res_reward3":1,"1.71":4},"floats":{},"strings":{}})", true},
        {R"({"ints":{"MAX_ENERGY":2147483647},"floats":{},"strings":{}})", false},
        {R"({"ints":{"HasShogDiceEvent":1},"floats":{},"strings":{}})", false},
        {R"({"ints":{"HasShowDiceEvent":7},"floats":{},"strings":{}})", false},
        {R"({"ints":{"MAX_ENERGY":5},"floats":{"quest_timestamp":1e30},"strings":{}})", false},
        {R"({"ints":{"MAX_ENERGY":5,"MAX_ENERGY":8},"floats":{},"strings":{}})", false},
    };
    for (const auto& [text, isWhole] : cases) {
        std::string why;
        EXPECT_EQ(platform::IsWholePreferences(text, table, &why), isWhole) << text << ": " << why;
    }

    // A key under two kinds is read as one of them, whatever rows the table has for each.
    engine::json::Table both;
    both.Add({.place = ".ints.x", .least = 0, .most = 1})
        .Add({.place = ".floats.x", .kind = engine::json::Kind::Number, .least = 0, .most = 1})
        .Add({.place = ".strings.x", .kind = engine::json::Kind::Text});
    std::string why;
    EXPECT_TRUE(platform::IsWholePreferences(R"({"ints":{"x":1},"floats":{},"strings":{}})", both, &why)) << why;
    EXPECT_FALSE(platform::IsWholePreferences(R"({"ints":{"x":1},"floats":{"x":1.0},"strings":{}})", both, &why));
}

/// What the remote configuration adds to the catalogues is what play then writes: an item, a machine of a restaurant,
/// and a whole restaurant with its levels stay through restarts, and no copy of the save gives way for them.
class RemoteCatalogue : public support::AppTest {};

TEST_F(RemoteCatalogue, WhatItAddsStaysThroughRestarts) {
    const auto config = [](const std::string& name) { return Json::parse(BuiltIn().Read("config/" + name).value()); };
    Json items = config("item_config.json");
    items["items"].push_back(
        {{"id", 140000}, {"itemName", "Something New"}, {"unlock", "1_1"}, {"cost", 12}, {"unitPrice", 5}});
    Json first = config("RestaurantsData/res_config_1.json");
    Json machine = first["machines"][0];
    machine["id"] = 19999;
    first["machines"].push_back(machine);
    Json added = config("RestaurantsData/res_config_17.json");
    added["id"] = 18;
    for (const char* list : {"machines", "ingredients"}) {
        for (Json& each : added[list]) each["id"] = each["id"].get<int>() + 1'000'000;
    }
    std::vector<std::string> refused;
    const engine::log::Listener listener([&refused](engine::log::Level, const std::string& line) {
        if (line.find("is not as the game writes it") != line.npos) refused.push_back(line);
    });
    Play(fmt::format("remote item_config {}\nremote res_config_1 {}\nremote res_config_18 {}", items.dump(),
                     first.dump(), added.dump()));
    Play("progress 1_5\nrestart\nhome\nset item.140000 7\nset machine.19999 2\nset stars.18_1 2");
    for (int start = 0; start < 2; ++start) {
        Play("restart\nhome\nexpect item.140000 7\nexpect machine.19999 2\nexpect stars.18_1 2");
    }
    EXPECT_THAT(refused, testing::IsEmpty());
}

}  // namespace
