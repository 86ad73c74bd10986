/*
 * Reports each picture that a kitchen's records call for but that cannot be found, without
 * stopping at the first. CheckPictures goes through the scenery, the lines and the toppings; for
 * the last two, a PictureCheck chains one Part call for each kind of picture. What a line must
 * have depends on its station class, in step with what LineBuilder asks for.
 */
#include <fmt/core.h>

#include "kitchen/loading/kitchen_classes.h"
#include "kitchen/loading/kitchen_reader.h"

namespace kitchen {

namespace {

/// Checks the pictures of one line or topping.
class PictureCheck {
public:
    PictureCheck(const KitchenRecord& kitchen, const std::string& name) : kitchen(kitchen), name(name) {}

    /// A picture that is not `needed` may be left out, but not for some levels only.
    const PictureCheck& Part(std::string_view part, bool needed = true) const {
        // Once an optional picture is given, it goes through the same check of levels as a needed
        // one.
        if (!needed && kitchen.OptionalPicture(name, part).empty()) return *this;
        // An event kitchen is checked for level 1 only.
        for (int level = 1; level <= (kitchen.isEvent ? 1 : MAX_UPGRADE_LEVEL); ++level) {
            const std::string picture = AtLevel(kitchen.Picture(name, part), level);
            if (!HasPicture(picture)) kitchen.Report(name, fmt::format("missing picture \"{}\"", picture));
        }
        return *this;
    }

private:
    const KitchenRecord& kitchen;
    // Only a reference, so the name must outlive the check; each one here is a temporary used
    // within a single statement.
    const std::string& name;
};

void CheckLine(const KitchenRecord& kitchen, const LineRecord& line) {
    const StationClass& station = *FindStationClass(line.type);
    const bool isDispenser = station.family == Family::Dispenser;
    // A false condition makes a part optional, not unchecked. Pizza ovens need a raw picture even
    // if they show no stages, and sashimi may do without a burned one.
    PictureCheck(kitchen, line.name)
        .Part("")
        .Part("station", !isDispenser)
        .Part("holder", isDispenser || station.NeedsHolder())
        .Part("raw", station.ShowsStages() || station.family == Family::PizzaOven)
        .Part("burned", station.ShowsStages() && line.type != class_name::SASHIMI)
        .Part("board", std::ranges::count(line.extras, class_name::PLATE_BOARD) > 0);
    // Optional for each type of station; a missing cooked picture, for instance, is replaced by
    // the dish's own.
    for (const std::string_view part : {"top", "front", "stand", "cooked", "plate"}) {
        PictureCheck(kitchen, line.name).Part(part, false);
    }
    // A second food has its own holder, and needs raw and burned pictures whatever the station's
    // class.
    if (line.second) {
        PictureCheck(kitchen, line.second->name)
            .Part("")
            .Part("holder")
            .Part("raw")
            .Part("burned")
            .Part("cooked", false);
    }
}

}  // namespace

void CheckPictures(const KitchenRecord& kitchen) {
    // Scenery has no upgrade levels, so the plain name is looked up.
    for (const std::string_view scenery : {"backdrop", "worktop"}) {
        if (!HasPicture(kitchen.Picture(scenery))) kitchen.Report(scenery, "missing picture");
    }
    for (const LineRecord& line : kitchen.lines) CheckLine(kitchen, line);
    for (const ToppingRecord& topping : kitchen.toppings) {
        PictureCheck(kitchen, topping.name)
            .Part("")
            .Part("holder")
            .Part("raw", topping.type == class_name::PIZZA_TOPPING);
    }
}

}  // namespace kitchen
