/*
 * Builds a lookup of a kitchen from its record and its scene objects, which are found by name.
 * Each line gets its stations, plates, holders and group tap areas. Add-ons and toppings then
 * become extras that list the plates they may go onto, in record order. The map keeps bare
 * pointers to records and scene objects and owns none of them.
 */
#include "playtest/bot/kitchen_map.h"

namespace playtest {

using namespace kitchen;

namespace {

// Stations and plates are numbered from 0 and the search stops at the first missing number. At
// least one station must exist, since the group areas are looked up among its siblings.
KitchenMap::Line MapLine(const Kitchen& kitchen, const LineRecord& record) {
    KitchenMap::Line line;
    line.record = &record;
    line.family = FindStationClass(record.type)->family;
    for (int i = 0; auto* station = kitchen.Find<Machine>(StationName(record.name, i)); ++i) {
        line.stations.push_back(station);
    }
    for (int i = 0; auto* plate = kitchen.Find<DishPlate>(PlateName(record.name, i)); ++i) line.plates.push_back(plate);
    line.holder = kitchen.Find<IngredientTray>(HolderName(record.name));
    if (record.second) line.secondHolder = kitchen.Find<IngredientTray>(HolderName(record.second->name));
    for (const engine::Object* part : line.stations.front()->GetObject().Parent()->Children()) {
        if (part->name == GroupName(record.name)) line.groupTapAreas.push_back(part);
    }
    return line;
}

}  // namespace

bool KitchenMap::Line::Makes(int baseId) const {
    return record->foodId == baseId || (record->second && record->second->foodId == baseId);
}

// A group area that is active stands in for every station of the line.
const engine::Object& KitchenMap::Line::TapFor(const Machine& station) const {
    const auto shown = std::ranges::find_if(groupTapAreas, &engine::Object::IsActive);
    return shown == groupTapAreas.end() ? station.GetObject() : **shown;
}

// All lines are in place before the first extra is added: extras point into that vector, and
// growing it afterwards would leave those pointers dangling.
KitchenMap::KitchenMap(const Kitchen& kitchen) : upgrades(kitchen.Record().isEvent) {
    const KitchenRecord& record = kitchen.Record();
    for (const LineRecord& line : record.lines) lines.push_back(MapLine(kitchen, line));

    const auto addExtra = [&](int id, const std::vector<std::string>& onto) -> Extra& {
        Extra& extra = extras.emplace_back(Extra{id, record.IngredientId(onto.front()), {}});
        for (const std::string& name : onto) {
            const Line& line = *std::ranges::find(lines, record.FindLine(name), &Line::record);
            extra.plates.insert(extra.plates.end(), line.plates.begin(), line.plates.end());
        }
        return extra;
    };
    for (const Line& line : lines) {
        if (line.family == Family::AddOn) addExtra(line.record->foodId, line.record->onto).line = &line;
    }
    for (const ToppingRecord& topping : record.toppings) {
        addExtra(topping.id, topping.onto).tray = kitchen.Find<IngredientTray>(HolderName(topping.name));
    }
}

// The id must belong to an add-on or topping of this kitchen; a line's base food is not among the
// extras.
const KitchenMap::Extra& KitchenMap::ExtraOf(int ingredientId) const {
    return *std::ranges::find(extras, ingredientId, &Extra::id);
}

}  // namespace playtest
