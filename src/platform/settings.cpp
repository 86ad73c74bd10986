#include "platform/settings.h"

#include "engine/log.h"
#include "engine/string_tools.h"
#include "engine/world.h"

namespace platform {

void Settings::Merge(std::string_view text) {
    int number = 0;
    for (const std::string& raw : engine::Split(text, '\n')) {
        ++number;
        const std::string_view line = engine::Trim(raw);
        if (line.empty() || line.starts_with('#')) continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            engine::log::Warning("Line {} of the settings is not \"name = value\" and is skipped", number);
            continue;
        }
        Set(std::string(engine::Trim(line.substr(0, equals))), std::string(engine::Trim(line.substr(equals + 1))));
    }
}

void Settings::Set(std::string name, std::string value) {
    values[std::move(name)] = std::move(value);
}

std::string Settings::Text(std::string_view name) const {
    const auto found = values.find(name);
    if (found == values.end()) engine::log::Error("There is no setting named \"{}\"", name);
    return found == values.end() ? "" : found->second;
}

int Settings::Number(std::string_view name) const {
    const auto number = engine::ParseInt(Text(name));
    if (!number) engine::log::Warning("The setting \"{}\" is not a whole number and reads as 0", name);
    return number.value_or(0);
}

bool Settings::Switch(std::string_view name) const {
    const std::string value = engine::ToLower(Text(name));
    return value == "true" || value == "on" || value == "yes" || value == "1";
}

Settings& GetSettings() {
    return engine::Use<Settings>();
}

}  // namespace platform
