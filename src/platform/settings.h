#pragma once

#include <map>
#include <string>
#include <string_view>

namespace platform {

/// Keys, addresses and switches, as "name = value" lines. The built-in "settings.ini" documents every one and gives
/// its default; a file of the same name in the data folder overrides any of them.
class Settings {
public:
    /// Later texts override earlier ones. A malformed line is logged and skipped.
    void Merge(std::string_view text);
    void Set(std::string name, std::string value);

    /// Asking for a name that no text gave is a logged error.
    std::string Text(std::string_view name) const;
    int Number(std::string_view name) const;
    bool Switch(std::string_view name) const;

private:
    std::map<std::string, std::string, std::less<>> values;
};

Settings& GetSettings();

}  // namespace platform
