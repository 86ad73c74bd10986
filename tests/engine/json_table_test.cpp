/*
 * Checks a table whose rows say which values a JSON tree may hold at each place. Both tests share
 * one fixture table: FirstOutside only reads a tree and names the first place that breaks a rule,
 * while BringIntoReach alters the tree in place and lists its changes. A tree that has been
 * brought into reach can still fail the check, since places without a row are left alone.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/json_table.h"

namespace {

using namespace engine::json;

/// A small file: a balance, a list of machines by catalogue id, levels by restaurant and number, and flags by key.
Table Fixture() {
    // In a place, [] stands for each entry of a list, # for a number and * for any ending:
    // reward12 matches reward#, but reward and rewardx1 do not. Designated initialisers must keep
    // the order in which the row's fields are declared.
    Table table;
    table.Add({.place = ".gold", .least = 0, .most = 1000})
        .Add({.place = ".stamp", .kind = Kind::Number, .least = 0, .most = 10})
        .Add({.place = ".cap", .among = {5, 8}})
        .Add({.place = ".machines[].id", .among = {1, 2, 3}, .areIds = true})
        .Add({.place = ".machines[].level", .least = 1, .most = 3})
        .Unique(".machines", {"id"})
        .Add({.place = ".levels[].chapter", .among = {1, 2}, .areIds = true})
        .Add({.place = ".levels[].id", .least = 1, .most = 5})
        .Within(".levels", {"chapter", "id"},
                [](const std::vector<std::int64_t>& level) {
                    // Judges the pair as a whole, in the order of the names given to Within.
                    // Chapter 2 and id 5 each satisfy their own row, yet {2, 5} is refused.
                    return std::set<std::vector<std::int64_t>>{{1, 1}, {1, 5}, {2, 1}}.contains(level);
                })
        .Add({.place = ".ints.reward#", .least = 0, .most = 1})
        .Add({.place = ".ints.granted_*", .least = 0, .most = 1})
        .Add({.place = ".strings.name", .kind = Kind::Text})
        .Add({.place = ".done[]", .kind = Kind::Flag});
    return table;
}

TEST(JsonTable, FindsTheFirstPlaceThatPlayNeverWrites) {
    const Table table = Fixture();
    // Each text below holds at most one faulty entry, and an empty outside means that none is
    // expected. The rule on a whole level answers before the row of its field: chapter -1 is
    // beyond its own row too, but the message names .levels[0] and not its chapter.
    const struct {
        const char* text;
        std::string outside;
    } cases[] = {
        {R"({"gold":1000,"stamp":2.5,"cap":8,"machines":[{"id":3,"level":1}],"levels":[{"chapter":1,"id":5}],
            "ints":{"reward12":1,"granted_bbq1":0},"strings":{"name":"x"},"done":[true,false]})",
         ""},
        {R"({"gold":null})", ""},  // the read-back comparison rules on nulls
        {R"({"gold":1001})", ".gold is beyond what play writes"},
        {R"({"gold":-1})", ".gold is beyond what play writes"},
        {R"({"gold":2.5})", ".gold is not a whole number"},
        {R"({"gold":"5"})", ".gold is not a whole number"},
        {R"({"stamp":1e300})", ".stamp is beyond what play writes"},
        {R"({"cap":2147483647})", ".cap is beyond what play writes"},
        {R"({"machines":[{"id":4,"level":1}]})", ".machines[0].id is beyond what play writes"},
        {R"({"machines":[{"id":1,"level":0}]})", ".machines[0].level is beyond what play writes"},
        {R"({"machines":[{"id":1,"level":1},{"id":1,"level":2}]})", ".machines[1] repeats an earlier entry"},
        {R"({"levels":[{"chapter":2,"id":5}]})", ".levels[0] is of no catalogue"},
        {R"({"levels":[{"chapter":-1,"id":1}]})", ".levels[0] is of no catalogue"},
        {R"({"ints":{"reward":1}})", ".ints.reward is not a place that the game writes"},
        {R"({"ints":{"rewardx1":1}})", ".ints.rewardx1 is not a place that the game writes"},
        {R"({"ints":{"granted_a":2}})", ".ints.granted_a is beyond what play writes"},
        {R"({"ints":{"gold":1}})", ".ints.gold is not a place that the game writes"},
        {R"({"strings":{"name":1}})", ".strings.name is not a text"},
        {R"({"done":[1]})", ".done[0] is not true or false"},
        {R"({"other":{}})", ".other is not a place that the game writes"},
        {R"({"gold":{"a":1}})", ".gold is not a place that the game writes"},
    };
    for (const auto& [text, outside] : cases) {
        EXPECT_EQ(table.FirstOutside(Json::parse(text)).value_or(""), outside) << text;
    }
}

TEST(JsonTable, BringsEachValueToTheNearestThatPlayWrites) {
    const Table table = Fixture();
    // Ten faults, ten changes. Gold, stamp and cap move to the nearest value allowed, as do the
    // levels 0 and 99 of two machines. An id is not moved, since the nearest one would be another
    // machine: the entry with id 9 is dropped, as is the second with id 1, so that the first one
    // wins. Two levels of no catalogue and the 1 among the flags go as well.
    auto tree = Json::parse(R"({"gold":1e30,"stamp":-3,"cap":2147483647,"other":7,
        "machines":[{"id":1,"level":0},{"id":9,"level":2},{"id":1,"level":3},{"id":2,"level":99}],
        "levels":[{"chapter":1,"id":1},{"chapter":2,"id":5},{"chapter":-1,"id":1}],"done":[true,1,false]})");
    std::vector<std::string> changes;
    table.BringIntoReach(tree, changes);
    // Compared as text because == takes 0 and 0.0 as equal, and the stamp must come back as 0.0.
    EXPECT_EQ(tree.dump(), Json::parse(R"({"gold":1000,"stamp":0.0,"cap":8,"other":7,
        "machines":[{"id":1,"level":1},{"id":2,"level":3}],"levels":[{"chapter":1,"id":1}],"done":[true,false]})")
                               .dump());
    EXPECT_EQ(changes.size(), 10u) << testing::PrintToString(changes);
    // A place that no row names is left for the check to refuse.
    EXPECT_EQ(table.FirstOutside(tree), ".other is not a place that the game writes");
    EXPECT_THAT(changes, testing::Contains(".gold is brought to 1000"));
    EXPECT_THAT(changes, testing::Contains(".machines[1] holds a value that play never writes, and is left out"));

    // What is already within its rows stays as it is.
    const auto within = Json::parse(R"({"gold":3,"machines":[{"id":3,"level":2}]})");
    // A copy, since the call works in place. The places that this tree lacks must not be added
    // either, or the comparison would fail.
    auto same = within;
    changes.clear();
    table.BringIntoReach(same, changes);
    EXPECT_EQ(same, within);
    EXPECT_TRUE(changes.empty());
}

}  // namespace
