#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json.h"

/// What a file may hold, as one table: a row for each place that the game writes, with the kind of value there and
/// the values that play can leave in it. A place is written as ".gold", ".levelStates[].level" (any entry of a list) or
/// ".ints.res_reward#" (`#` stands for a run of digits in a key, and a `*` that ends a row's place for any rest of
/// the key). A row whose place holds digits itself is found only by them.
namespace engine::json {

enum class Kind { Whole, Number, Flag, Text };

struct Row {
    static constexpr double LOWEST = std::numeric_limits<double>::lowest();
    static constexpr double HIGHEST = std::numeric_limits<double>::max();

    std::string place;
    Kind kind = Kind::Whole;
    double least = LOWEST, most = HIGHEST;
    /// When not empty, a whole number must be one of these: ids of a catalogue, or the few values that play writes.
    std::vector<std::int64_t> among;
    /// The values are ids, of which none is nearer than another.
    bool areIds = false;
    /// When not empty, a text must be one of these.
    std::vector<std::string> texts;

    /// Whether play can leave this value here.
    bool Holds(const Json& value) const;
    /// The value that play can leave here nearest to this one; none where there is none (an id of no catalogue, a
    /// value of another kind), and the entry of a list that holds it goes.
    std::optional<Json> Nearest(const Json& value) const;
};

class Table {
public:
    Table() = default;
    explicit Table(std::vector<Row> rows);

    Table& Add(Row row);
    /// No two entries of the list at `place` share the values of these members, as ids.
    Table& Unique(std::string place, std::vector<std::string> members);
    /// The values of these members of each entry of the list at `place`, together, are ones that `isAllowed` takes: a
    /// level is one of the catalogue's by its restaurant and its number.
    using Allowed = std::function<bool(const std::vector<std::int64_t>& values)>;
    Table& Within(std::string place, std::vector<std::string> members, Allowed isAllowed);

    /// The first place of the tree that no row names, whose value is of another kind than its row's, or outside it;
    /// none when every value is one that play writes. Null values are left to the read-back comparison.
    std::optional<std::string> FirstOutside(const Json& tree) const;
    /// Brings every value within its row: a number to the nearest that play writes, and a value that has none (and
    /// a later entry that repeats an earlier one's ids) out. Places that no row names are left as they are.
    /// `changes` gets what was done, a line a place.
    void BringIntoReach(Json& tree, std::vector<std::string>& changes) const;

    const Row* Find(std::string_view place) const;

private:
    struct Walk;

    std::map<std::string, Row, std::less<>> rows;
    std::vector<std::string> openEnded;  ///< the places of the rows that end in `*`, without it
    struct Entries {
        std::vector<std::string> unique;
        std::vector<std::string> members;
        Allowed isAllowed;
    };
    std::map<std::string, Entries, std::less<>> lists;
    std::map<std::string, bool, std::less<>> containers;  ///< every place that holds a row's place
};

}  // namespace engine::json
