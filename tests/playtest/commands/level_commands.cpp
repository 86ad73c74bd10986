// Opening a level, and looking at it.

#include "core/data/data_controller.h"
#include "core/data/level_data_controller.h"
#include "engine/scenes.h"
#include "level/customers/customer_controller.h"
#include "level/customers/customer_factory.h"
#include "level/dishes/food_factory.h"
#include "level/game_controller.h"
#include "playtest/bot/bot.h"
#include "playtest/progress.h"
#include "playtest/script.h"

namespace playtest {
namespace {

using core::LevelDataController;
using level::CustomerFactory;
using level::GameController;

// Called for its check alone by commands that need a level but not the controller, so that they
// complain clearly instead of failing deeper down.
GameController& OpenGame() {
    auto* game = GameController::TryInstance();
    Require(game, "no level is open");
    return *game;
}

// Gives the level's data with the script's changes applied, as a new object. The shared level data
// is not touched, so the next time the level is opened it has its normal rules.
core::LevelPtr ReadLevel(int chapter, int id, const std::string& changes) {
    auto& levels = LevelDataController::Instance();
    // Event chapters keep their levels in a separate table, so the chapter decides where to look.
    const core::LevelPtr level =
        core::IsEventChapter(chapter) ? levels.GetEventLevelData(chapter, id) : levels.GetLevelData(chapter, id);
    if (!level) throw ScriptError("there is no such level");
    std::string error;
    // The level is passed in as the starting value, so the JSON need name only what differs, and
    // "{}" leaves everything as it was.
    auto changed = engine::json::Parse(changes, &error, *level);
    if (!changed) throw ScriptError(error);
    return std::make_shared<const core::LevelData>(std::move(*changed));
}

const Command LEVEL(
    "level", "C_L [JSON]",
    "set-up: opens that level's kitchen at once, with no tutorial and for no energy; the JSON changes its rules",
    [](Driver& driver, Arguments& arguments) {
        const auto [chapter, id] = arguments.Level();
        EnsureLoaded();
        // All that follows the level is taken as one piece of JSON, spaces included.
        OpenKitchen(driver, ReadLevel(chapter, id, arguments.AtEnd() ? "{}" : arguments.Raw()));
    });

const Command BOOSTER("booster", "ID", "set-up: chooses a booster for the next level, for nothing",
                      [](Driver&, Arguments& arguments) { LevelDataController::Instance().AddItem(arguments.Int()); });

const Command SERVE("serve", "", "set-up: hands the least patient customer a dish without cooking it",
                    [](Driver& driver, Arguments&) {
                        OpenGame();
                        // Looks at the least patient customer only. While that one has no orders
                        // left the answer is null, even if others are waiting for food.
                        const auto hungry = [] {
                            auto* customer = CustomerFactory::Instance().GetCustomerHasShortestWaitime();
                            return customer && !customer->FoodOrders().empty() ? customer : nullptr;
                        };
                        // Someone may still be walking in, so game time runs until there is an
                        // order to fill.
                        driver.WaitUntil([&] { return hungry() != nullptr; }, "a hungry customer");
                        auto& dishes = level::FoodFactory::Instance();
                        // The customer is looked up again rather than kept from the wait, since it
                        // may change from step to step. The first open order decides the dish, and
                        // the click hands it over as a player's tap would.
                        dishes.SpawnFoodById(hungry()->FoodOrders().front(), dishes.GetObject())->OnClick();
                        // Lets the game take in the click before the script goes on.
                        driver.Step();
                    });

const Command COMPLETE("complete", "", "set-up: wins the open level, as the developers' button does, past any tutorial",
                       [](Driver& driver, Arguments&) {
                           // A tutorial already on the screen is played through before the win is
                           // asked for.
                           Bot(driver).FollowTutorials();
                           OpenGame().OnClickCompleteLevel();
                           // The win takes time to play out, and further tutorials can appear
                           // meanwhile, so each check first clears them and then asks whether the
                           // level has ended. Without that, a waiting tutorial could hold up the
                           // end.
                           const auto hasEnded = [&driver] {
                               Bot(driver).FollowTutorials();
                               return OpenGame().IsEndGame();
                           };
                           driver.WaitUntil(hasEnded, "the end of the level");
                       });

const Command SEATED("expect seated", "N", "how many customers are waiting for dishes",
                     [](Driver&, Arguments& arguments) {
                         OpenGame();
                         // Counts only customers who are waiting, so those who are active but not
                         // waiting are left out.
                         const auto seated =
                             std::ranges::count_if(CustomerFactory::Instance().ActiveCustomers(),
                                                   [](const auto& customer) { return customer->IsWaiting(); });
                         Require(seated == arguments.Int(), "{} are", seated);
                     });

const Command PATIENCE("expect patience", "LOW HIGH", "the seconds that the least patient customer has left",
                       [](Driver&, Arguments& arguments) {
                           OpenGame();
                           const auto* customer = CustomerFactory::Instance().GetCustomerHasShortestWaitime();
                           // Needed before reading the time, because with no customers there is
                           // nobody to point to.
                           Require(customer, "nobody is waiting");
                           // Read in this order because declarators run from left to right, so the
                           // lower bound comes first in the script.
                           const double low = arguments.Number(), high = arguments.Number();
                           const float left = customer->RemainTime();
                           // Both bounds are included: "expect patience 10 12" accepts 10 and 12
                           // themselves.
                           Require(left >= low && left <= high, "it is {:.2f}", left);
                       });

// Only a scale of exactly 0 counts, so a game that is merely slowed down still runs.
const Command FROZEN("expect frozen", "", "game time stands still",
                     [](Driver&, Arguments&) { Require(engine::Time().scale == 0, "it runs"); });

}  // namespace
}  // namespace playtest
