#pragma once

#include <fmt/core.h>

#include "core/data/data_controller.h"
#include "core/data/level_data_controller.h"
#include "core/item_type.h"
#include "guidance/triggered/event_manager.h"
#include "kitchen/loading/kitchen_classes.h"
#include "kitchen/loading/kitchen_loader.h"
#include "kitchen/loading/kitchen_reader.h"
#include "kitchen/machine_clock_controller.h"
#include "level/customers/customer_controller.h"
#include "level/customers/customer_factory.h"
#include "level/dishes/food.h"
#include "level/game_controller.h"
#include "support/game_test.h"

namespace kitchen {

/// A small kitchen, written in the test, in a level to which only the customers that the test seats ever come. Every
/// station works for six seconds and has as many slots as its upgrade level, but machine 120 always has three, and
/// machine 190 and ingredient 16004 are locked.
class KitchenTest : public support::GameTest, public core::IMessageHandle {
protected:
    static constexpr int STATION = 100, PLATES = 105, TRIPLE = 120, LOCKED = 190;
    static constexpr int BASE = 16000, JAM = 16001, NUTS = 16002, PIZZA = 17000, OLIVE = 17001;
    static constexpr int HAU = 18800, CHICKEN = 18900;
    static constexpr double WORK = 6;
    /// The fixture's levels.
    enum LevelId { PLAIN = 1, NO_BURNING, NO_THROWING };

    KitchenTest() : GameTest({.fixtures = {"test_kitchen"}}) {}

    static int DishOf(std::string_view type) {
        const Family family = FindStationClass(type)->family;
        return family == Family::PizzaOven ? PIZZA : family == Family::TwinCooker ? HAU : BASE;
    }

    /// A line called "food" with all that its class needs. `more` adds or replaces keys.
    static std::string Line(std::string_view type, std::string_view more = {}) {
        const StationClass& station = *FindStationClass(type);
        const bool hasSlots = station.ShowsStages() || station.family == Family::PizzaOven;
        const bool isWater = station.family == Family::Water;
        return fmt::format(
            R"({{"name": "food", "class": "{}", "id": 100, "foodId": {}, "at": {}, "holder": {{"at": [-600, -150]}},
                "second": {{"name": "chicken", "foodId": 18900, "holder": {{"at": [-600, -300]}}}},
                "plates": {{"id": 105, "at": {}}}{}{}}})",
            type, DishOf(type), hasSlots ? "[[-400, -150], [-200, -150], [0, -150]]" : "[[-400, -150]]",
            type == class_name::YAKITORI ? "[[-400, -450]]"
            : isWater                    ? "[[-450, -150], [-400, -150], [-350, -150]]"
                                         : "[[-400, -450], [-200, -450], [0, -450]]",
            more.empty() ? "" : ", ", more);
    }

    /// `rest` holds the file's other keys.
    void OpenLines(const std::string& lines, std::string_view rest = R"("dishes": [["food"]])") {
        const std::string text = fmt::format(R"({{"art": "test", "lines": [{}], {}}})", lines, rest);
        core::Data().currentChapter = 2;
        core::LevelDataController::Instance().LoadLevel(2, levelId);
        engine::GetScenes().Register("Test", [text](engine::Scene& scene) {
            BuildKitchenScene(scene, ParseKitchen(text, "test.json"), {.isTut = true});
        });
        guidance::EventManager::Instance().UnRegisterGameEvent();
        engine::GetScenes().Load("Test");
        driver.Step();
        seated = 0;
    }

    /// A kitchen with one line of that class. An add-on gets a bun line to go onto, with a bun on the plate.
    void Open(std::string_view type, std::string_view more = {}) {
        if (FindStationClass(type)->family != Family::AddOn) return OpenLines(Line(type, more));
        OpenLines(Line("BunMachine", R"("name": "bun", "id": 110, "foodId": 16002, "at": [[300, -150]])") + "," +
                      Line(type, R"("onto": ["bun"])"),
                  R"("dishes": [["bun", "food"]])");
        driver.Tap("bun_1");
    }

    template <class T = Machine>
    static T& Part(std::string_view name = "food_1") {
        return *engine::Ref(engine::Find<Kitchen>()->Find<T>(name));
    }

    static bool IsShown(std::string_view name) { return Part<engine::Component>(name).GetObject().IsActive(); }

    /// 0 for an empty plate.
    static int DishOn(std::string_view plate) {
        const level::Food* food = Part<DishPlate>(plate).ActiveFood();
        return food ? food->FoodId() : 0;
    }

    static std::string Clip() { return Part().View().foods.front()->CurrentAnim(); }
    static MachineClockController::Face ClockFace() { return Part().ActiveClock()->CurrentActiveClock(); }
    static const level::LevelTally& Tally() { return level::GameController::Instance().Tally(); }

    static void Upgrade(int level) {
        for (const int id : {STATION, PLATES}) core::Data().SetMachineLevel(id, level);
    }

    static void Choose(int booster) { core::LevelDataController::Instance().AddItem(booster); }

    static void SetTier(int tier) {
        core::GameData& save = core::Data().GetGameData();
        for (int i = 0; i < 20 && save.PlayerTier() != tier; ++i) save.SaveGameResult(tier > save.PlayerTier(), false);
        ASSERT_EQ(save.PlayerTier(), tier);
    }

    void Seat(std::vector<int> orders) {
        auto& customer = level::CustomerFactory::Instance().PlaceTutorialCustomer(seated++, std::move(orders));
        customer.GetObject().SetActive(true);
        driver.WaitUntil([&] { return customer.IsWaiting(); }, "the customer");
    }

    /// A tap on the middle of a part, whether or not anything takes it.
    void Touch(std::string_view name) { driver.TapAt(Part<engine::Component>(name).GetObject().WorldPosition()); }

    void DoubleTap(std::string_view name) {
        Touch(name);
        driver.Wait(0.3);
        Touch(name);
    }

    double SecondsUntil(const std::function<bool()>& condition) {
        const double start = engine::Time().game;
        EXPECT_TRUE(driver.StepUntil(condition));
        return engine::Time().game - start;
    }

    double SecondsUntil(MachineStates state) {
        return SecondsUntil([state] { return Part().State() == state; });
    }

    void Listen(core::CookingMessageType type) { core::MessageManager::Instance().AddSubcriber(type, *this); }
    void Handle(const core::Message& message) override { heard.push_back(message); }
    static void EndLevel() { core::MessageManager::Instance().SendMessage({core::CookingMessageType::OnGameEnd, {}}); }

    LevelId levelId = PLAIN;
    std::vector<core::Message> heard;

private:
    int seated = 0;
};

/// The timers' tolerance: a few frames.
inline constexpr double TICK = 0.06;

}  // namespace kitchen
