/*
 * Holds a JSON tree against a table of rows, either to find the first value outside them or to
 * alter the tree until its values fit. `Add`, `Unique` and `Within` fill the table first; then
 * `FirstOutside` and `BringIntoReach` start the same recursive `Walk`, and whether it has a
 * `changes` list decides which job it does. `Value` passes objects and lists to `Object` and
 * `List`, which call it again for what they hold, and tests a plain value by the row that `Find`
 * gives. A check stops once `found` is set, while a change goes on and notes what it did.
 */
#include "engine/json_table.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

namespace engine::json {
namespace {

// Goes by value and not by how the number is written, so 3.0 is whole and 3.5 is not.
bool IsWholeNumber(const Json& value) {
    if (value.is_number_integer()) return true;
    return value.is_number_float() && std::isfinite(value.get<double>()) && std::trunc(value.get<double>()) == value;
}

double NumberOf(const Json& value) {
    // Unsigned comes first because `is_number_integer` is true for it too, and a value above the
    // signed range would turn negative if read as `int64_t`.
    return value.is_number_unsigned()  ? double(value.get<std::uint64_t>())
           : value.is_number_integer() ? double(value.get<std::int64_t>())
                                       : value.get<double>();
}

bool IsOfKind(const Json& value, Kind kind) {
    switch (kind) {
        case Kind::Whole:
            return IsWholeNumber(value);
        case Kind::Number:
            return value.is_number() && std::isfinite(NumberOf(value));
        case Kind::Flag:
            return value.is_boolean();
        case Kind::Text:
            return value.is_string();
    }
    return false;
}

const char* NameOf(Kind kind) {
    // Indexed by `Kind`, so the order must stay that of its enumerators.
    constexpr const char* NAMES[] = {"a whole number", "a number", "true or false", "a text"};
    return NAMES[int(kind)];
}

bool FitsAnId(double number) {
    // Casting a double beyond the range of `int64_t` is undefined; 9e18 lies just below its limit
    // of about 9.22e18, so callers test this before they cast.
    return std::abs(number) < 9e18;
}

/// The place with every run of digits written as `#`.
std::string WithDigitsAsMarks(std::string_view key) {
    std::string marked;
    // A run adds one mark at its first digit: "a12b3" becomes "a#b#". Looking at the previous
    // character of `key` tells a mark made here from a '#' that the key itself holds, so "#5"
    // becomes "##".
    for (std::size_t i = 0; i < key.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(key[i]))) {
            marked += key[i];
        } else if (marked.empty() || marked.back() != '#' || !std::isdigit(static_cast<unsigned char>(key[i - 1]))) {
            marked += '#';
        }
    }
    return marked;
}

}  // namespace

// The binary searches need `among` and `texts` in ascending order, which `Table::Add` sees to; a
// row used without it must have them sorted already. Both bounds are inclusive.
bool Row::Holds(const Json& value) const {
    if (!IsOfKind(value, kind)) return false;
    if (kind == Kind::Text) return texts.empty() || std::ranges::binary_search(texts, value.get<std::string>());
    if (kind != Kind::Whole && kind != Kind::Number) return true;
    const double number = NumberOf(value);
    if (number < least || number > most) return false;
    return among.empty() || (FitsAnId(number) && std::ranges::binary_search(among, std::int64_t(number)));
}

std::optional<Json> Row::Nearest(const Json& value) const {
    if (Holds(value)) return value;
    // A flag of the right kind has already been returned by the line above, so only numbers get
    // past this one.
    if (!IsOfKind(value, kind) || areIds || kind == Kind::Text) return std::nullopt;
    constexpr double WHOLE_MOST = 9e18;  // within what every whole field holds
    // `std::clamp` requires that `least` is not above `most`.
    double number = std::clamp(NumberOf(value), least, most);
    // The default bounds are those of a double, far beyond `int64_t`, so without this the cast at
    // the end could be undefined.
    if (kind == Kind::Whole) number = std::clamp(number, -WHOLE_MOST, WHOLE_MOST);
    if (!among.empty()) {
        const auto distance = [&](std::int64_t other) { return std::abs(double(other) - number); };
        // With `among` {1, 5, 10}, 7 lies 6, 2 and 3 away and becomes 5. On a tie the first wins,
        // which is the smaller in a sorted list: 3 becomes 1.
        number = double(std::ranges::min(among, {}, distance));
    }
    return kind == Kind::Whole ? Json(std::int64_t(number)) : Json(number);
}

Table::Table(std::vector<Row> rows) {
    for (Row& row : rows) Add(std::move(row));
}

Table& Table::Add(Row row) {
    std::ranges::sort(row.among);
    std::ranges::sort(row.texts);
    // Registers each prefix that must be an object or a list: ".levelStates[].level" gives
    // ".levelStates" and ".levelStates[]". Starting at 1 skips the leading dot, which would
    // register an empty place.
    for (std::size_t i = 1; i < row.place.size(); ++i) {
        if (row.place[i] == '.' || row.place[i] == '[') containers[row.place.substr(0, i)] = true;
    }
    if (row.place.ends_with('*')) openEnded.push_back(row.place.substr(0, row.place.size() - 1));
    // The key is a copy of its own, since `row` is moved from in the same call. A second row for a
    // place replaces the first.
    const std::string place = row.place;
    rows.insert_or_assign(place, std::move(row));
    return *this;
}

Table& Table::Unique(std::string place, std::vector<std::string> members) {
    lists[std::move(place)].unique = std::move(members);
    return *this;
}

// `isAllowed` gets the values in the order of `members`, and must be callable when `members` is
// not empty.
Table& Table::Within(std::string place, std::vector<std::string> members, Allowed isAllowed) {
    Entries& entries = lists[std::move(place)];
    entries.members = std::move(members);
    entries.isAllowed = std::move(isAllowed);
    return *this;
}

const Row* Table::Find(std::string_view place) const {
    // An exact place wins over one with marks, and that over an open-ended one, so a row for a
    // single numbered key can override the row for its run. Among stems that match, the one added
    // first wins.
    if (const auto found = rows.find(place); found != rows.end()) return &found->second;
    if (const auto found = rows.find(WithDigitsAsMarks(place)); found != rows.end()) return &found->second;
    // A key may hold dots of its own ("com.griddlerush.pack"), so the rest is all of the key.
    for (const std::string& stem : openEnded) {
        if (place.starts_with(stem)) return &rows.find(stem + '*')->second;
    }
    return nullptr;
}

/// One walk over a tree, checking it or bringing it within the rows.
struct Table::Walk {
    const Table& table;
    std::vector<std::string>* changes;  ///< none when only checking
    std::optional<std::string> found;

    // `place` is the form that rows use, ".levelStates[].level", and `shown` the one for messages,
    // ".levelStates[3].level". `place` is one buffer for the whole walk: whoever appends to it
    // must cut it back before going on.
    void Value(Json& value, std::string& place, const std::string& shown) {
        if (found || value.is_null()) return;
        if (value.is_object() || value.is_array()) {
            if (!place.empty() && !table.containers.contains(place))
                return Outside(shown, "not a place that the game writes");
            return value.is_object() ? Object(value, place, shown) : List(value, place, shown);
        }
        const Row* row = table.Find(place);
        if (!row) return Outside(shown, "not a place that the game writes");
        if (row->Holds(value)) return;
        if (!changes) {
            return Outside(shown, IsOfKind(value, row->kind) ? "beyond what play writes"
                                                             : fmt::format("not {}", NameOf(row->kind)));
        }
    }

    void Outside(const std::string& shown, std::string_view what) {
        // With a `changes` list this does nothing, which is how places without a row stay as they
        // are.
        if (!changes) found = fmt::format("{} is {}", shown.empty() ? "the text" : shown, what);
    }

    void Object(Json& object, std::string& place, const std::string& shown) {
        const std::size_t size = place.size();
        for (auto member = object.begin(); member != object.end() && !found;) {
            place.append(1, '.').append(member.key());
            // Only the message shortens the key; the lookup in `place` needs all of it.
            const std::string here = fmt::format("{}.{}", shown, member.key().substr(0, 40));
            const bool isKept = !changes || Bring(*member, place, here);
            if (isKept) Value(*member, place, here);
            place.resize(size);
            member = isKept ? std::next(member) : object.erase(member);
        }
    }

    void List(Json& list, std::string& place, const std::string& shown) {
        const auto rule = table.lists.find(place);
        const Entries* entries = rule == table.lists.end() ? nullptr : &rule->second;
        // Lives for one list, so entries of different lists never count as repeats of each other.
        std::set<std::vector<Json>> seen;
        const std::size_t size = place.size();
        place += "[]";
        for (std::size_t i = 0; i < list.size() && !found;) {
            const std::string here = fmt::format("{}[{}]", shown, i);
            bool isKept = !changes || Bring(list[i], place, here);
            if (isKept && entries && list[i].is_object()) {
                if (const auto flaw = FlawOfEntry(*entries, list[i], seen)) {
                    if (!changes)
                        found = fmt::format("{} {}", here, *flaw);
                    else
                        changes->push_back(fmt::format("{} {}, and is left out", here, *flaw));
                    isKept = false;
                }
            }
            if (isKept && !found) Value(list[i], place, here);
            // A record of a list whose value cannot be brought within its row goes with it.
            if (isKept && changes && list[i].is_object() && LosesAValue(list[i], place)) {
                changes->push_back(fmt::format("{} holds a value that play never writes, and is left out", here));
                isKept = false;
            }
            // Erasing moves the next entry to `i`, so the index advances only past an entry that
            // is kept.
            isKept ? void(++i) : list.erase(i);
        }
        place.resize(size);
    }

    static std::optional<std::string> FlawOfEntry(const Entries& entries, const Json& entry,
                                                  std::set<std::vector<Json>>& seen) {
        if (!entries.unique.empty()) {
            std::vector<Json> key;
            // A missing member counts as null, so two entries that both lack it can still repeat
            // each other. Numbers compare by value, so 1 and 1.0 are the same id.
            for (const std::string& member : entries.unique) key.push_back(entry.value(member, Json()));
            if (!seen.insert(std::move(key)).second) return "repeats an earlier entry";
        }
        if (!entries.members.empty()) {
            std::vector<std::int64_t> key;
            for (const std::string& member : entries.members) {
                const auto found = entry.find(member);
                if (found == entry.end() || !IsWholeNumber(*found)) return std::nullopt;  // its own row says
                if (!FitsAnId(NumberOf(*found))) return "is of no catalogue";
                key.push_back(std::int64_t(NumberOf(*found)));
            }
            if (!entries.isAllowed(key)) return "is of no catalogue";
        }
        return std::nullopt;
    }

    /// Brings a plain value within its row; false when it must go.
    bool Bring(Json& value, const std::string& place, const std::string& shown) {
        // Objects and lists are left to `Value`, which goes into them. Callers must have a
        // `changes` list, as it is written to without a test.
        if (value.is_null() || value.is_object() || value.is_array()) return true;
        const Row* row = table.Find(place);
        if (!row || row->Holds(value)) return true;
        const auto nearest = row->Nearest(value);
        // Inside a record of a list, the record goes instead, which `LosesAValue` finds.
        if (!nearest && place.ends_with("]")) {
            changes->push_back(fmt::format("{} is none that play writes, and is left out", shown));
            return false;
        }
        if (!nearest) return true;
        changes->push_back(fmt::format("{} is brought to {}", shown, nearest->dump()));
        value = *nearest;
        return true;
    }

    bool LosesAValue(const Json& record, const std::string& place) const {
        // Must run after `Value` has been through the record: numbers with a nearest value fit by
        // then, so a member that still fails its row, such as a text where a whole number belongs,
        // has none.
        return std::ranges::any_of(record.items(), [&](const auto& member) {
            const Row* row = table.Find(place + "." + member.key());
            return row && !member.value().is_null() && !member.value().is_structured() && !row->Holds(member.value());
        });
    }
};

std::optional<std::string> Table::FirstOutside(const Json& tree) const {
    Walk walk{*this, nullptr, std::nullopt};
    std::string place;
    walk.Value(const_cast<Json&>(tree), place, "");  // a check changes nothing
    return walk.found;
}

// Appends to `changes` without clearing it first.
void Table::BringIntoReach(Json& tree, std::vector<std::string>& changes) const {
    Walk walk{*this, &changes, std::nullopt};
    std::string place;
    walk.Value(tree, place, "");
}

}  // namespace engine::json
