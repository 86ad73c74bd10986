/*
 * Ties the kitchen records to the keys of the JSON file and holds the naming rules that the reader
 * and loader share. Each Describe pairs keys with members. The look-ups search the record's lists
 * by name, and the free functions form the names under which objects are created and later found.
 */
#include "kitchen/loading/kitchen_record.h"

#include "engine/assets.h"
#include "engine/json.h"
#include "engine/log.h"
#include "kitchen/views/fittings_view.h"

namespace kitchen {

using engine::json::Fields;

void HolderRecord::Describe(Fields& field) {
    field("at", at)("size", size);
}

void PlatesRecord::Describe(Fields& field) {
    // The key "class" fills the member `type`, here as in lines and toppings.
    field("id", id)("class", type)("layout", layout)("at", at)("size", size)("foodAt", foodAt);
}

void SecondDishRecord::Describe(Fields& field) {
    field("name", name)("foodId", foodId)("holder", holder);
}

void LineRecord::Describe(Fields& field) {
    field("name", name)("class", type)("id", id)("foodId", foodId)("at", at)("size", size);
    field("style", style)("color", color)("rig", rig)("foodAt", foodAt)("clockAt", clockAt);
    field("holder", holder)("plates", plates)("second", second)("onto", onto);
    field("layout", layout)("groupTap", groupTap)("isToss", isToss)("extras", extras);
    field("scaleWorkDuration", scaleWorkDuration)("checkSkin", checkSkin);
}

void ToppingRecord::Describe(Fields& field) {
    // Puts "at" and "size" directly among the topping's own keys, whereas a line nests them under
    // "holder".
    HolderRecord::Describe(field);
    field("name", name)("class", type)("id", id)("onto", onto)("after", after);
}

// `file` has no key; ParseKitchen sets it.
void KitchenRecord::Describe(Fields& field) {
    field("art", art)("music", music)("isEvent", isEvent)("bin", bin);
    field("lines", lines)("toppings", toppings)("dishes", dishes);
}

// A match may be on the second dish, so a caller that needs the right food must compare the name
// again, as IngredientId does. The pointer leads into `lines` and is invalid once that list
// changes.
const LineRecord* KitchenRecord::FindLine(std::string_view name) const {
    const auto found = std::ranges::find_if(
        lines, [name](const auto& line) { return line.name == name || (line.second && line.second->name == name); });
    return found == lines.end() ? nullptr : &*found;
}

const ToppingRecord* KitchenRecord::FindTopping(std::string_view name) const {
    const auto found = std::ranges::find(toppings, name, &ToppingRecord::name);
    return found == toppings.end() ? nullptr : &*found;
}

int KitchenRecord::IngredientId(std::string_view name) const {
    // If the line's own name differs, the match came from `second`, which is therefore present.
    if (const LineRecord* line = FindLine(name)) return line->name == name ? line->foodId : line->second->foodId;
    const ToppingRecord* topping = FindTopping(name);
    // Zero can serve as "not found" because the reader accepts only ids above 0.
    return topping ? topping->id : 0;
}

std::string KitchenRecord::Picture(std::string_view name, std::string_view part) const {
    return fmt::format("{}/{}{}{}", art, name, part.empty() ? "" : "_", part);
}

std::string KitchenRecord::OptionalPicture(std::string_view name, std::string_view part) const {
    std::string picture = Picture(name, part);
    // Only the picture for level 1 is looked for, yet the name is returned without a level, so the
    // caller still has to add one.
    return HasPicture(AtLevel(picture, 1)) ? picture : "";
}

void KitchenRecord::Report(std::string_view object, std::string_view problem) const {
    engine::log::Error("{}: {}: {}", file, object, problem);
}

bool HasPicture(const std::string& picture) {
    return engine::GetAssets().Exists("art/" + picture + ".svg");
}

// StationName("toast", 0) gives "toast_1". Use these functions both to create and to find an
// object, so that the two names cannot drift apart.
std::string StationName(std::string_view line, int index) {
    return fmt::format("{}_{}", line, index + 1);
}

// PlateName("toast", 2) gives "toast_plate_3".
std::string PlateName(std::string_view line, int index) {
    return fmt::format("{}_plate_{}", line, index + 1);
}

// Takes the ingredient's name, not the line's, so the second dish of a line gets a holder name of
// its own.
std::string HolderName(std::string_view ingredient) {
    return fmt::format("{}_holder", ingredient);
}

std::string GroupName(std::string_view line) {
    return fmt::format("{}_group", line);
}

}  // namespace kitchen
