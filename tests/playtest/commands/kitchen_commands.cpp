/*
 * Opens a kitchen in a chosen state, lets the bot play it, and checks its stations and dishes. The
 * checks share one lookup, which finds a part of the open kitchen by name and type, and they
 * translate the game's state into the words a script uses. They read the kitchen afresh each time
 * and keep nothing between commands.
 */
#include "core/data/data_controller.h"
#include "kitchen/loading/kitchen_loader.h"
#include "kitchen/machine.h"
#include "kitchen/machine_clock_controller.h"
#include "level/dishes/food.h"
#include "playtest/bot/bot.h"
#include "playtest/progress.h"
#include "playtest/script.h"

namespace playtest {
namespace {

// The reference belongs to the open kitchen and is good only while that kitchen is, so use it at
// once and do not store it.
template <class Part>
Part& KitchenPart(const std::string& name) {
    const auto* kitchen = engine::Find<kitchen::Kitchen>();
    Require(kitchen, "no kitchen is open");
    Part* part = kitchen->Find<Part>(name);
    // A wrong name is an error in the script, whereas a kitchen that is not open is a failed
    // requirement. The type counts too: a plate's name is not found when a Machine is asked for.
    if (!part) throw ScriptError(fmt::format("the kitchen has no such part as \"{}\"", name));
    return *part;
}

const Command AUTOPLAY("autoplay", "[SECONDS]", "the bot plays the open level to its end, or for that long",
                       [](Driver& driver, Arguments& arguments) {
                           // A number limits the play to that many seconds; without one the bot
                           // goes on to the end of the level.
                           if (!arguments.AtEnd()) return Bot(driver).PlayFor(arguments.Number());
                           Bot(driver).PlayLevel();
                       });

const Command KITCHEN("kitchen", "C_L [UPGRADE]",
                      "set-up: opens that level's kitchen at once, with everything in it at that upgrade level",
                      [](Driver& driver, Arguments& arguments) {
                          EnsureLoaded();
                          const auto [chapter, level] = arguments.Level();
                          // The store is chosen by chapter, and both the restaurant and the save
                          // below come from it, so the upgrades land in the save that goes with
                          // this kitchen.
                          core::RestaurantStore& store = core::RestaurantStore::Of(chapter);
                          const core::RestaurantData* restaurant = store.GetRestaurantById(chapter);
                          if (!restaurant) throw ScriptError("there is no such restaurant");
                          // Without an upgrade the saved levels stay as they are. With one, every
                          // machine and ingredient of the restaurant gets it, not just those this
                          // level uses.
                          if (!arguments.AtEnd()) {
                              const int upgrade = arguments.Int();
                              core::GameData& save = store.GetGameData();
                              for (const auto& each : restaurant->machines) save.SetMachineState(each.id, upgrade);
                              for (const auto& each : restaurant->ingredients)
                                  save.SetIngredientState(each.id, upgrade);
                          }
                          // Comes after the upgrades, so that the kitchen is built from the new
                          // states.
                          OpenKitchen(driver, {chapter, level});
                      });

const Command STATION("expect station", "NAME STATE", "it is standby, working, completed or burned",
                      [](Driver&, Arguments& arguments) {
                          // Indexed by the number of the machine's state, so the words must keep
                          // the order of that enum.
                          constexpr std::array STATES{"standby", "working", "completed", "burned"};
                          // The station is the first word and is used up here, which leaves the
                          // expected state for the next line.
                          const auto state = STATES[int(KitchenPart<kitchen::Machine>(arguments.Word()).State())];
                          Require(arguments.Word() == state, "it is {}", state);
                      });

const Command TIMER("expect timer", "NAME FACE", "a station's clock shows none, cooking, warning or danger",
                    [](Driver&, Arguments& arguments) {
                        constexpr std::array FACES{"none", "cooking", "warning", "danger"};
                        const auto* clock = KitchenPart<kitchen::Machine>(arguments.Word()).ActiveClock();
                        // The clock's number is shifted by one to make room for "none": no clock
                        // gives 0, clock 0 gives "cooking" and clock 2 gives "danger". A clock
                        // that reports -1 also reads as "none".
                        const auto face = FACES[clock ? clock->CurrentActiveClock() + 1 : 0];
                        Require(arguments.Word() == face, "it shows {}", face);
                    });

const Command DISH("expect dish", "NAME ID", "the dish on a plate or in an oven; 0 for none",
                   [](Driver&, Arguments& arguments) {
                       // Asks for the base Component, so any named part will do, be it a plate or
                       // an oven.
                       const auto& holder = KitchenPart<engine::Component>(arguments.Word()).GetObject();
                       int id = 0;
                       for (const level::Food* food : holder.GetAllInChildren<level::Food>()) {
                           // Dishes that are switched off may hang there as well, and they do not
                           // count. If several are active, the last one found wins.
                           if (food->GetObject().IsActiveSelf()) id = food->FoodId();
                       }
                       Require(arguments.Int() == id, "it is {}", id);
                   });

}  // namespace
}  // namespace playtest
