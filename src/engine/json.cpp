/*
 * Reads and writes records as JSON through one shared description of their fields, the walk, which
 * calls either a Reader or a Writer. For reading, a text is measured, parsed into a tree, and
 * walked with a stack of positions that also supplies the paths in messages. For writing, the walk
 * appends directly to a string. FirstChange compares a text with its rewritten form to find what a
 * round trip would lose. Refusals travel as exceptions inside and leave as a result or a message.
 */
#include "engine/json.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/log.h"

namespace engine::json {
namespace {

constexpr std::size_t MAX_TEXT_SIZE = 8 << 20;
// The count includes a base level outside all brackets, so 63 nested brackets pass and the 64th is
// refused.
constexpr int MAX_DEPTH = 64;
/// These bound what a short hostile text can make us allocate, and the time spent looking up keys.
constexpr std::size_t MAX_VALUES = 200'000;
// Counted per record, not over the whole text.
constexpr std::size_t MAX_KEYS = 5'000;

// Carries a message meant for the caller. It may be thrown from deep within a walk, and the entry
// points below catch it.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Measures a text before it is parsed, since the parser itself accepts any depth and any number of values.
void CheckLimits(std::string_view text) {
    if (text.size() > MAX_TEXT_SIZE) throw Refusal("the text is too long");
    // One key count for each open bracket, above a base entry that keeps back() valid outside all
    // of them.
    std::vector<std::size_t> keys{0};
    std::size_t values = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char character = text[i];
        if (inString) {
            inString = character != '"';
            // Skips the escaped character, so the quote in "a\"b" does not end the string.
            if (character == '\\') ++i;
        } else if (character == '"') {
            inString = true;
        } else if (character == '{' || character == '[') {
            keys.push_back(0);
            if (keys.size() > MAX_DEPTH) throw Refusal("the text is nested too deeply");
        } else if ((character == '}' || character == ']') && keys.size() > 1) {
            // A closing bracket with no opening one never pops the base entry; the parser refuses
            // such a text later.
            keys.pop_back();
        } else if ((character == ',' && ++values > MAX_VALUES) || (character == ':' && ++keys.back() > MAX_KEYS)) {
            // Values are counted by their commas, and keys by the colons of the innermost open
            // bracket.
            throw Refusal("the text holds too many values");
        }
    }
}

// Keeps a stack of steps from the root to the value being read. They point into the tree, which
// must outlive the reader.
class Reader final : public Fields {
public:
    Reader(const Json& root, std::vector<std::string>* defaulted) : steps{{&root}}, defaulted(defaulted) {}

    bool IsReading() const override { return true; }

private:
    struct Step {
        const Json* value;
        // Only a view, so the key's characters must stay alive until the matching End. Empty for
        // an entry of a list.
        std::string_view key;
        std::size_t index = 0;
    };

    const Json& Here() const { return *steps.back().value; }

    /// "the text", or where in it the value being read is, as ".rows[1].id".
    std::string Path() const {
        std::string path = steps.size() > 1 ? "" : "the text";
        for (std::size_t i = 1; i < steps.size(); ++i) {
            path += steps[i].key.empty() ? fmt::format("[{}]", steps[i].index)
                                         : fmt::format(".{}", steps[i].key.substr(0, 40));
        }
        return path;
    }

    /// False for null, which leaves the field as it is.
    bool Expect(bool matches, std::string_view kind) {
        if (matches) return true;
        // Null is the only mismatch let through; another kind of value ends the whole read.
        if (!Here().is_null()) throw Refusal(fmt::format("{} is not {}", Path(), kind));
        if (defaulted) defaulted->push_back(Path());
        return false;
    }

    /// A number beyond what its field holds is taken as the nearest that it does. Only the first is logged.
    template <class Number>
    Number Clamped(long double number) {
        using Limits = std::numeric_limits<Number>;
        // An int field given 3000000000 gets 2147483647. The plain cast is reached only in range,
        // because converting a larger number would be undefined.
        const bool isBelow = number<Limits::lowest(), isAbove = number> Limits::max();
        if ((isBelow || isAbove) && !std::exchange(hasClamped, true)) {
            log::Warning("{} is beyond the range of its field, and is read as the nearest number in it", Path());
        }
        return isBelow ? Limits::lowest() : isAbove ? Limits::max() : Number(number);
    }

    template <class Integer>
    void ReadInteger(Integer& value) {
        if (!Expect(Here().is_number(), "a whole number")) return;
        // Fetched in the wide type first, so that something like 1e300 is compared before it is
        // converted to an integer.
        const long double number = Here().get<long double>();
        const bool fits =
            number >= std::numeric_limits<Integer>::min() && number <= std::numeric_limits<Integer>::max();
        value = fits ? Here().get<Integer>() : Clamped<Integer>(number);
    }

    void Scalar(int& value) override { ReadInteger(value); }
    void Scalar(std::int64_t& value) override { ReadInteger(value); }
    void Scalar(bool& value) override {
        if (Expect(Here().is_boolean(), "true or false")) value = Here();
    }
    void Scalar(float& value) override {
        if (Expect(Here().is_number(), "a number")) value = Clamped<float>(Here().get<long double>());
    }
    void Scalar(double& value) override {
        if (Expect(Here().is_number(), "a number")) value = Here();
    }
    void Scalar(std::string& value) override {
        if (Expect(Here().is_string(), "a string")) value = Here();
    }
    // Takes whatever is there, null included, so this kind of field never counts as defaulted.
    void Scalar(Json& value) override { value = Here(); }

    // When reading, the tree decides and the argument is ignored; the Writer goes by the argument.
    bool IsNull(bool) override { return Here().is_null(); }
    bool BeginObject() override { return Expect(Here().is_object(), "a record"); }
    std::vector<std::string> Keys() override {
        std::vector<std::string> keys;
        for (const auto& item : Here().items()) keys.push_back(item.key());
        return keys;
    }
    // A step is pushed only when this returns true. End must therefore follow only a true result,
    // or it would pop the enclosing step.
    bool BeginField(std::string_view key) override {
        const auto found = Here().find(key);
        if (found == Here().end()) {
            if (defaulted)
                defaulted->push_back(fmt::format("{}.{}", steps.size() > 1 ? Path() : "", key.substr(0, 40)));
            return false;
        }
        steps.push_back({&*found, key});
        return true;
    }
    bool BeginList(std::size_t& count) override {
        // The size of null is 0, so a null list reports no entries as well as returning false.
        count = Here().size();
        return Expect(Here().is_array(), "a list");
    }
    // The index is not checked here; it must be below the count that BeginList gave.
    void BeginItem(std::size_t index) override { steps.push_back({&Here()[index], {}, index}); }
    void End() override { steps.pop_back(); }

    std::vector<Step> steps;
    std::vector<std::string>* defaulted;
    bool hasClamped = false;
};

/// Writes straight into a string: saving must not cost a frame a whole tree.
class Writer final : public Fields {
public:
    bool IsReading() const override { return false; }

    std::string text;

private:
    template <class Number>
    void WriteNumber(Number value) {
        // The shortest form that reads back exactly fits easily: a double needs at most 24
        // characters and a 64-bit integer 20. Infinity and NaN have no JSON form and are written
        // as 0.
        char digits[32];
        const std::string_view written(digits,
                                       std::to_chars(digits, std::end(digits), std::isfinite(value) ? value : 0).ptr);
        text += written;
        // 5.0 comes out as "5" and becomes "5.0", so it stays a floating-point number when parsed.
        // "1e+20" needs no suffix.
        if (std::is_floating_point_v<Number> && written.find_first_of(".e") == std::string_view::npos) text += ".0";
    }

    void WriteString(std::string_view value) {
        const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
        // Quotes, backslashes, control characters and bytes outside ASCII go to the library for
        // escaping. Other strings are copied as they are, without building a Json value.
        if (!std::ranges::all_of(value, isPlain)) return WriteTree(Json(value));
        text.append(1, '"').append(value).append(1, '"');
    }

    // No indentation, and UTF-8 stays unescaped. Invalid UTF-8 is replaced, where the default
    // handler would throw in the middle of a save.
    void WriteTree(const Json& value) { text += value.dump(-1, ' ', false, Json::error_handler_t::replace); }

    void Separate() {
        // The last character shows whether this is the first entry. A string value such as "{"
        // cannot mislead it, as its closing quote comes last. The text must not be empty here, so
        // an object or list has to be begun first.
        if (text.back() != '{' && text.back() != '[') text += ',';
    }

    void Scalar(bool& value) override { text += value ? "true" : "false"; }
    void Scalar(int& value) override { WriteNumber(value); }
    void Scalar(std::int64_t& value) override { WriteNumber(value); }
    void Scalar(float& value) override { WriteNumber(value); }
    void Scalar(double& value) override { WriteNumber(value); }
    void Scalar(std::string& value) override { WriteString(value); }
    void Scalar(Json& value) override { WriteTree(value); }

    bool IsNull(bool isEmpty) override {
        if (isEmpty) text += "null";
        return isEmpty;
    }
    bool BeginObject() override { return text += '{', true; }
    void EndObject() override { text += '}'; }
    bool BeginField(std::string_view key) override {
        Separate();
        WriteString(key);
        return text += ':', true;
    }
    bool BeginList(std::size_t&) override { return text += '[', true; }
    void EndList() override { text += ']'; }
    void BeginItem(std::size_t) override { Separate(); }
};

// Returns false so that a caller can store the reason and leave in one statement. The reason is
// dropped when `error` is null.
bool Fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return false;
}

}  // namespace

bool detail::ReadText(std::string_view text, Walk walk, void* value, std::string* error,
                      std::vector<std::string>* defaulted) {
    try {
        // Must come before the parse, which would already have allocated the tree.
        CheckLimits(text);
        return ReadTree(Json::parse(text), walk, value, error, defaulted);
    } catch (const Refusal& refusal) {
        return Fail(error, refusal.what());
    } catch (const Json::parse_error& failure) {  // its own message quotes the text, which may hold a token
        return Fail(error, fmt::format("malformed JSON at byte {}", failure.byte));
    } catch (const Json::exception&) {
        // For instance 1e999, which the parser itself refuses because no double holds it.
        return Fail(error, "a number is out of range");
    }
}

bool detail::ReadTree(const Json& tree, Walk walk, void* value, std::string* error,
                      std::vector<std::string>* defaulted) {
    // Without this, a null root would pass as a record whose fields are all left at their
    // defaults.
    if (tree.is_null()) return Fail(error, "the text is null");
    try {
        Reader reader(tree, defaulted);
        // Nothing here undoes what the walk has already stored when a refusal cuts it short, so
        // after a false result `value` may be partly filled.
        walk(reader, value);
        return true;
    } catch (const Refusal& refusal) {
        return Fail(error, refusal.what());
    }
}

namespace {

/// Exact for every whole number that JSON holds, and for every double.
long double ValueOf(const Json& number) {
    // Must be tested first: is_number_integer is also true for unsigned numbers, and one above the
    // signed maximum would turn negative.
    if (number.is_number_unsigned()) return static_cast<long double>(number.get<std::uint64_t>());
    if (number.is_number_integer()) return static_cast<long double>(number.get<std::int64_t>());
    return number.get<double>();
}

/// The text's tree, or a discarded one when a record in it holds a key twice: a reader takes the last, and a text that
/// says two things at one place is none that the game writes.
Json ParseOnce(std::string_view text) {
    // One set of keys for each open record, so the same key in two different records is no repeat.
    std::vector<std::set<std::string>> keys;
    bool isTwice = false;
    const Json::parser_callback_t note = [&](int, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::object_start) keys.emplace_back();
        if (event == Json::parse_event_t::object_end) keys.pop_back();
        if (event == Json::parse_event_t::key && !keys.back().insert(parsed.get<std::string>()).second) isTwice = true;
        return true;
    };
    Json tree = Json::parse(text, note);
    return isTwice ? Json(Json::value_t::discarded) : tree;
}

/// Never quotes a value: a text may hold a token.
std::optional<std::string> Differ(const Json& text, const Json& written, std::string& place,
                                  bool (*mayLack)(std::string_view)) {
    const auto here = [&] { return place.empty() ? std::string("the text") : place; };
    if (text.is_number() && written.is_number()) {
        // Compared by value before the types are compared, since a text may hold 5 where the
        // writer gives 5.0.
        if (ValueOf(text) == ValueOf(written)) return std::nullopt;
        return fmt::format("{} is read as another number", here());
    }
    if (text.type() != written.type()) {
        return fmt::format("{} is {} and read as {}", here(), text.type_name(), written.type_name());
    }
    if (text.is_object()) {
        const std::size_t size = place.size();
        for (const auto& [key, value] : written.items()) {
            place.append(1, '.').append(key.substr(0, 40));
            const auto found = text.find(key);
            if (found == text.end() || (found->is_null() && !value.is_null())) {
                // `mayLack` is asked with the full path, such as ".rows[1].id". When it is null,
                // nothing may be missing.
                if (!mayLack || !mayLack(place)) return fmt::format("{} is missing or null", place);
            } else if (auto change = Differ(*found, value, place, mayLack)) {
                return change;
            }
            // Cuts the shared path back for the next key. A return on a difference skips this, as
            // the walk is over by then.
            place.resize(size);
        }
        for (const auto& [key, value] : text.items()) {
            // The loop above goes through the written keys only, so one that the reader ignored
            // shows up just here.
            if (!written.contains(key)) return fmt::format("{}.{} is not read", place, key.substr(0, 40));
        }
        return std::nullopt;
    }
    if (text.is_array()) {
        if (text.size() != written.size()) {
            return fmt::format("{} holds {} entries and is read as {}", here(), text.size(), written.size());
        }
        const std::size_t size = place.size();
        for (std::size_t i = 0; i < text.size(); ++i) {
            place += fmt::format("[{}]", i);
            // No list of these records holds null: what reads it takes it for no entry, or a default one.
            if (text[i].is_null()) return fmt::format("{} is null", place);
            if (auto change = Differ(text[i], written[i], place, mayLack)) return change;
            place.resize(size);
        }
        return std::nullopt;
    }
    // What is left has matching types: strings, booleans or null.
    if (text == written) return std::nullopt;
    return fmt::format("{} is read as another value", here());
}

}  // namespace

std::optional<std::string> detail::FirstChange(std::string_view text, const std::string& written,
                                               bool (*mayLack)(std::string_view)) {
    std::string place;
    try {
        CheckLimits(text);
        const Json tree = ParseOnce(text);
        // `written` is parsed inside the same try, so a fault in it is also reported as malformed
        // text.
        if (!tree.is_discarded()) return Differ(tree, Json::parse(written), place, mayLack);
        return "a record holds a key twice";
    } catch (const Refusal& refusal) {
        return refusal.what();
    } catch (const Json::exception&) {
        return "the text is malformed";
    }
}

std::string NamePlaces(const std::vector<std::string>& places) {
    constexpr std::size_t NAMED = 5;
    std::string text;
    // Seven places give five names followed by " and 2 more places".
    for (std::size_t i = 0; i < places.size() && i < NAMED; ++i) text += (i > 0 ? ", " : "") + places[i];
    if (places.size() > NAMED) text += fmt::format(" and {} more places", places.size() - NAMED);
    return text;
}

std::string detail::WriteText(Walk walk, void* value) {
    Writer writer;
    walk(writer, value);
    // A member of a local is not moved by itself on return; without std::move the whole text would
    // be copied.
    return std::move(writer.text);
}

}  // namespace engine::json
