#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// JSON for plain records. A record lists its fields once, and that serves both reading and writing:
///
///     struct LevelState {
///         int chapter = 0;
///         std::vector<int> stars;
///         void Describe(json::Fields& field) { field("chapter", chapter)("stars", stars); }
///     };
///
/// Fields may be numbers, bools, strings, enums, records, `Json`, and vectors, arrays, optionals, shared pointers
/// and string-keyed maps of those. Reading keeps the value of a field whose key is absent or null, ignores unknown
/// keys, replaces lists whole, takes a number beyond its field's range as the nearest one in it, and fails as a whole
/// on a wrong type. Writing keeps the listed order, unindented.
namespace engine::json {

/// Free-form JSON. Only files that look inside one include <nlohmann/json.hpp>, which is slow to compile.
using Json = nlohmann::ordered_json;

class Fields {
public:
    virtual ~Fields() = default;

    template <class T>
    Fields& operator()(std::string_view key, T& value) {
        if (BeginField(key)) {
            Visit(value);
            End();
        }
        return *this;
    }

    virtual bool IsReading() const = 0;

    template <class T>
    void Visit(T& value) {
        if constexpr (requires { Scalar(value); }) {
            Scalar(value);
        } else if constexpr (std::is_enum_v<T>) {
            int number = static_cast<int>(value);
            Scalar(number);
            value = static_cast<T>(number);
        } else if (BeginObject()) {
            value.Describe(*this);
            EndObject();
        }
    }

    template <class T>
    void Visit(std::vector<T>& list) {
        std::size_t count = list.size();
        if (!BeginList(count)) return;
        if (IsReading()) list = std::vector<T>(count);
        for (std::size_t i = 0; i < count; ++i) VisitItem(i, list[i]);
        EndList();
    }

    /// Extra entries are ignored, and missing ones keep their values.
    template <class T, std::size_t N>
    void Visit(std::array<T, N>& list) {
        std::size_t count = N;
        if (!BeginList(count)) return;
        for (std::size_t i = 0; i < count && i < N; ++i) VisitItem(i, list[i]);
        EndList();
    }

    template <class T>
    void Visit(std::optional<T>& value) {
        if (IsNull(!value)) return value.reset();
        Visit(value ? *value : value.emplace());
    }

    template <class T>
    void Visit(std::shared_ptr<T>& value) {
        if (IsNull(!value)) return value.reset();
        if (IsReading()) value = std::make_shared<T>();
        Visit(*value);
    }

    template <class T, class Compare>
    void Visit(std::map<std::string, T, Compare>& map) {
        if (!BeginObject()) return;
        for (const std::string& key : Keys()) map[key];
        for (auto& [key, value] : map) (*this)(key, value);
        EndObject();
    }

protected:
    virtual void Scalar(bool& value) = 0;
    virtual void Scalar(int& value) = 0;
    virtual void Scalar(std::int64_t& value) = 0;
    virtual void Scalar(float& value) = 0;
    virtual void Scalar(double& value) = 0;
    virtual void Scalar(std::string& value) = 0;
    virtual void Scalar(Json& value) = 0;
    /// A reader answers whether the text has null here; a writer writes null when `isEmpty`, and returns that.
    virtual bool IsNull(bool isEmpty) = 0;
    virtual bool BeginObject() = 0;
    virtual void EndObject() {}
    virtual std::vector<std::string> Keys() { return {}; }
    virtual bool BeginField(std::string_view key) = 0;
    virtual bool BeginList(std::size_t& count) = 0;
    virtual void EndList() {}
    virtual void BeginItem(std::size_t index) = 0;
    /// Closes a field or an item.
    virtual void End() {}

private:
    template <class T>
    void VisitItem(std::size_t index, T& item) {
        BeginItem(index);
        Visit(item);
        End();
    }

    void VisitItem(std::size_t index, std::vector<bool>::reference item) {
        bool value = item;
        VisitItem(index, value);
        item = value;
    }
};

namespace detail {
using Walk = void (*)(Fields&, void*);

template <class T>
void WalkAs(Fields& fields, void* value) {
    fields.Visit(*static_cast<T*>(value));
}

bool ReadText(std::string_view text, Walk walk, void* value, std::string* error, std::vector<std::string>* defaulted);
bool ReadTree(const Json& tree, Walk walk, void* value, std::string* error, std::vector<std::string>* defaulted);
std::string WriteText(Walk walk, void* value);
}  // namespace detail

/// Reads over `defaults`. Gives none for text that is malformed, oversized, too deep, null or wrongly typed;
/// `error` then says where, without ever quoting the text.
template <class T>
std::optional<T> Parse(std::string_view text, std::string* error = nullptr, T defaults = {}) {
    if (!detail::ReadText(text, detail::WalkAs<T>, &defaults, error, nullptr)) return std::nullopt;
    return std::optional<T>(std::in_place, std::move(defaults));
}

/// The same, and `defaulted` gets the place of every field that kept its value because its key was absent or null,
/// as ".ruby" or ".levelStates[3].level". An optional or a pointer that is null is a value, and not listed.
template <class T>
std::optional<T> ParseNotingDefaults(std::string_view text, std::vector<std::string>& defaulted,
                                     std::string* error = nullptr) {
    T value{};
    if (!detail::ReadText(text, detail::WalkAs<T>, &value, error, &defaulted)) return std::nullopt;
    return std::optional<T>(std::in_place, std::move(value));
}

/// The same from a tree that is already parsed.
template <class T>
std::optional<T> FromTree(const Json& tree, std::string* error = nullptr, T defaults = {}) {
    if (!detail::ReadTree(tree, detail::WalkAs<T>, &defaults, error, nullptr)) return std::nullopt;
    return std::optional<T>(std::in_place, std::move(defaults));
}

/// Whether a record read from `text` is what the text says: written again, it holds the same members, values and
/// kinds of value at every depth, so that reading filled nothing in, clamped, coerced or dropped nothing. Numbers agree
/// when they are equal, however written, and members in any order; an element of a list is never null, and no record
/// of the text holds a key twice (a reader takes the last). Gives the
/// first place where they differ, with what differs there, as ".gold is read as another number"; none when they agree.
/// `mayLack` is asked of each member that the text leaves out or holds null where the record writes a value.
template <class T>
std::optional<std::string> FirstChange(std::string_view text, const T& record,
                                       bool (*mayLack)(std::string_view place) = nullptr);

/// The first few places of a list such as `ParseNotingDefaults` gives, for a log line: ".a, .b and 3 more places".
std::string NamePlaces(const std::vector<std::string>& places);

template <class T>
std::string Write(const T& value) {
    return detail::WriteText(detail::WalkAs<T>, const_cast<T*>(&value));
}

namespace detail {
std::optional<std::string> FirstChange(std::string_view text, const std::string& written,
                                       bool (*mayLack)(std::string_view));
}

template <class T>
std::optional<std::string> FirstChange(std::string_view text, const T& record, bool (*mayLack)(std::string_view)) {
    return detail::FirstChange(text, Write(record), mayLack);
}

}  // namespace engine::json
