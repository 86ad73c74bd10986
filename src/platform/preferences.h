#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

class Files;

/// Small typed values by key, kept in "preferences.json". Reading a key as another type gives the fallback.
///
/// Changes reach the disk at the end of their frame, unless they are held. The save holds them while it waits to be
/// written, so that a "claimed" flag never lands without the reward that it stands for.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// A damaged file is logged and moved aside.
    explicit Preferences(Files& files);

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

    void SetHeld(bool value) { held = value; }
    /// Keeps changes off the disk for as long as writing that file fails.
    void KeepBehind(const std::string& fileName);
    /// Queues a write if anything changed or the last write failed, held or not.
    void Commit();
    /// Once a frame.
    void CommitUnlessHeld();

private:
    void Set(std::string_view key, Value value);

    Files& files;
    Values values;
    bool changed = false;
    bool held = false;
    std::shared_ptr<bool> hasWriteFailed = std::make_shared<bool>();  ///< shared with the writes under way
};

Preferences& Prefs();

}  // namespace platform
