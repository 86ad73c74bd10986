#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine::json {
class Fields;
}

// A kitchen file, as docs/kitchens.md describes it.
namespace kitchen {

using Point = std::array<float, 2>;

constexpr engine::Vec2 ToVec(Point point) {
    return {point[0], point[1]};
}

struct HolderRecord {
    Point at{};
    Point size{150, 120};

    void Describe(engine::json::Fields& field);
};

struct PlatesRecord {
    int id = 0;
    std::string type;
    std::string layout;
    std::vector<Point> at;
    Point size{150, 130};
    std::optional<Point> foodAt;

    void Describe(engine::json::Fields& field);
};

/// The other dish of a line that cooks two.
struct SecondDishRecord {
    std::string name;
    int foodId = 0;
    HolderRecord holder;

    void Describe(engine::json::Fields& field);
};

/// One thing that is cooked or handed out: its stations, its holder and its plates.
struct LineRecord {
    std::string name;
    std::string type;
    int id = 0;
    int foodId = 0;
    std::vector<Point> at;
    Point size{150, 150};
    std::string style = "fry";
    std::string color = "#8fd8f5";
    std::string rig;
    Point foodAt{0, 10};
    std::optional<Point> clockAt;
    std::optional<HolderRecord> holder;
    std::optional<PlatesRecord> plates;
    std::optional<SecondDishRecord> second;
    std::vector<std::string> onto;
    std::string layout;
    bool groupTap = false;
    bool isToss = false;
    bool scaleWorkDuration = false;
    int checkSkin = 0;
    std::vector<std::string> extras;

    void Describe(engine::json::Fields& field);
};

struct ToppingRecord : HolderRecord {
    std::string name;
    std::string type;
    int id = 0;
    std::vector<std::string> onto;
    std::vector<std::string> after;

    void Describe(engine::json::Fields& field);
};

struct KitchenRecord {
    std::string file;  ///< where it was read from, for reports
    std::string art;
    std::string music = "kitchen";
    bool isEvent = false;
    Point bin{640, -450};
    std::vector<LineRecord> lines;
    std::vector<ToppingRecord> toppings;
    std::vector<std::vector<std::string>> dishes;

    /// Null, or 0, for a name that it lacks. A line also answers to the name of its second dish.
    const LineRecord* FindLine(std::string_view name) const;
    const ToppingRecord* FindTopping(std::string_view name) const;
    int IngredientId(std::string_view name) const;

    /// The picture "<art>/<name>_<part>", or "<art>/<name>" for no part, without its upgrade level.
    std::string Picture(std::string_view name, std::string_view part = {}) const;
    /// The same, but empty when nobody has drawn it.
    std::string OptionalPicture(std::string_view name, std::string_view part) const;
    /// Logs a mistake in the file.
    void Report(std::string_view object, std::string_view problem) const;

    void Describe(engine::json::Fields& field);
};

bool HasPicture(const std::string& picture);

// The names of a kitchen's objects. Indices count from 0, and the names from 1.
std::string StationName(std::string_view line, int index);
std::string PlateName(std::string_view line, int index);
std::string HolderName(std::string_view ingredient);
std::string GroupName(std::string_view line);

}  // namespace kitchen
