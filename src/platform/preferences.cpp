#include "platform/preferences.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/json.h"
#include "engine/json_table.h"
#include "engine/log.h"
#include "engine/world.h"
#include "platform/files.h"

namespace platform {
namespace {

struct StoredPreferences {
    std::map<std::string, int> ints;
    std::map<std::string, float> floats;
    std::map<std::string, std::string> strings;

    void Describe(engine::json::Fields& field) { field("ints", ints)("floats", floats)("strings", strings); }

    void Put(const std::string& key, int value) { ints[key] = value; }
    void Put(const std::string& key, float value) { floats[key] = value; }
    void Put(const std::string& key, const std::string& value) { strings[key] = value; }
};

/// Reads what the game writes. Each of the three kinds always stands in the file; one that is missing or null is read
/// as empty, and a value that is null as its default, with a warning: such a file is not whole.
std::optional<StoredPreferences> Decode(const std::string& name, const std::string& text, std::string& error) {
    std::vector<std::string> defaulted;
    auto stored = engine::json::ParseNotingDefaults<StoredPreferences>(text, defaulted, &error);
    if (!stored) return std::nullopt;
    if (!defaulted.empty()) {
        engine::log::Warning("The preferences in \"{}\" have no value at {}; {} read as the defaults", name,
                             engine::json::NamePlaces(defaulted), defaulted.size() > 1 ? "they are" : "it is");
    }
    return stored;
}

/// What the game holds of the file: a key that stands in two kinds is read as the first.
Preferences::Values Load(const StoredPreferences& stored) {
    Preferences::Values values;
    values.insert(stored.ints.begin(), stored.ints.end());
    values.insert(stored.floats.begin(), stored.floats.end());
    values.insert(stored.strings.begin(), stored.strings.end());
    return values;
}

StoredPreferences Store(const Preferences::Values& values) {
    StoredPreferences stored;
    for (const auto& entry : values) {
        std::visit([&](const auto& value) { stored.Put(entry.first, value); }, entry.second);
    }
    return stored;
}

/// What the game holds of the file, with each value brought to the nearest that play writes, as the log says. A key
/// that the table lacks is kept: it may be one that this version sets and the table has missed.
StoredPreferences BroughtIntoReach(const std::string& name, const StoredPreferences& stored,
                                   const engine::json::Table& table) {
    auto tree = engine::json::Json::parse(engine::json::Write(Store(Load(stored))));
    std::vector<std::string> changes;
    table.BringIntoReach(tree, changes);
    if (changes.empty()) return stored;
    engine::log::Warning("The preferences in \"{}\" hold what play never writes: {}", name, fmt::join(changes, ", "));
    return engine::json::FromTree<StoredPreferences>(tree).value_or(stored);
}

template <class T>
T Lookup(const Preferences::Values& values, std::string_view key, T fallback) {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

}  // namespace

Preferences::Preferences(Files& files, const engine::json::Table& table) : files(files) {
    bool isDamaged = false;
    std::optional<StoredPreferences> stored;
    for (const bool isBackup : {false, true}) {
        const std::string name = std::string(FILE_NAME) + (isBackup ? ".bak" : "");
        if (stored || !files.Exists(name)) continue;
        std::string error;
        stored = Decode(name, files.Read(name).value_or(""), error);
        if (!stored) engine::log::Error("The preferences in \"{}\" cannot be read: {}", name, error);
        isDamaged |= !stored && !isBackup;
        // The second copy is written back, and so is a copy that is not whole, as the game writes it.
        changed = stored && (isDamaged || !IsWholePreferences(files.Read(name).value_or(""), table));
        if (stored) *stored = BroughtIntoReach(name, *stored, table);
    }
    if (isDamaged) SetAside(files, FILE_NAME);
    if (stored) values = Load(*stored);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Lookup(values, key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return Lookup(values, key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return Lookup(values, key, std::string(fallback));
}

bool Preferences::HasKey(std::string_view key) const {
    return values.contains(key);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

int Preferences::AddInt(std::string_view key, int amount) {
    using Limits = std::numeric_limits<int>;
    const int sum = int(std::clamp<std::int64_t>(std::int64_t(GetInt(key)) + amount, Limits::min(), Limits::max()));
    SetInt(key, sum);
    return sum;
}

void Preferences::Set(std::string_view key, Value value) {
    const auto found = values.find(key);
    if (found != values.end() && found->second == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    changed = true;
}

void Preferences::DeleteKey(std::string_view key) {
    changed |= values.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll() {
    values.clear();
    changed = true;
}

void Preferences::Commit() {
    if (!std::exchange(changed, false)) return;
    files.WriteBehind(FILE_NAME, engine::json::Write(Store(values)));
}

bool ReadsAsPreferences(const std::string& bytes) {
    return engine::json::Parse<StoredPreferences>(bytes).has_value();
}

bool IsWholePreferences(const std::string& bytes, const engine::json::Table& table, std::string* why) {
    std::string error;
    const auto stored = engine::json::Parse<StoredPreferences>(bytes, &error);
    std::optional<std::string> flaw = error;
    // Written again as the game would save what it read: a null value, say, was a preference lost.
    if (stored) flaw = engine::json::FirstChange(bytes, Store(Load(*stored)));
    if (stored && !flaw) flaw = table.FirstOutside(engine::json::Json::parse(bytes));
    if (why && flaw) *why = *flaw;
    return !flaw;
}

Preferences& Prefs() {
    return engine::Use<Preferences>();
}

}  // namespace platform
