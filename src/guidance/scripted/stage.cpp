/*
 * Turns the ingredient names of a scene's dishes into placed customers and ready steps for
 * tutorial scripts. The `Stage` methods look up kitchen parts by name while the script is written,
 * so a missing part throws then and not in the middle of a lesson. Steps with a kitchen action go
 * through `TapOn`, which stores that action for the later tap. `Saying`, `Showing` and `AndThen`
 * take a step by value and hand it back changed, so calls can be nested. Guests share one seat
 * counter, so the order of `Seat` and `Expect` calls decides who sits where.
 */
#include "guidance/scripted/stage.h"

#include "core/data/data_controller.h"
#include "kitchen/holders.h"
#include "kitchen/plates.h"
#include "level/customers/customer_controller.h"
#include "level/customers/customer_factory.h"
#include "level/customers/seat_controller.h"

namespace guidance {

using namespace engine::literals;
using engine::Ref;
using kitchen::Machine;

namespace {

// In seconds; stands in for both the cooking time and the margin in `Cooking`.
constexpr double INSTANT_COOK_WAIT = 0.2;
/// A seated customer's lower left corner, the top of the tallest order, and the bubble's right edge from its dishes.
constexpr engine::Vec2 SEATED_CORNER{-120, 15};
constexpr float ORDER_TOP = 420, BUBBLE_REACH = 124;

// The box is worked out when the locator is called, so it follows the seat's current transform.
// Its right edge depends on the top slot: at a local x of 100 the box runs from -120 to 224.
Locator LocateSeat(Ref<level::SeatController> seat) {
    return [seat] {
        const engine::Object& place = seat->GetObject();
        const float right = place.ToLocal(seat->TopSlotPosition()).x + BUBBLE_REACH;
        return place.WorldTransform().Bounds({SEATED_CORNER, {right, ORDER_TOP}});
    };
}

double CookingTime(const Machine& station) {
    return core::Data().GetMachineWorkTime(station.MachineId(), false);
}

/// A step whose tap calls one operation of the part that it points at.
template <class Part, class Operation>
Step TapOn(Delay after, engine::Caption says, Part& part, Operation operation) {
    // The action keeps a `Ref` and a member pointer and touches the part only when tapped.
    return {std::move(after), {std::move(says), Locate(part.GetObject())}, [target = Ref(part), operation] {
                std::invoke(operation, *target);
            }};
}

}  // namespace

// An empty dish counts as missing, which lets callers read `front()` of what they get.
const Dish& Stage::DishAt(std::size_t index) const {
    if (index >= dishes.size() || dishes[index].empty()) throw std::runtime_error("its tutorial needs more dishes");
    return dishes[index];
}

// Needs a dish with a base, since the message quotes `front()`. Ingredients after the second are
// ignored.
const std::string& Stage::ToppingOf(const Dish& dish) const {
    if (dish.size() < 2) throw std::runtime_error("its tutorial needs something on \"" + dish.front() + "\"");
    return dish[1];
}

// A dish's id is the sum of its ingredients' ids, whatever their order: 10 and 3 give 13. An id of
// 0 means that the kitchen does not know the name.
int Stage::IdOf(const Dish& dish) const {
    int sum = 0;
    for (const std::string& ingredient : dish) {
        const int id = kitchen.Record().IngredientId(ingredient);
        if (id == 0) throw std::runtime_error("the kitchen has no \"" + ingredient + "\"");
        sum += id;
    }
    return sum;
}

std::string Stage::NameOf(const std::string& ingredient) const {
    return engine::Tr(fmt::format("ingredient_name_{}", IdOf({ingredient})));
}

// Needs at least one ingredient, and names no more than the first two.
std::string Stage::NameOf(const Dish& dish) const {
    return dish.size() == 1 ? NameOf(dish[0]) : "tut_dish_with"_tr.With(NameOf(dish[0]), NameOf(dish[1])).Resolve();
}

// An ingredient without a line of its own is taken as the station's name. Index 0 is the first
// station.
Machine& Stage::Station(const std::string& ingredient) const {
    const kitchen::LineRecord* line = kitchen.Record().FindLine(ingredient);
    return Part<Machine>(kitchen::StationName(line ? line->name : ingredient, 0));
}

std::string Stage::StationName(const std::string& ingredient) const {
    return engine::Tr(fmt::format("machine_name_{}", Station(ingredient).MachineId()));
}

// The ids are gathered before the counter moves, so an unknown ingredient throws without using up
// a seat. The first guest gets seat 0, the next seat 1.
Guest Stage::Expect(const std::vector<Dish>& order, float patience) {
    std::vector<int> foods;
    for (const Dish& dish : order) foods.push_back(IdOf(dish));
    const int seat = guests++;
    return {level::CustomerFactory::Instance().PlaceTutorialCustomer(seat, std::move(foods), patience),
            LocateSeat(engine::FindAll<level::SeatController>().at(seat))};
}

Guest Stage::Seat(const std::vector<Dish>& order, float patience) {
    const Guest guest = Expect(order, patience);
    CallIn(guest)();
    return guest;
}

engine::Action Stage::CallIn(const Guest& guest) {
    return [customer = guest.customer] { engine::SetActive(customer, true); };
}

// The cooking time is read when the wait begins, not when the script is written.
Delay Stage::FullCooking(const std::string& ingredient, double margin) const {
    const Ref station = Station(ingredient);
    return {[=] { return CookingTime(*station) + margin; }, station};
}

// The booster, too, is checked when the wait begins. With a cooking time of 5, a margin of 0.5 and
// a settling of 1, the wait is 6.5 seconds, or 1.2 with the booster.
Delay Stage::Cooking(const std::string& ingredient, double margin, double settling) const {
    const Ref station = Station(ingredient);
    const auto seconds = [=] {
        const bool isInstant = kitchen::IsActive(kitchen::Booster::InstantCook);
        return (isInstant ? INSTANT_COOK_WAIT : CookingTime(*station) + margin) + settling;
    };
    return {seconds, station};
}

Step Stage::Order(Delay after, const Guest& guest, const Dish& dish) const {
    return {std::move(after), {.says = "tut_order"_tr.With(NameOf(dish)), .lit = {guest.place}}};
}

Step Stage::Feed(Delay after, const std::string& ingredient) const {
    return TapOn(std::move(after), "tut_feed"_tr.With(NameOf(ingredient), StationName(ingredient)),
                 Part<kitchen::IngredientTray>(kitchen::HolderName(ingredient)),
                 &kitchen::IngredientTray::AddIngredient);
}

Step Stage::StartStation(Delay after, const std::string& ingredient) const {
    return TapOn(std::move(after), "tut_start"_tr.With(NameOf(ingredient), StationName(ingredient)),
                 Station(ingredient), &Machine::FillIngredent);
}

// The text behind `textKey` is filled with the ingredient's name.
Step Stage::Collect(Delay after, const std::string& ingredient, const char* textKey) const {
    return TapOn(std::move(after), engine::Caption::Key(textKey).With(NameOf(ingredient)), Station(ingredient),
                 &Machine::ServeFood);
}

Step Stage::AddTopping(Delay after, const std::string& topping) const {
    return TapOn(std::move(after), "tut_topping"_tr.With(NameOf(topping)),
                 Part<kitchen::IngredientTray>(kitchen::HolderName(topping)), &kitchen::IngredientTray::AddIngredient);
}

// The plate is found by the dish's base, so a plain dish and the same with a topping use the same
// plates.
Step Stage::Serve(Delay after, const Guest& guest, const Dish& dish, int plate) const {
    Step step =
        TapOn(std::move(after), "tut_serve"_tr.With(NameOf(dish.front())),
              Part<kitchen::FoodPlate>(kitchen::PlateName(dish.front(), plate)), &kitchen::FoodPlate::ServeFood);
    return Showing(guest, std::move(step));
}

Step Saying(engine::Caption says, Step step) {
    step.prompt.says = std::move(says);
    return step;
}

Step Showing(const Guest& guest, Step step) {
    step.prompt.lit = {guest.place};
    return step;
}

// The step's own action runs before `more`. It may be empty, as in the steps from `Order`, hence
// the check; `more` must not be.
Step AndThen(Step step, engine::Action more) {
    step.onTap = [first = std::move(step.onTap), more = std::move(more)] {
        if (first) first();
        more();
    };
    return step;
}

}  // namespace guidance
