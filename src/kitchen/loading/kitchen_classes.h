#pragma once

#include <span>
#include <string_view>

#include "kitchen/holders.h"
#include "kitchen/layouts.h"

// Every class that a kitchen file can name.
namespace kitchen {

/// Stations of one family are wired to their holders and plates, and played, in the same way.
enum class Family {
    Cooker,      ///< holder, station, plate
    AddOn,       ///< holder, station, another line's plate
    Dispenser,   ///< station, plate
    PizzaOven,   ///< plate, station, customer
    TwinCooker,  ///< either of two holders, station, customer
    EventOven,   ///< holder, station, customer
    Batch,       ///< station, every plate
    FedBatch,    ///< holder, station, every plate
    Pourer,      ///< station, one plate after another
    Water,       ///< group, customer
    Wine,        ///< station, customer
};

struct StationClass {
    std::string_view name;
    Machine& (*create)(engine::Object&, StationSetup);
    Family family;
    std::string_view rig;  ///< below rigs/stations/
    std::string_view layout = {};
    std::string_view plate = "ServePlateController";
    std::string_view plateLayout = {};
    std::string_view holder = "IngredientHolder";

    bool NeedsHolder() const;
    bool NeedsPlates() const;
    /// Whether its food lies in it raw, done and burned.
    bool ShowsStages() const;
};

/// A class that is made from one kind of setup.
template <class Base, class... Setup>
struct NamedClass {
    std::string_view name;
    Base& (*create)(engine::Object&, Setup...);
};

using PlateClass = NamedClass<DishPlate, PlateSetup>;
using TrayClass = NamedClass<IngredientTray, HolderSetup>;
using GroupLayoutClass = NamedClass<engine::Component, StationGroup>;
using PlateLayoutClass = NamedClass<engine::Component, int, Objects, bool>;
using MarkerClass = NamedClass<engine::Component>;

std::span<const StationClass> StationClasses();

// Each is null for a name that is not of its kind.
const StationClass* FindStationClass(std::string_view name);
const PlateClass* FindPlateClass(std::string_view name);
const TrayClass* FindHolderClass(std::string_view name);
const TrayClass* FindToppingClass(std::string_view name);
const GroupLayoutClass* FindGroupLayoutClass(std::string_view name);
const PlateLayoutClass* FindPlateLayoutClass(std::string_view name);
const MarkerClass* FindMarkerClass(std::string_view name);

/// The classes that the loader treats specially.
namespace class_name {
inline constexpr std::string_view MULTI_MACHINE = "MultiMachineController";
inline constexpr std::string_view CROISSANT_LAYOUT = "CroissantMachineSpriteController";
inline constexpr std::string_view CREPE_LAYOUT = "CrepeMachineSpriteController";
inline constexpr std::string_view APPLE_PIE = "ApplePieMachineController";
inline constexpr std::string_view SASHIMI = "SashimiMachineController";
inline constexpr std::string_view YAKITORI = "YakitoriMachineController";
inline constexpr std::string_view COCKTAIL = "CocktailMachineController";
inline constexpr std::string_view GROUP_TAP_ONLY = "ServePlatePizzaController";
inline constexpr std::string_view PIZZA_PLATE = "PizzaPlateController";
inline constexpr std::string_view YAKITORI_PLATE = "YakitoriServePlateController";
inline constexpr std::string_view TOPPING = "ToppingIngredient";
inline constexpr std::string_view PIZZA_TOPPING = "ToppingIngredientPizza";
inline constexpr std::string_view GRILL_COVERS = "GrillMachineController";
inline constexpr std::string_view ALIGN_PLATES = "AlignPlatePosition";
inline constexpr std::string_view PLATE_BOARD = "PlateSpriteController";
}  // namespace class_name

}  // namespace kitchen
