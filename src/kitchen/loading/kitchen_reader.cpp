/*
 * Parses a kitchen file, fills in defaults, and drops each line, topping or dish that fails a
 * check, logging the reason. Checks return a Problem, and the first fault found is the one
 * reported. Lines are checked on their own first, then for what they go onto, then toppings, then
 * dishes, so that toppings and dishes look names up in lists that are already filtered. The loader
 * relies on this and uses many look-ups without testing for null.
 */
#include "kitchen/loading/kitchen_reader.h"

#include <ranges>
#include <set>

#include "engine/assets.h"
#include "engine/json.h"
#include "engine/log.h"
#include "kitchen/loading/kitchen_classes.h"
#include "kitchen/stations/dish_ovens.h"
#include "kitchen/stations/pizza_assembly.h"
#include "kitchen/stations/pourers.h"
#include "kitchen/views/cooking_effects.h"

namespace kitchen {

namespace {

using namespace class_name;
using Names = std::vector<std::string>;

/// What is wrong with something; empty when nothing is.
using Problem = std::string;

// CheckDish spells this number out in its message, so change both together.
constexpr int MAX_INGREDIENTS = 4;
// Exclusive: the highest accepted id is 999,999.
constexpr int MAX_ID = 1'000'000;

Problem Unknown(std::string_view what, std::string_view name) {
    return fmt::format("unknown {} \"{}\"", what, name);
}

// Zero is the default of the id fields, so an id that was never given fails here too.
bool IsId(int id) {
    return id > 0 && id < MAX_ID;
}

/// The layouts that suit any plain row of stations.
bool IsPlainLayout(std::string_view name) {
    return name == MULTI_MACHINE || name == CROISSANT_LAYOUT || name == CREPE_LAYOUT;
}

// Must run before CheckLine, which judges the completed line.
void FillDefaults(LineRecord& line, const StationClass& station) {
    if (line.layout.empty()) line.layout = station.layout;
    if (line.type == GROUP_TAP_ONLY) line.groupTap = true;
    // Plates or a second dish that the family does not use are dropped silently, so that later
    // checks and name look-ups do not see them.
    if (!station.NeedsPlates()) line.plates.reset();
    if (station.family != Family::TwinCooker) line.second.reset();
    if (!line.plates) return;
    PlatesRecord& plates = *line.plates;
    // Either id can stand in for the other. A line with id 12 and plates with 0 both end up with
    // 12, and so does the reverse; if both are 0 they stay 0, and CheckLine refuses the line.
    if (plates.id == 0) plates.id = line.id;
    if (line.id == 0) line.id = plates.id;
    if (plates.type.empty()) plates.type = station.plate;
    if (plates.layout.empty()) plates.layout = station.plateLayout;
}

Problem CheckPlates(const PlatesRecord& plates, const StationClass& station) {
    if (!FindPlateClass(plates.type)) return Unknown("plate class", plates.type);
    if (!plates.layout.empty() && !FindPlateLayoutClass(plates.layout)) return Unknown("plate layout", plates.layout);
    // These two plate classes and their stations require each other. A BreadMachine with
    // PizzaPlateController fails (true against false), and so does a PizzaMachineController with
    // ServePlateController (false against true).
    for (const std::string_view special : {PIZZA_PLATE, YAKITORI_PLATE}) {
        if ((plates.type == special) != (station.plate == special)) return "its plates' class does not suit it";
    }
    const bool hasGlasses = station.family == Family::Water || station.family == Family::Wine;
    if (hasGlasses && plates.at.size() != MAX_UPGRADE_LEVEL) return "it needs three places for glasses";
    // With at most NO_CUP plates, the highest index is NO_CUP - 1, so no plate's index can equal
    // NO_CUP.
    if (plates.at.empty() || plates.at.size() > Pourer::NO_CUP) return "it needs one to nine plates";
    return {};
}

Problem CheckExtras(const LineRecord& line) {
    for (const std::string& extra : line.extras) {
        const bool needsPlates = extra == ALIGN_PLATES || extra == PLATE_BOARD;
        if (!needsPlates && extra != GRILL_COVERS && !FindMarkerClass(extra)) return Unknown("class", extra);
        // FillDefaults has already removed the plates of families without them, so these extras
        // are refused there even if the file listed plates.
        if (needsPlates && !line.plates) return extra + " needs plates";
    }
    return {};
}

Problem CheckLine(const LineRecord& line, const StationClass& station) {
    if (!IsId(line.id) || !IsId(line.foodId)) return "it needs an id and a foodId";
    if (line.at.empty()) return "it has no position";
    if (!CookingStyle::Find(line.style)) return Unknown("style", line.style);
    if (!engine::Color::Parse(line.color)) return Unknown("color", line.color);
    // A layout may differ from the station's own only when both are plain. BreadMachine may swap
    // MultiMachineController for CrepeMachineSpriteController, but MisoMachineController must keep
    // MultiMisoMachine, and a station without a layout accepts none.
    if (line.layout != station.layout && !(IsPlainLayout(line.layout) && IsPlainLayout(station.layout))) {
        return Unknown("layout for this class", line.layout);
    }
    if (line.groupTap && line.layout != MULTI_MACHINE) return "only a MultiMachineController takes a group tap";
    if (station.NeedsHolder() && !line.holder) return "it has no holder";
    if (station.NeedsPlates() && !line.plates) return "it has no plates";
    if (station.family == Family::PizzaOven && line.foodId != PizzaPlateController::PIZZA_BASE) {
        return "its foodId must be that of the pizza base";
    }
    // The order of the tests matters: `second` is known to be present before its foodId is read.
    if (station.family == Family::TwinCooker && (line.foodId != HauChickenMachineController::HAU || !line.second ||
                                                 line.second->foodId != HauChickenMachineController::CHICKEN)) {
        return "it must cook the hau dish and, second, the chicken dish";
    }
    if (Problem problem = CheckExtras(line); !problem.empty()) return problem;
    return line.plates ? CheckPlates(*line.plates, station) : Problem();
}

// Finding the line is not enough, since a station without plates of its own has nothing to put the
// food on.
Problem CheckOnto(const KitchenRecord& kitchen, const Names& onto) {
    if (onto.empty()) return "it goes onto nothing";
    for (const std::string& name : onto) {
        const LineRecord* line = kitchen.FindLine(name);
        if (!line || !line->plates) return Unknown("line with plates", name);
    }
    return {};
}

Problem CompleteTopping(const KitchenRecord& kitchen, ToppingRecord& topping) {
    if (!IsId(topping.id)) return "it needs an id";
    if (Problem problem = CheckOnto(kitchen, topping.onto); !problem.empty()) return problem;
    // CheckOnto has just made sure that the first line exists and has plates. That line alone
    // decides the default class, even when the topping goes onto several.
    const bool isForPizza = kitchen.FindLine(topping.onto.front())->plates->type == PIZZA_PLATE;
    if (topping.type.empty()) topping.type = isForPizza ? PIZZA_TOPPING : TOPPING;
    if (!FindToppingClass(topping.type)) return Unknown("class", topping.type);
    // Both lines and toppings count as ingredients here, and a topping may name one that stands
    // later in the list.
    for (const std::string& name : topping.after) {
        if (!kitchen.IngredientId(name)) return Unknown("ingredient", name);
    }
    return {};
}

Problem CheckDish(const KitchenRecord& kitchen, const Names& dish) {
    if (dish.empty() || dish.size() > MAX_INGREDIENTS) return "it needs one to four ingredients";
    const LineRecord* base = kitchen.FindLine(dish.front());
    // A base is a line that goes onto nothing, so neither an add-on nor a topping can start a
    // dish.
    if (!base || !base->onto.empty()) return Unknown("base", dish.front());
    for (const std::string& name : dish | std::views::drop(1)) {
        const LineRecord* addOn = kitchen.FindLine(name);
        const ToppingRecord* topping = kitchen.FindTopping(name);
        if (!addOn && !topping) return Unknown("ingredient", name);
        // Each further ingredient must list the base itself: in {toast, ham, jam}, both ham and
        // jam need "toast" in `onto`. A second base fails here, as its own `onto` is empty.
        if (!std::ranges::count(addOn ? addOn->onto : topping->onto, dish.front()))
            return name + " does not go onto it";
    }
    return {};
}

/// Reports and removes the items that `check` finds fault with. It sees the whole list until the end.
template <class Item, class NameOf, class Check>
void KeepSound(const KitchenRecord& kitchen, std::vector<Item>& items, NameOf nameOf, Check check) {
    std::vector<Item> sound;
    for (Item& item : items) {
        const Problem problem = check(item);
        if (problem.empty()) {
            // Copied, not moved: checks of later items may still look this one up by name in the
            // old list. Changes that the check made to the item are copied along.
            sound.push_back(item);
        } else {
            kitchen.Report(std::invoke(nameOf, item), problem);
        }
    }
    // Replaces the list, so pointers from earlier FindLine or FindTopping calls into it must not
    // be used afterwards.
    items = std::move(sound);
}

// A dish has no name of its own, so reports show its ingredients, as in "dish toast jam".
std::string DishName(const Names& dish) {
    std::string name = "dish";
    for (const std::string& ingredient : dish) name += " " + ingredient;
    return name;
}

void Complete(KitchenRecord& kitchen) {
    std::set<std::string> names;
    // Asking also claims the name. Lines, second dishes and toppings share one set, and a name
    // stays taken even if its owner is then refused.
    const auto isNew = [&names](const std::string& name) { return !name.empty() && names.insert(name).second; };
    const Problem taken = "its name is missing or taken";

    KeepSound(kitchen, kitchen.lines, &LineRecord::name, [&](LineRecord& line) {
        const StationClass* station = FindStationClass(line.type);
        if (!station) return Unknown("class", line.type);
        FillDefaults(line, *station);
        return isNew(line.name) && (!line.second || isNew(line.second->name)) ? CheckLine(line, *station) : taken;
    });
    // A separate pass, because a line may go onto one further down, whose defaults have to be
    // filled in before its plates can be judged. Unknown classes are gone by now, so the look-up
    // needs no test.
    KeepSound(kitchen, kitchen.lines, &LineRecord::name, [&](const LineRecord& line) {
        if (FindStationClass(line.type)->family == Family::AddOn) return CheckOnto(kitchen, line.onto);
        return Problem(line.onto.empty() ? "" : "only an add-on station goes onto other lines");
    });
    KeepSound(kitchen, kitchen.toppings, &ToppingRecord::name,
              [&](ToppingRecord& topping) { return isNew(topping.name) ? CompleteTopping(kitchen, topping) : taken; });
    KeepSound(kitchen, kitchen.dishes, DishName, [&](const Names& dish) { return CheckDish(kitchen, dish); });
}

}  // namespace

KitchenRecord ParseKitchen(std::string_view text, std::string file) {
    std::string error;
    std::optional<KitchenRecord> parsed = engine::json::Parse<KitchenRecord>(text, &error);
    KitchenRecord kitchen = parsed.value_or(KitchenRecord());
    // Set before the first report, which prints it.
    kitchen.file = std::move(file);
    // Work goes on with an empty record, so the caller gets a kitchen without lines, toppings or
    // dishes instead of an error.
    if (!parsed) kitchen.Report("the file cannot be read", error);
    Complete(kitchen);
    return kitchen;
}

KitchenRecord ReadKitchen(const std::string& sceneName) {
    const std::string file = "kitchens/" + sceneName + ".json";
    // A file that cannot be read is treated as empty text, and the record still carries its path.
    return ParseKitchen(engine::GetAssets().Read(file).value_or(""), file);
}

}  // namespace kitchen
