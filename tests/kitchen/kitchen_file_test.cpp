/*
 * Checks kitchen descriptions on their way from text to a playable level. Small kitchens written
 * in the tests go through ParseKitchen and then, depending on the test, through BuildKitchenScene,
 * CheckPictures or ListDishes, and the driver collects the errors that come out. The last test
 * writes no kitchen of its own: it has the bot play the final level of the restaurants that the
 * two stores list.
 */
#include "kitchen/kitchen_test.h"
#include "playtest/bot/bot.h"

namespace kitchen {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using KitchenFile = KitchenTest;

TEST_F(KitchenFile, MistakesAreReportedWithTheFileAndTheObject) {
    // `line` goes into the station's own entry, where a repeated key such as "class" replaces the
    // one that Line wrote. `rest` holds the keys beside "lines", and `report` is a part of the
    // expected error.
    struct Case {
        std::string_view line, rest, report;
    };
    constexpr std::string_view NOTHING = R"("dishes": [])";
    constexpr Case CASES[]{
        {R"("class": "Microwave")", NOTHING, R"(test.json: food: unknown class "Microwave")"},
        {R"("at": [])", NOTHING, "test.json: food: it has no position"},
        {R"("plates": null)", NOTHING, "test.json: food: it has no plates"},
        {R"("plates": {"at": [[0, 0]], "class": "PizzaPlateController"})", NOTHING, "food: its plates' class does not"},
        {R"("layout": "CrabMachineLevel")", NOTHING, "test.json: food: unknown layout"},
        {R"("class": "SausageMachine", "onto": ["bun"])", NOTHING, R"(food: unknown line with plates "bun")"},
        {R"("rig": "stations/twin")", NOTHING, R"(test.json: food_1: missing animation "lv3")"},
        {R"("id": "one")", NOTHING, "test.json: the file cannot be read"},
        {"", R"("toppings": [{"name": "food", "id": 16001, "onto": ["food"]}])", "food: its name is missing or taken"},
        {"", R"("dishes": [["food", "jam"]])", R"(test.json: dish food jam: unknown ingredient "jam")"},
    };
    for (const Case& each : CASES) {
        OpenLines(Line("BreadMachine", each.line), each.rest);
        driver.Wait(0.1);
        // Exactly one error may come out of each case, so a mistake that sets off a second report
        // fails here too.
        EXPECT_THAT(driver.TakeErrors(), ElementsAre(HasSubstr(std::string(each.report))));
    }

    CheckPictures(ParseKitchen(fmt::format(R"({{"art": "test", "lines": [{}]}})", Line("BreadMachine")), "test.json"));
    EXPECT_THAT(driver.TakeErrors(), Contains(HasSubstr(R"(test.json: food: missing picture "test/food_burned_3")")));
}

TEST_F(KitchenFile, ListsTheHalfMadeDishesAndRefusesTwoWithOneId) {
    const auto list = [](int nutsId) {
        return ListDishes(
            ParseKitchen(fmt::format(R"({{"lines": [{}], "dishes": [["food", "jam", "nuts"]], "toppings": [
            {{"name": "jam", "id": 16001, "onto": ["food"]}},
            {{"name": "nuts", "id": {}, "onto": ["food"]}}]}})",
                                     Line("BreadMachine"), nutsId),
                         "test.json"));
    };
    std::vector<std::pair<int, bool>> dishes;
    // A dish's id is the sum of its parts: 16000 + 16001 + 16002 = 48003 for the full one, which
    // comes first and is the only one to order. The half-made ones follow, nuts without jam among
    // them, as neither topping has to wait for the other.
    for (const auto& dish : list(NUTS).dishes) dishes.emplace_back(dish.foodId, dish.orderable);
    EXPECT_THAT(dishes, ElementsAre(std::pair(BASE + JAM + NUTS, true), std::pair(BASE, false),
                                    std::pair(BASE + JAM, false), std::pair(BASE + NUTS, false)));

    // Jam counts for 1 here, so food with jam is 16000 + 1 = 16001, the very id that tea has as
    // its base.
    ListDishes(ParseKitchen(fmt::format(R"({{"lines": [{}, {}], "dishes": [["food", "jam"], ["tea"]],
        "toppings": [{{"name": "jam", "id": 1, "onto": ["food"]}}]}})",
                                        Line("BreadMachine"), Line("SoupMachine", R"("name": "tea", "foodId": 16001)")),
                            "test.json"));
    EXPECT_THAT(driver.TakeErrors(), Contains(HasSubstr("two dishes have the id 16001")));
}

class ShippedKitchens : public support::GameTest {
protected:
    static std::vector<core::LevelId> LastLevels() {
        std::vector<core::LevelId> levels;
        for (const int firstOfStore : {1, core::FIRST_EVENT_CHAPTER}) {
            const core::RestaurantStore& store = core::RestaurantStore::Of(firstOfStore);
            for (const auto& restaurant : store.Restaurants()) {
                // Levels count from one, so a restaurant's total is also the number of its last
                // level.
                levels.push_back({restaurant.id, store.GetTotalLevelsPerRestaurant(restaurant.id)});
            }
        }
        return levels;
    }
};

TEST_F(ShippedKitchens, LoadWithoutFaultAndTheBotWinsTheirLastLevelOnTheNarrowestScreen) {
    driver.Resize(1024, 768);
    for (const auto [chapter, level] : LastLevels()) {
        SCOPED_TRACE(chapter);
        Play(fmt::format("kitchen {}_{} {}", chapter, level, core::IsEventChapter(chapter) ? 1 : 3));
        const playtest::LevelResult result = playtest::Bot(driver).PlayLevel();
        // A lost level doesn't end the loop, so one run reports every chapter that fails.
        EXPECT_TRUE(result.won) << result.summary;
    }
}

}  // namespace
}  // namespace kitchen
