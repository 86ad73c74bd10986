// The rules that the restaurants' configuration, levels and kitchen files keep to, alone and with each other.
#include <fmt/core.h>

#include "core/config/level_data.h"
#include "core/config/restaurant_data.h"
#include "engine/assets.h"
#include "engine/json.h"
#include "engine/localization.h"
#include "kitchen/loading/kitchen_classes.h"
#include "kitchen/loading/kitchen_reader.h"
#include "level/customers/order_factory.h"
#include "support/fixtures.h"

namespace {

using engine::Rect;
using kitchen::Family;
using kitchen::LineRecord;
using testing::Contains;
using testing::ElementsAre;

// Ids from here on are event restaurants: their files lie under config/Events/, their keyRequired
// goes unchecked, and their dishes are valued at upgrade level 1.
constexpr int FIRST_EVENT = 51;
constexpr Rect WORKTOP{{-711, -531}, {711, -39}};
// Held against widths alone; no height is compared with it.
constexpr float MIN_TAP_SIZE = 100;
// The kitchen record gives only the bin's position, so its size is stated here.
constexpr kitchen::Point BIN_SIZE{130, 150};

/// What saves, achievements and tutorials rely on.
struct Fixed {
    int id;
    // Must equal both the last entry of levelProgressLock and the number of level files, which are
    // read as 1 to this number.
    int levels;
    // First ingredient of each orderable dish, without repeats and in ascending order, since it is
    // compared element by element with a std::set.
    std::vector<int> bases;
    // Levels with a lesson, which must have six waves and must not ask for hearts on the first
    // try.
    std::vector<int> lessons;
};

// The order matters: a restaurant's keyRequired must be the sum of the levels of those listed
// before it, so 1 needs 0, 2 needs 15 and 3 needs 45. The events stand last so that their levels
// raise no other restaurant's requirement.
const std::vector<Fixed> RESTAURANTS{
    {1, 15, {15000, 15400}, {1, 2, 8, 10, 13}},
    {2, 30, {16000, 16300, 16600, 16800}, {1, 5}},
    {3, 40, {17000, 17400, 17600}, {1, 16}},
    {4, 40, {18000, 18700, 18800, 18900}, {1, 21}},
    {5, 30, {7000, 7200, 7400, 7500}, {1, 5, 15}},
    {6, 30, {8000, 8100, 8300, 8400}, {1, 5, 15}},
    {7, 40, {9000, 9200, 9400, 9500}, {1, 8, 30}},
    {8, 40, {10000, 10200, 10400, 10500}, {1, 5}},
    {9, 30, {2000, 2100, 2200, 2300}, {1, 3}},
    {10, 30, {3000, 3100, 3200, 3300}, {1, 5, 11}},
    {11, 30, {4000, 4100, 4200, 4300}, {1, 3}},
    {12, 40, {5100, 5200, 5300, 5400}, {1, 8}},
    {13, 40, {6100, 6200, 6300}, {1}},
    {14, 30, {11000, 11300, 11500}, {1, 3}},
    {15, 30, {12000, 12300, 12600, 12700}, {1, 5, 18}},
    {16, 30, {13000, 13300, 13500, 13600}, {1}},
    {17, 40, {14000, 14300, 14600, 14700}, {1}},
    {51, 10, {19000, 19100, 19200}, {}},
    {52, 15, {19500, 19600, 19700}, {}},
};

// Throws instead of returning a faulty record, so callers can use the result unchecked. The folder
// follows from the restaurant's id: 52 with "RestaurantsData/res_config_52" reads
// config/Events/RestaurantsData/res_config_52.json, while 17 has no Events/ part.
template <class Record>
Record ReadConfig(int restaurant, const std::string& name) {
    const std::string file = fmt::format("config/{}{}.json", restaurant >= FIRST_EVENT ? "Events/" : "", name);
    std::string error;
    const auto record = engine::json::Parse<Record>(engine::GetAssets().Read(file).value_or(""), &error);
    if (!record || !record->IsValid()) throw std::runtime_error(file + " is faulty: " + error);
    return *record;
}

core::RestaurantData ReadRestaurant(int id) {
    return ReadConfig<core::RestaurantData>(id, fmt::format("RestaurantsData/res_config_{}", id));
}

// The class found is dereferenced unchecked, so the line's type must be one that FindStationClass
// knows.
Family FamilyOf(const LineRecord& line) {
    return kitchen::FindStationClass(line.type)->family;
}

// For rules that span restaurants. Its tests loop over the table themselves, because shared ids
// and running sums show only when one test sees all of them.
class AllRestaurants : public support::EngineTest {};

TEST_F(AllRestaurants, ShareNoIdAndOpenOneAfterAnother) {
    // 1 is an empty cooker and 1100 an id that is not set.
    std::set<int> taken{1, 1100};
    // Levels of the restaurants passed so far, which is also the keys that the next one must
    // require.
    int keys = 0;
    for (const Fixed& fixed : RESTAURANTS) {
        const core::RestaurantData restaurant = ReadRestaurant(fixed.id);
        // Machines and ingredients go into the same set, so a machine may not share an id with an
        // ingredient either, in its own restaurant or another.
        for (const auto& machine : restaurant.machines) EXPECT_TRUE(taken.insert(machine.id).second) << machine.id;
        for (const auto& food : restaurant.ingredients) EXPECT_TRUE(taken.insert(food.id).second) << food.id;
        if (fixed.id < FIRST_EVENT) {
            EXPECT_EQ(restaurant.keyRequired, keys) << fixed.id;
        }
        // Added only after the check above, as a restaurant's own levels do not count toward
        // opening it.
        keys += fixed.levels;
    }
    const engine::Assets& assets = engine::GetAssets();
    // By now the sum includes the events: 565 ordinary levels and 25 event levels make 590. An
    // equal count means that a stray level file fails as surely as a lacking one.
    EXPECT_EQ(std::ssize(assets.List("config/LevelsData")) + std::ssize(assets.List("config/Events/LevelsData")), keys);
}

// A station class added to the game fails here until some restaurant's kitchen has a line of that
// type.
TEST_F(AllRestaurants, UseEveryStationClass) {
    std::set<std::string, std::less<>> used;
    for (const Fixed& fixed : RESTAURANTS) {
        for (const auto& line : kitchen::ReadKitchen(ReadRestaurant(fixed.id).sceneName).lines) used.insert(line.type);
    }
    for (const auto& station : kitchen::StationClasses()) EXPECT_TRUE(used.contains(station.name)) << station.name;
}

TEST_F(AllRestaurants, TheFirstOneSuitsItsLessons) {
    const core::RestaurantData cafe = ReadRestaurant(1);
    // Taken by position, so reordering the machines in the configuration breaks this test even if
    // their contents stay the same.
    const core::MachineData &oven = cafe.machines.at(0), &plates = cafe.machines.at(1);
    EXPECT_THAT((std::array{oven.id, plates.id}), ElementsAre(1500, 1505));
    EXPECT_EQ(plates.machineCounts.front(), 2);
    // The slowest work time of 1540 at any level may not exceed the oven's fastest, so no mix of
    // upgrades makes the oven the quicker one.
    EXPECT_LE(std::ranges::max(cafe.GetMachine(1540)->workTimes), std::ranges::min(oven.workTimes));

    // The index is the numeric value of the ObjectiveKind: an objective of 4 with kind 2 counts as
    // 4 * 10 = 40 gold. A kind beyond the table makes at() throw.
    constexpr std::array GOLD_PER_POINT{0, 1, 10, 5};  // by objective
    const auto level = [](int id) { return ReadConfig<core::LevelData>(1, fmt::format("LevelsData/level_1_{}", id)); };
    int leastGold = 0;
    // Sums the first-try objectives of the first three levels, the least that a player who won
    // them has earned.
    for (int id : {1, 2, 3}) leastGold += level(id).objective[0] * GOLD_PER_POINT.at(int(level(id).objectiveType[0]));
    // Entry 1 is the price of the second level, entry 0 being free. The dearer of the two is
    // compared, so either upgrade is affordable after those levels, though not necessarily both.
    EXPECT_LT(std::max(oven.upgradePrices[1], plates.upgradePrices[1]), leastGold);
    EXPECT_THAT((std::array{level(1).key, level(2).key, level(11).key}), ElementsAre(1, 1, 2));
}

/// One restaurant. Reading its kitchen logs any mistake in the file, which fails the test.
class Restaurant : public support::EngineTest, public testing::WithParamInterface<Fixed> {
protected:
    // Throws on an unknown id, so a kitchen that names a machine without configuration ends the
    // test with that id in the message. The tests below rely on this when they compare only the
    // sizes of sets.
    const core::MachineData& Machine(int id) const {
        const core::MachineData* machine = restaurant.GetMachine(id);
        if (!machine) throw std::runtime_error(fmt::format("machine {} is not configured", id));
        return *machine;
    }

    const core::IngredientData& Ingredient(int id) const {
        const core::IngredientData* ingredient = restaurant.GetIngredient(id);
        if (!ingredient) throw std::runtime_error(fmt::format("ingredient {} is not configured", id));
        return *ingredient;
    }

    // Sorts the dishes that can be ordered at that level by their number of ingredients: one of
    // two ingredients goes to index 1. A single locked ingredient keeps the dish out. Dishes that
    // are not orderable are skipped before their ingredients are looked up, so those need no
    // configuration.
    level::OrderFactory::Menu MenuAt(int levelId) const {
        level::OrderFactory::Menu menu;
        for (const level::DishRecord& dish : catalog.dishes) {
            const auto isUnlocked = [&](int id) { return Ingredient(id).IsUnlocked(levelId); };
            if (!dish.orderable || !std::ranges::all_of(dish.ingredientIds, isUnlocked)) continue;
            menu.at(dish.ingredientIds.size() - 1).push_back(dish.foodId);
        }
        return menu;
    }

    /// The most that the wave can pay toward the objective without combos.
    int Worth(const std::vector<level::OrderFactory::Order>& orders, core::ObjectiveKind objective) const {
        // Hearts count customers, one for each order, however many dishes it has. For the orders
        // {a, b} and {c} that gives 2, where a dish objective gives 3.
        if (objective == core::ObjectiveKind::Hearts) return int(orders.size());
        int dishes = 0, gold = 0;
        for (const auto& order : orders) {
            for (const int dish : order) {
                ++dishes;
                // Golds are indexed from 0 by upgrade level: entry 2 for an ordinary restaurant,
                // entry 0 for an event.
                for (const int id : catalog.Find(dish)->ingredientIds) gold += Ingredient(id).golds.at(BestLevel() - 1);
            }
        }
        return objective == core::ObjectiveKind::Gold ? gold : dishes;
    }

    int BestLevel() const { return isEvent ? 1 : 3; }

    // These members are initialized in the order of declaration and each builds on those above it,
    // so they must not be reordered. They run while the fixture is constructed, before SetUp, so
    // the assets must be readable by then.
    const Fixed& fixed = GetParam();
    const bool isEvent = fixed.id >= FIRST_EVENT;
    const core::RestaurantData restaurant = ReadRestaurant(fixed.id);
    const kitchen::KitchenRecord record = kitchen::ReadKitchen(restaurant.sceneName);
    const level::DishCatalog catalog = kitchen::ListDishes(record);
};

TEST_P(Restaurant, MenuMatchesItsKitchen) {
    EXPECT_EQ(restaurant.id, fixed.id);
    EXPECT_EQ(record.isEvent, isEvent);
    EXPECT_EQ(restaurant.machines.front().unlock, 1) << "the first button of an upgrade tab is never locked";
    EXPECT_EQ(restaurant.ingredients.front().unlock, 1);

    std::set<int> bases, ingredients, machines;
    for (const level::DishRecord& dish : catalog.dishes) {
        if (!dish.orderable) continue;
        // The first ingredient of a dish is its base, so the order of ingredientIds matters.
        bases.insert(dish.ingredientIds.front());
        for (const int id : dish.ingredientIds) ingredients.insert(Ingredient(id).id);
    }
    EXPECT_THAT(bases, testing::ElementsAreArray(fixed.bases));
    // Comparing sizes is enough: Ingredient() has thrown for any id outside the configuration, so
    // the set can only fall short of it.
    EXPECT_EQ(ingredients.size(), restaurant.ingredients.size()) << "an ingredient is in no dish";

    for (const LineRecord& line : record.lines) {
        SCOPED_TRACE(line.name);
        const core::MachineData& station = Machine(line.id);
        machines.insert(line.id);
        EXPECT_EQ(station.unlock, Ingredient(line.foodId).unlock);
        // A line with several stations needs a place for each one owned at the top level. A line
        // with a single place is exempt, as its count may mean something other than places.
        if (line.at.size() > 1) {
            EXPECT_EQ(std::ssize(line.at), station.machineCounts.back());
        }
        if (line.type == "BunMachine16" || FamilyOf(line) == Family::Wine) {
            EXPECT_EQ(station.unlock, 1) << "it works even while it is locked";
        }
        // Here the counts are fixed exactly, whatever number of places the line has.
        if (line.groupTap || FamilyOf(line) == Family::Water) {
            EXPECT_THAT(station.machineCounts, ElementsAre(1, 2, 3));
        }
        if (!line.plates) continue;
        machines.insert(line.plates->id);
        EXPECT_EQ(Machine(line.plates->id).unlock, station.unlock);
        // Only the count of places is waived for this type. The skip must stay below the lines
        // above, which record the plates' machine and check its unlock.
        if (line.type == kitchen::class_name::YAKITORI) continue;
        EXPECT_EQ(std::ssize(line.plates->at), Machine(line.plates->id).machineCounts.back());
    }
    EXPECT_EQ(machines.size(), restaurant.machines.size()) << "a machine stands nowhere";
}

TEST_P(Restaurant, HasItsPicturesAndNames) {
    kitchen::CheckPictures(record);
    const auto expectPicture = [](const std::string& name) { EXPECT_TRUE(kitchen::HasPicture(name)) << name; };
    const auto expectText = [](const std::string& key, const std::string& text) { EXPECT_EQ(engine::Tr(key), text); };
    // Serves machines and ingredients alike, as both have an id, a level and upgrade prices.
    const auto expectUpgrades = [&](const auto& item) {
        EXPECT_EQ(item.level, 1);
        // Exactly three prices: the first level is free and each further one costs more than the
        // last.
        EXPECT_THAT(item.upgradePrices, ElementsAre(0, testing::Gt(0), testing::Gt(item.upgradePrices.at(1))));
        // Events need no upgrade pictures, but their prices have been checked by this point.
        if (isEvent) return;
        for (const int level : {1, 2, 3}) expectPicture(fmt::format("upgrades/{}_{}", item.id, level));
    };
    expectPicture(fmt::format("restaurants/{}/building", fixed.id));
    expectPicture(fmt::format("restaurants/{}/emblem", fixed.id));
    expectText(fmt::format("res_name_{}", fixed.id), restaurant.restaurantName);
    for (const core::MachineData& machine : restaurant.machines) {
        expectText(fmt::format("machine_name_{}", machine.id), machine.machineName);
        expectUpgrades(machine);
    }
    for (const core::IngredientData& ingredient : restaurant.ingredients) {
        expectText(fmt::format("ingredient_name_{}", ingredient.id), ingredient.ingredientName);
        expectUpgrades(ingredient);
    }
}

TEST_P(Restaurant, EverythingHasRoomOnTheNarrowestScreen) {
    struct Place {
        std::string name;
        Rect area;
    };
    const auto area = [](kitchen::Point at, kitchen::Point size) {
        return Rect::Around(kitchen::ToVec(at), kitchen::ToVec(size));
    };
    // Gathers everything that takes up room on the worktop, to be compared pair by pair below.
    std::vector<Place> places{{"bin", area(record.bin, BIN_SIZE)}};
    for (const auto& topping : record.toppings) places.push_back({topping.name, area(topping.at, topping.size)});
    for (const LineRecord& line : record.lines) {
        for (const auto at : line.at) places.push_back({line.name, area(at, line.size)});
        if (line.holder) places.push_back({line.name + " holder", area(line.holder->at, line.holder->size)});
        if (line.second) places.push_back({line.second->name, area(line.second->holder.at, line.second->holder.size)});
        if (!line.plates) continue;
        const Rect station = area(line.at.front(), line.size);
        for (const auto at : line.plates->at) {
            const Rect plate = area(at, line.plates->size);
            // Checked here because a plate that stands on its dispenser is never added to the
            // places, and so misses the check in the loop below.
            EXPECT_GE(plate.Size().x, MIN_TAP_SIZE) << line.name;
            // With both corners inside, the whole plate is. Such a plate is left out, since it
            // would count as overlapping its own station. Only the line's first station is
            // considered.
            const bool standsOnItsDispenser = station.Contains(plate.min) && station.Contains(plate.max);
            if (!standsOnItsDispenser) places.push_back({line.name + " plate", plate});
        }
    }

    // One of the two areas is shrunk by this much on comparison, so neighbours that merely touch,
    // or overlap by a rounding error, pass.
    constexpr float ROUNDING = 1;
    for (auto place = places.begin(); place != places.end(); ++place) {
        EXPECT_GE(place->area.Size().x, MIN_TAP_SIZE) << place->name;
        EXPECT_TRUE(WORKTOP.Contains(place->area.min) && WORKTOP.Contains(place->area.max)) << place->name;
        // Stops at the place itself, so each pair is compared once and nothing is compared with
        // itself.
        for (auto other = places.begin(); other != place; ++other) {
            EXPECT_FALSE(place->area.Grown(-ROUNDING).Overlaps(other->area)) << place->name << ", " << other->name;
        }
    }
}

TEST_P(Restaurant, DishesAreMadeFromLeftToRight) {
    for (const LineRecord& line : record.lines) {
        if (line.at.size() == 1) continue;  // side dishes stand in front of their one station
        // A line that feeds another has its dishes finished on that line's plates, so those are
        // taken; only the first such line counts.
        const auto& plates = (line.onto.empty() ? line : *record.FindLine(line.onto.front())).plates;
        // Horizontal positions of the holder and the last station. Every line with more than one
        // station must therefore have a holder.
        std::vector steps{line.holder->at[0], line.at.back()[0]};
        // Plates come last, except for a pizza oven, where they go between holder and oven. With
        // the holder at -500, the station at -200 and plates at 100, an ordinary line passes and
        // an oven fails.
        if (plates)
            steps.insert(FamilyOf(line) == Family::PizzaOven ? steps.end() - 1 : steps.end(), plates->at.back()[0]);
        EXPECT_TRUE(std::ranges::is_sorted(steps)) << line.name;
    }
}

TEST_P(Restaurant, LevelsCanBeFinished) {
    constexpr int MIN_INTERVAL = 3, MIN_CUSTOMERS = 4;
    ASSERT_EQ(restaurant.levelProgressLock.back(), fixed.levels);
    // Collects across all levels, for the check after the loop that no orderable dish goes unused.
    std::set<int> ordered;
    for (int id = 1; id <= fixed.levels; ++id) {
        const auto level = ReadConfig<core::LevelData>(fixed.id, fmt::format("LevelsData/level_{}_{}", fixed.id, id));
        SCOPED_TRACE(fmt::format("level {}", id));
        EXPECT_EQ(std::pair(level.chapter, level.id), std::pair(fixed.id, id));
        if (isEvent) {
            EXPECT_EQ(level.key, 1) << "an event win stores a single star";
        }
        if (std::ranges::count(fixed.lessons, id)) {
            EXPECT_EQ(level.waves.size(), 6u) << "a lesson's own customer replaces one of the wave";
            EXPECT_NE(level.objectiveType[0], core::ObjectiveKind::Hearts) << "its hint would interrupt the lesson";
        }
        for (std::size_t wave = 0; wave < level.waves.size(); ++wave) {
            // Waves take the settings of the tries in turn and start over after the last: with
            // three tries, wave 4 would use those of try 1.
            const std::size_t attempt = wave % core::LevelData::TRIES;
            // The factory logs a wave that asks for a kind of dish that is still locked.
            const auto orders =
                level::OrderFactory(level.waves[wave], level.foodSpawnPercents[attempt], MenuAt(id)).Orders();
            for (const auto& order : orders) ordered.insert(order.begin(), order.end());
            EXPECT_GE(std::ssize(orders), MIN_CUSTOMERS);
            // Valued at the best upgrades the restaurant can have, so this proves the objective
            // reachable, not that it is reachable without upgrades.
            EXPECT_GE(Worth(orders, level.objectiveType[attempt]), level.objective[attempt]);
            EXPECT_GE(level.customerIntervals[attempt], MIN_INTERVAL);
            EXPECT_GT(level.customerSpeed[attempt], 0);
            // The check below holds only for levels limited by customers; any check for every wave
            // belongs above this line.
            if (level.limitType[attempt] != core::LimitKind::Customers) continue;
            EXPECT_EQ(std::ssize(orders), level.limit[attempt]) << "a shorter wave never ends";
        }
        // The third try must have less patient customers than the first; the second is left free.
        EXPECT_LT(level.customerWaitTime[2], level.customerWaitTime[0]);
    }
    for (const level::DishRecord& dish : catalog.dishes) {
        if (dish.orderable) {
            EXPECT_THAT(ordered, Contains(dish.foodId)) << "no level ever orders it";
        }
    }
}

// Names each test after its restaurant, as in Restaurant.LevelsCanBeFinished/52, which lets one
// restaurant be run alone. GoogleTest demands unique names, so no id may appear twice in the
// table.
INSTANTIATE_TEST_SUITE_P(, Restaurant, testing::ValuesIn(RESTAURANTS),
                         [](const auto& each) { return std::to_string(each.param.id); });

}  // namespace
