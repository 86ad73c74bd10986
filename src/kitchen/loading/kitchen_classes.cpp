/*
 * Maps the class names that a kitchen file may hold to functions that construct those classes,
 * with one fixed table for each kind of part. A look-up compares names and returns a pointer to
 * the matching row, or null, and the caller then runs the row's `create` on an engine object.
 * Station rows also carry the family, rig and default class names that the reader copies into a
 * line where the file leaves them out. The tables are constants with static storage, so a returned
 * row stays valid for the whole run.
 */
#include "kitchen/loading/kitchen_classes.h"

#include "kitchen/stations/add_on_stations.h"
#include "kitchen/stations/apple_pie.h"
#include "kitchen/stations/batch_stations.h"
#include "kitchen/stations/dish_ovens.h"
#include "kitchen/stations/dispensers.h"
#include "kitchen/stations/drink_stations.h"
#include "kitchen/stations/pizza_assembly.h"
#include "kitchen/stations/pourers.h"
#include "kitchen/stations/single_dish_stations.h"

namespace kitchen {

namespace {

// Returns the new T as its Base, so that all classes of one kind share a function type and fit the
// same `create` pointer. A row writes only `Create<Class>`; Base and Setup are deduced from the
// type of the pointer that it initialises.
template <class T, class Base, class... Setup>
Base& Create(engine::Object& object, Setup... setup) {
    return object.Add<T>(std::move(setup)...);
}

// ApplePieMachineLevel takes four separate arguments instead of a StationGroup, so `Create` cannot
// make it. The group must hold at least one machine, because the first one supplies the id.
engine::Component& CreateApplePieLevel(engine::Object& object, StationGroup group) {
    return object.Add<ApplePieMachineLevel>(group.machines.front()->MachineId(), group.MachineObjects(), group.bodies,
                                            group.locks);
}

// The first two fields of a row: a class's name, and the function that makes one.
#define NAMED(Class) #Class, Create < Class>

using enum Family;
// These strings are keys into the tables below and must match the class names there letter for
// letter.
constexpr std::string_view MULTI = class_name::MULTI_MACHINE;
constexpr std::string_view PLATE = "ServePlateController";
constexpr std::string_view PLATE_LEVEL = "PlateLevelController";

// After the name and function, a row gives family, rig, layout, plate, plate layout and holder.
// Left-out trailing fields take the defaults in StationClass: GreenTeaMachine stops after "batch"
// and so gets ServePlateController and IngredientHolder. An explicit {} means empty instead, as
// for the plate of HauChickenMachineController. Add-on rows keep the default plate name, but it
// goes unused because NeedsPlates() is false for them.
constexpr StationClass STATIONS[]{
    {NAMED(BreadMachine), Cooker, "pan", MULTI, PLATE, PLATE_LEVEL},
    {NAMED(SashimiMachineController), Cooker, "board", MULTI, PLATE, PLATE_LEVEL},
    {NAMED(CakeMachine), Cooker, "pan", MULTI, PLATE, PLATE_LEVEL},
    {NAMED(WaffleMachine), Cooker, "pan", MULTI, PLATE, PLATE_LEVEL},
    {NAMED(LobsterMachine), Cooker, "pan", MULTI, PLATE, PLATE_LEVEL},
    {NAMED(WhippedCreamMachine), Cooker, "pan", MULTI, PLATE, PLATE_LEVEL},
    {NAMED(CroissantMachine), Cooker, "pan", class_name::CROISSANT_LAYOUT, PLATE, PLATE_LEVEL},
    {NAMED(StewchickenMachine), Cooker, "pot", MULTI, PLATE, PLATE_LEVEL},
    {NAMED(ApplePieMachineController), Cooker, "pan", "ApplePieMachineLevel", PLATE, PLATE_LEVEL},
    {NAMED(CrabMachineLevelController), Cooker, "pan", "CrabMachineLevel", "KingCrabPlateController", PLATE_LEVEL,
     "IngredientKingCrabController"},

    {NAMED(GrillPorkMachine), AddOn, "pan", MULTI},
    {NAMED(SausageMachine), AddOn, "pan", MULTI},
    {NAMED(SausageMachineLevel), AddOn, "pan", MULTI},
    {NAMED(ServePlatePizzaController), AddOn, "pan", MULTI},

    {NAMED(BunMachine), Family::Dispenser, {}, {}, PLATE, PLATE_LEVEL},
    {NAMED(BunMachine16), Family::Dispenser, {}, {}, PLATE, PLATE_LEVEL},

    {NAMED(PizzaMachineController), PizzaOven, "oven", {}, class_name::PIZZA_PLATE, "PizzaController"},
    {NAMED(HauChickenMachineController),
     TwinCooker,
     "twin",
     "MultiMachineChickenController",
     {},
     {},
     "IngredientHauChicken"},
    {NAMED(PizzaMachine), EventOven, "pan", MULTI},

    {NAMED(GreenTeaMachine), Batch, "batch"},
    {NAMED(JuiceMachineController), Batch, "batch", {}, "JuicePlateController"},
    {NAMED(SodaMachineController), Batch, "spout", {}, "SodaPlateController", "SodePlateLevel"},
    {NAMED(PizzaCocktailMachineController), Batch, "batch", {}, PLATE, "PizzaCocktailController"},
    {NAMED(KachangMachine), Batch, "batch"},
    {NAMED(SoupMachine), Batch, "batch"},
    {NAMED(OvenMachineController), Batch, "batch", {}, "OrangePlate"},
    {NAMED(CurryMachine), Batch, "batch"},
    {NAMED(FrenchFriedMachine), Batch, "batch"},
    {NAMED(IceCreamMachine), Batch, "batch"},

    {NAMED(CheeseMachineController), FedBatch, "batch", {}, PLATE, "CheesePlateController"},
    {NAMED(TakoyakiMachineController), FedBatch, "batch", MULTI, PLATE, PLATE_LEVEL},
    {NAMED(MisoMachineController), FedBatch, "batch", "MultiMisoMachine"},
    {NAMED(YakitoriMachineController), FedBatch, "batch", MULTI, class_name::YAKITORI_PLATE},

    {NAMED(KouchaMachineController), Family::Pourer, "spout"},
    {NAMED(CocktailMachineController), Family::Pourer, "spout", {}, "CocktailPlateController"},

    {NAMED(WaterMachine), Water, "glass", "MultiWaterMachine"},
    {NAMED(WineMachine), Wine, "spout"},
};

// Each plate class that a station row uses by default has to be listed here, or CheckPlates
// refuses the lines that rely on that default.
constexpr PlateClass PLATES[]{
    {NAMED(ServePlateController)},    {NAMED(OrangePlate)},          {NAMED(YakitoriServePlateController)},
    {NAMED(CocktailPlateController)}, {NAMED(JuicePlateController)}, {NAMED(SodaPlateController)},
    {NAMED(KingCrabPlateController)}, {NAMED(PizzaPlateController)},
};

// A file cannot choose among these: its holder has only a place and a size, and the class comes
// from the station's row.
constexpr TrayClass HOLDERS[]{
    {NAMED(IngredientHolder)}, {NAMED(IngredientKingCrabController)}, {NAMED(IngredientHauChicken)}};

// These have the same setup as the holders but a table of their own, so a holder's class is not
// accepted for a topping. AsparagusIngredientPlate must be named in the file, since the reader's
// default is one of the other two.
constexpr TrayClass TOPPINGS[]{
    {NAMED(ToppingIngredient)}, {NAMED(ToppingIngredientPizza)}, {NAMED(AsparagusIngredientPlate)}};

// CrepeMachineSpriteController is no station's default; a file can select it where IsPlainLayout
// allows a swap. The apple pie row is written out because its function is not a `Create`.
constexpr GroupLayoutClass GROUP_LAYOUTS[]{
    {NAMED(MultiMachineController)},
    {NAMED(MultiMisoMachine)},
    {NAMED(MultiWaterMachine)},
    {NAMED(MultiMachineChickenController)},
    {NAMED(CrabMachineLevel)},
    {NAMED(CroissantMachineSpriteController)},
    {NAMED(CrepeMachineSpriteController)},
    {"ApplePieMachineLevel", CreateApplePieLevel},
};

// PizzaPlateLevelController is no station's default, so it is used only when a file names it.
constexpr PlateLayoutClass PLATE_LAYOUTS[]{
    {NAMED(PlateLevelController)},    {NAMED(SodePlateLevel)},  {NAMED(CheesePlateController)},
    {NAMED(PizzaCocktailController)}, {NAMED(PizzaController)}, {NAMED(PizzaPlateLevelController)},
};

// Made from the object alone, with no setup. A line asks for them in `extras`, which also accepts
// GRILL_COVERS, ALIGN_PLATES and PLATE_BOARD, names that are not in this table.
constexpr MarkerClass MARKERS[]{
    {NAMED(CheeseIngredientHolder)},
    {NAMED(OrangeJuiceMachine)},
    {NAMED(DelayCookingController)},
    {NAMED(PizzaMultiMachineController)},
};

#undef NAMED

// The match is exact and case-sensitive, and the first row wins if a name occurs twice.
template <class Class, std::size_t N>
const Class* FindIn(const Class (&table)[N], std::string_view name) {
    const Class* found = std::ranges::find(table, name, &Class::name);
    return found == std::end(table) ? nullptr : found;
}

}  // namespace

// PizzaOven and FedBatch are listed because they have plates and are not Cookers, so ShowsStages()
// is false for them although they take food from a holder.
bool StationClass::NeedsHolder() const {
    return ShowsStages() || family == Family::PizzaOven || family == Family::FedBatch;
}

// Lists the exceptions, so a newly added family needs plates until it is named here. FillDefaults
// drops the plates of the exempt families, and CheckLine demands them from the rest.
bool StationClass::NeedsPlates() const {
    return family != Family::AddOn && family != Family::TwinCooker && family != Family::EventOven;
}

// True for Cooker, AddOn, TwinCooker and EventOven. Because it builds on NeedsPlates(), exempting
// another family from plates also makes it show stages and need a holder.
bool StationClass::ShowsStages() const {
    return family == Family::Cooker || !NeedsPlates();
}

std::span<const StationClass> StationClasses() {
    return STATIONS;
}

// The reader removes lines whose class is not found here, which is why later code dereferences the
// result for a line of a parsed record without a check.
const StationClass* FindStationClass(std::string_view name) {
    return FindIn(STATIONS, name);
}

const PlateClass* FindPlateClass(std::string_view name) {
    return FindIn(PLATES, name);
}

const TrayClass* FindHolderClass(std::string_view name) {
    return FindIn(HOLDERS, name);
}

const TrayClass* FindToppingClass(std::string_view name) {
    return FindIn(TOPPINGS, name);
}

const GroupLayoutClass* FindGroupLayoutClass(std::string_view name) {
    return FindIn(GROUP_LAYOUTS, name);
}

const PlateLayoutClass* FindPlateLayoutClass(std::string_view name) {
    return FindIn(PLATE_LAYOUTS, name);
}

const MarkerClass* FindMarkerClass(std::string_view name) {
    return FindIn(MARKERS, name);
}

}  // namespace kitchen
