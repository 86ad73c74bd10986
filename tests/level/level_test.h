#pragma once

#include "core/data/data_controller.h"
#include "core/data/level_data_controller.h"
#include "core/message_manager.h"
#include "level/customers/customer_controller.h"
#include "level/customers/customer_factory.h"
#include "level/dishes/food_factory.h"
#include "level/game_controller.h"
#include "support/game_test.h"

namespace level {

// The first restaurant's food.
inline constexpr int TOAST = 15000, JAM = 15001, BANANA = 15002, JUICE = 15400;

/// Keeps the messages of one type.
struct Inbox : core::IMessageHandle {
    explicit Inbox(core::CookingMessageType type) { core::MessageManager::Instance().AddSubcriber(type, *this); }
    void Handle(const core::Message& message) override { messages.push_back(message); }

    std::vector<core::Message> messages;
};

/// A level of the first restaurant, played by a player who has come as far as its fourteenth.
class LevelTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Play("progress 1_14");
    }

    /// A minute in which single toasts are ordered every three seconds and the goal is out of reach, unless `rules`
    /// (members of a level's JSON) say otherwise.
    void Open(const std::string& rules = "", const std::string& level = "1_15") {
        Play(fmt::format(R"(level {} {{"objectiveType":[1,1,1],"objective":[9999,9999,9999],"limitType":[1,1,1],)"
                         R"("limit":[60,60,60],"conditionType":[0,0,0],"waves":["1_1_1","1_1_1","1_1_1"],)"
                         R"("foodSpawnPercents":["15000_100","15000_100","15000_100"],"customerIntervals":[3,3,3],)"
                         R"("customerSpeed":[9,9,9],"customerWaitTime":[30,30,30]{}{}}})",
                         level, rules.empty() ? "" : ",", rules));
    }

    static GameController& Game() { return GameController::Instance(); }
    static CustomerFactory& Customers() { return CustomerFactory::Instance(); }
    static CustomerController& Customer(int index) { return *Customers().ActiveCustomers().at(index); }
    static core::LevelDataController& Levels() { return core::LevelDataController::Instance(); }
    static Food& Cook(int foodId) {
        return *FoodFactory::Instance().SpawnFoodById(foodId, engine::CreateObject("tray"));
    }
};

}  // namespace level
