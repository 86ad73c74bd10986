#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace platform {

/// Keys, addresses and switches, as "name = value" lines. The built-in "settings.ini" documents every one and gives
/// its default; a file of the same name in the data folder overrides any of them.
class Settings {
public:
    /// Far more than a file that sets every setting needs. Anything after it is not read.
    static constexpr std::size_t MOST_READ = 64 << 10;
    /// Of the names that no setting has, only so many are logged one by one.
    static constexpr int MOST_NAMED = 10;

    /// The built-in text, which names every setting and gives its default.
    void Declare(std::string_view text);
    /// Later texts override earlier ones. A malformed line, or one whose name no setting has, is logged and skipped,
    /// and the log names each kind of mistake once rather than each line.
    void Merge(std::string_view text);
    void Set(std::string name, std::string value);

    /// Asking for a name that no text gave is a logged error.
    std::string Text(std::string_view name) const;
    /// A value of the wrong type is logged once, and the default stands in for it.
    int Number(std::string_view name) const;
    bool Switch(std::string_view name) const;

private:
    std::string_view DefaultOf(std::string_view name) const;
    /// Once for each name.
    void WarnOfType(std::string_view name, std::string_view kind) const;

    std::map<std::string, std::string, std::less<>> values, defaults;
    mutable std::set<std::string, std::less<>> mistyped;
};

Settings& GetSettings();

}  // namespace platform
