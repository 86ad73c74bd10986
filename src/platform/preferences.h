#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine::json {
class Table;
}

namespace platform {

class Files;

/// Small typed values by key, kept in "preferences.json". Reading a key as another type gives the fallback.
///
/// The file is one of the data folder's group: changes are handed to it at the end of their frame and land with the
/// save's next commit, so that a "claimed" flag never lands without the reward that it stands for.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    static constexpr const char* FILE_NAME = "preferences.json";

    /// A damaged file is logged and moved aside, and its second copy taken instead when that is sound. `table` says
    /// what play writes: a file that holds anything else is read with its values brought into reach, and is written
    /// again.
    Preferences(Files& files, const engine::json::Table& table);

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const;
    const Values& All() const { return values; }

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    /// Adds to an integer that starts at 0, and returns the sum.
    int AddInt(std::string_view key, int amount);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Hands what changed to the data folder. Once a frame.
    void Commit();

private:
    void Set(std::string_view key, Value value);

    Files& files;
    Values values;
    bool changed = false;
};

Preferences& Prefs();

/// Whether the bytes are preferences as the game writes them: what it reads of them, written again, is what they say,
/// with each kind of value, none null, none in two kinds, no key twice, and every key one that `table` has a row for,
/// with a value in it. `why` gets the first flaw.
bool IsWholePreferences(const std::string& bytes, const engine::json::Table& table, std::string* why = nullptr);
/// Whether the bytes can be read as the preferences at all, with what they lack at its default.
bool ReadsAsPreferences(const std::string& bytes);

}  // namespace platform
