/*
 * Writes the lessons that introduce a station, mostly by picking one of a few shared recipes and
 * giving it delays. The recipes seat a customer for the first dish and return the steps from order
 * to serving; they differ in whether the food is collected, plated by the station or handed
 * straight to the customer. Longer lessons join two scripts, with the second customer called in by
 * the last tap of the first. Waits that depend on cooking are worked out when their step begins,
 * not while the script is written.
 */
#include "core/data/data_controller.h"
#include "engine/controls.h"
#include "guidance/scripted/scripts.h"
#include "kitchen/holders.h"
#include "kitchen/stations/dispensers.h"
#include "kitchen/stations/pizza_assembly.h"
#include "platform/analytics.h"

namespace guidance {

using namespace engine::literals;
using engine::Ref;

namespace {

Script operator+(Script first, const Script& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// Its last tap also does `more`.
Script Ending(Script script, engine::Action more) {
    // The script must hold at least one step, since back() on an empty one is undefined.
    script.back() = AndThen(script.back(), std::move(more));
    return script;
}

/// Turns the part's tap areas off or on; the tutorial's own steps still work it.
engine::Action TapAreas(engine::Ref<engine::Object> part, bool on) {
    return [part, on] {
        // The part is checked when the action runs, because it may have been destroyed since the
        // script was written.
        if (!part) return;
        for (auto* area : part->GetAllInChildren<engine::Selectable>()) area->SetEnabled(on);
    };
}

engine::Action LogFirstDish(const char* dishName) {
    return [dishName] { platform::GetAnalytics().LogEvent("tut_food_first_time", {{dishName, 1}}); };
}

/// Order, holder, station, the topping if the dish has one, plate.
Script CookAndPlate(Stage& stage, double startDelay, double servingDelay = 0.1) {
    const Dish& dish = stage.DishAt(0);
    const Guest guest = stage.Seat({dish});
    Script script{
        stage.Order(startDelay, guest, dish),
        stage.Feed(0.25, dish[0]),
        stage.Collect(stage.Cooking(dish[0], 0.1), dish[0]),
    };
    // A dish's first entry goes through the station and its second is the topping: a dish of one
    // entry gives four steps, a dish of two gives five.
    if (dish.size() > 1) script.push_back(stage.AddTopping(0.25, dish[1]));
    script.push_back(stage.Serve(servingDelay, guest, dish));
    return script;
}

/// Order, the step that starts the station, and the plate that the station fills by itself.
Script StartAndServe(Stage& stage, decltype(&Stage::Feed) start, double startDelay, double margin,
                     double settling = 0) {
    const Dish& dish = stage.DishAt(0);
    const Guest guest = stage.Seat({dish});
    return {
        stage.Order(1, guest, dish),
        (stage.*start)(startDelay, dish[0]),
        stage.Serve(stage.Cooking(dish[0], margin, settling), guest, dish),
    };
}

Script TapAndServe(Stage& stage) {
    return StartAndServe(stage, &Stage::StartStation, 0.1, 0.25);
}

/// Order, bun, holder, add-on station, plate.
Script BunAndAddOn(Stage& stage) {
    const Dish& dish = stage.DishAt(0);
    const std::string& addOn = stage.ToppingOf(dish);
    const Guest guest = stage.Seat({dish});
    return {
        stage.Order(1, guest, dish),    stage.Collect(0.25, dish[0], "tut_bun"),
        stage.Feed(0.25, addOn),        stage.Collect(stage.FullCooking(addOn, 0.1), addOn, "tut_add_on"),
        stage.Serve(0.25, guest, dish),
    };
}

/// After `first`, a second customer walks in and orders a dish whose station is started by a tap.
Script WithSecondOrder(Stage& stage, Script first, double walkingTime) {
    const Dish& dish = stage.DishAt(1);
    // The guest is only expected here and has to be called in later, unlike a seated one. The
    // walking time serves as the delay of the order step, so that the prompt waits for the
    // customer to arrive.
    const Guest guest = stage.Expect({dish});
    const Script second{
        stage.Order(walkingTime, guest, dish),
        Showing(guest, stage.StartStation(0.2, dish[0])),
        stage.Serve(stage.Cooking(dish[0], 0.3), guest, dish),
    };
    // Ending has to be applied before the scripts are joined. Applied to the joined script, it
    // would call the guest in on the last tap, after the steps that serve them.
    return Ending(std::move(first), Stage::CallIn(guest)) + second;
}

/// Order, holder, and a station that serves straight to the customer.
Script GrillAndServe(const Stage& stage, const Guest& guest, const Dish& dish, double orderDelay, double holderDelay,
                     double margin) {
    return {
        stage.Order(orderDelay, guest, dish),
        stage.Feed(holderDelay, dish[0]),
        Showing(guest, stage.Collect(stage.Cooking(dish[0], margin), dish[0], "tut_serve_from_station")),
    };
}

}  // namespace

Script MachineTutorialController::WriteScript(Stage& stage) const {
    return CookAndPlate(stage, 1);
}

Script MachineTutorialController16::WriteScript(Stage& stage) const {
    return CookAndPlate(stage, 1.5);
}

Script ApplePieTutController::WriteScript(Stage& stage) const {
    return CookAndPlate(stage, 1);
}

Script KingCrabTutController::WriteScript(Stage& stage) const {
    return CookAndPlate(stage, 1);
}

Script FoieGrasMachineTutorialController::WriteScript(Stage& stage) const {
    return CookAndPlate(stage, 1, 0.2);
}

Script YakitoriTutorialController::WriteScript(Stage& stage) const {
    return StartAndServe(stage, &Stage::Feed, 0.1, 0.25);
}

Script CheeseCakeTutController::WriteScript(Stage& stage) const {
    return StartAndServe(stage, &Stage::Feed, 0.25, 0.1, 0.3);
}

Script OrangeMachineTutorial::WriteScript(Stage& stage) const {
    return TapAndServe(stage);
}

Script IceCreamTutorialController::WriteScript(Stage& stage) const {
    return Ending(TapAndServe(stage), LogFirstDish("3112"));
}

Script PizzaMachineTutorialController::WriteScript(Stage& stage) const {
    const Dish& pizza = stage.DishAt(0);
    const Guest guest = stage.Seat({pizza});
    const Ref pizzaHolder = stage.Part<kitchen::IngredientsPizzaHolder>(kitchen::HolderName(pizza[0]));
    const Ref pizzaPlate = stage.Part<kitchen::PizzaPlateController>(kitchen::PlateName(pizza[0], 0));
    // The first tap adds the topping and also works the holder, the second sets the plate baking,
    // and only then does the cooking wait make sense. The pizza goes from the station to the
    // customer without a Serve step.
    return {
        stage.Order(1, guest, pizza),
        AndThen(stage.AddTopping(0.25, stage.ToppingOf(pizza)), [=] { pizzaHolder->PizzaHolderTut(); }),
        {.after = 0.25,
         .prompt = {"tut_pizza_bake"_tr, Locate(pizzaPlate->GetObject())},
         .onTap = [=] { pizzaPlate->PizzaTut(); }},
        Showing(guest, stage.Collect(stage.Cooking(pizza[0], 0.1, 0.1), pizza[0], "tut_serve_from_station")),
    };
}

Script BurgerTutorialController::WriteScript(Stage& stage) const {
    return Ending(BunAndAddOn(stage), LogFirstDish("2106"));
}

Script AsparagusMachineTutorialController::WriteScript(Stage& stage) const {
    const Dish &side = stage.DishAt(0), &main = stage.DishAt(1);
    const Guest guest = stage.Seat({side, main});
    const Ref asparagusMachine = stage.Station(side[0]);
    // Shared, because the step that starts the machine writes the time and the later wait reads
    // it, both long after this function has returned. A plain local copied into the lambdas would
    // give each its own value.
    const auto startTime = std::make_shared<double>();
    const auto untilSideIsDone = [=] {
        // The side cooks while the main dish is being made, so only the rest of its time is waited
        // for. Started at 10 with a work time of 8, it is done at 18; if the serving step begins
        // at 15, the wait is 0.1 + 3 + 0.2 = 3.3 seconds. With instant cooking it is a flat 0.2.
        const double doneAt = *startTime + core::Data().GetMachineWorkTime(asparagusMachine->MachineId(), false);
        const bool isInstant = kitchen::IsActive(kitchen::Booster::InstantCook);
        return 0.1 + (isInstant ? 0.1 : std::abs(engine::Time().game - doneAt) + 0.2);
    };
    return {
        Saying("tut_order_two"_tr.With(stage.NameOf(side), stage.NameOf(main)), stage.Order(1, guest, main)),
        AndThen(stage.StartStation(0.1, side[0]), [=] { *startTime = engine::Time().game; }),
        stage.Feed(0.25, main[0]),
        stage.Collect(stage.Cooking(main[0], 0.5), main[0]),
        stage.AddTopping(0.25, stage.ToppingOf(main)),
        stage.Serve({untilSideIsDone, asparagusMachine}, guest, side),
        stage.Serve(0.1, guest, main),
    };
}

// Its holder reacts only to the tutorial from the holder's step on, and its second station until the end, so that the
// player cannot start either of them out of turn.
Script MachineTutorialRestaurant6::WriteScript(Stage& stage) const {
    Script script = WithSecondOrder(stage, MachineTutorialController::WriteScript(stage), 4);
    const Ref<engine::Object> holder =
        stage.Part<kitchen::IngredientTray>(kitchen::HolderName(stage.DishAt(0)[0])).GetObject();
    const Ref<engine::Object> mousse = stage.Station(stage.DishAt(1)[0]).GetObject();
    // The second pair of brackets runs the action now, while the script is being written. The
    // calls passed to AndThen below only hand the action over for a later tap.
    TapAreas(mousse, false)();
    // Index 1 is the feeding step of CookAndPlate, so this depends on the order of steps there.
    // The holder has to stay usable until that tap and is switched off with it.
    script[1] = AndThen(std::move(script[1]), TapAreas(holder, false));
    // The last step now belongs to the second order, so both parts come back only after the mousse
    // has been served.
    return Ending(std::move(script), [holder, mousse] {
        TapAreas(mousse, true)();
        TapAreas(holder, true)();
    });
}

Script MachineTutorialRestaurant10::WriteScript(Stage& stage) const {
    return WithSecondOrder(stage, BunAndAddOn(stage), 5);
}

Script BaseMachineTutController::WriteScript(Stage& stage) const {
    const Dish& chicken = stage.DishAt(0);
    // OnFinishTut receives the finished script and returns the one to play, which lets a lesson
    // built on this one add to it.
    return OnFinishTut(stage, GrillAndServe(stage, stage.Seat({chicken}), chicken, 1, 0.25, 0.1));
}

Script HauChickenTutController::OnFinishTut(Stage& stage, Script firstDish) const {
    const Dish& hau = stage.DishAt(1);
    const Guest guest = stage.Expect({hau});
    // The 5.5 seconds before the second order begin with the last tap of the first dish, which
    // calls the guest in, and so cover the walk to the counter.
    Script secondDish = GrillAndServe(stage, guest, hau, 5.5, 0.2, 0.3);
    return Ending(std::move(firstDish), Stage::CallIn(guest)) + secondDish;
}

}  // namespace guidance
