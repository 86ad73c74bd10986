/*
 * Parses "name = value" text into two maps, the defaults and the values in force, and answers
 * typed questions from them. `Declare` fills both; `Merge` then replaces values only for names
 * that the defaults hold. `Declare` therefore has to come first, or every well-formed line of a
 * merged text counts as unknown. `Number` and `Switch` read the value in force and turn to the
 * default when it does not parse.
 */
#include "platform/settings.h"

#include "engine/log.h"
#include "engine/string_tools.h"
#include "engine/world.h"

namespace platform {
namespace {

/// The longest name that a warning quotes.
constexpr std::size_t QUOTED_NAME = 60;

// The views point into the text being parsed, so a line must not outlive that text. Numbers start
// at 1 and count blank lines and comments too.
struct Line {
    int number = 0;
    std::string_view name, value;
    bool isMalformed = false;
};

/// Calls `each` for every line that is neither blank nor a comment, without copying the text.
template <class Each>
void ForEachSetting(std::string_view text, Each each) {
    for (int number = 1; !text.empty(); ++number) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = engine::Trim(text.substr(0, end));
        // The last line may lack a newline: for "a=1", `end` is 3 and `end + 1` would pass the
        // end, so the smaller of the two is removed and the loop stops.
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.empty() || line.starts_with('#')) continue;
        // Only the first equals sign splits the line, so a value may hold more of them: "a = b=c"
        // gives "a" and "b=c".
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            each(Line{.number = number, .isMalformed = true});
        } else {
            each(Line{number, engine::Trim(line.substr(0, equals)), engine::Trim(line.substr(equals + 1))});
        }
    }
}

// None for any other word, which lets `Switch` tell a bad value from a plain false.
std::optional<bool> SwitchOf(std::string_view text) {
    const std::string value = engine::ToLower(std::string(text));
    if (value == "true" || value == "on" || value == "yes" || value == "1") return true;
    if (value == "false" || value == "off" || value == "no" || value == "0") return false;
    return std::nullopt;
}

}  // namespace

void Settings::Declare(std::string_view text) {
    ForEachSetting(text, [this](const Line& line) {
        if (line.isMalformed) return engine::log::Warning("Line {} of the built-in settings is malformed", line.number);
        defaults[std::string(line.name)] = line.value;
        Set(std::string(line.name), std::string(line.value));
    });
}

void Settings::Merge(std::string_view text) {
    if (text.size() > MOST_READ) {
        engine::log::Warning("The settings are longer than {} KB, and only their beginning is read", MOST_READ >> 10);
        // Keeps everything up to the last newline at or before index 65536. With no newline there,
        // `npos + 1` wraps to 0 and nothing is read.
        text = text.substr(0, text.rfind('\n', MOST_READ) + 1);  // a line cut in two is not read
    }
    int malformed = 0, firstMalformed = 0;
    std::set<std::string_view> unknown;
    ForEachSetting(text, [&](const Line& line) {
        if (line.isMalformed) {
            if (malformed++ == 0) firstMalformed = line.number;
        } else if (!defaults.contains(line.name)) {
            // Ten different names are logged and later ones are only collected. With 13 unknown
            // names, the warning at the end speaks of 3 more.
            if (std::ssize(unknown) < MOST_NAMED && !unknown.contains(line.name)) {
                engine::log::Warning("There is no setting named \"{}\", so line {} of the settings is skipped",
                                     line.name.substr(0, QUOTED_NAME), line.number);
            }
            unknown.insert(line.name);
        } else {
            Set(std::string(line.name), std::string(line.value));
        }
    });
    if (malformed > 0) {
        engine::log::Warning("Line {} of the settings is not \"name = value\" and is skipped{}", firstMalformed,
                             malformed > 1 ? fmt::format(", and so are {} more", malformed - 1) : "");
    }
    if (std::ssize(unknown) > MOST_NAMED) {
        engine::log::Warning("{} more names in the settings are not settings", std::ssize(unknown) - MOST_NAMED);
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

std::string_view Settings::DefaultOf(std::string_view name) const {
    const auto found = defaults.find(name);
    return found == defaults.end() ? "" : std::string_view(found->second);
}

void Settings::WarnOfType(std::string_view name, std::string_view kind) const {
    // `emplace` reports false for a name already in the set, which ends the call before a second
    // warning. The set is mutable because the const getters come through here.
    if (!mistyped.emplace(name).second) return;
    engine::log::Warning("The setting \"{}\" is not {}, so it keeps its default \"{}\"", name, kind, DefaultOf(name));
}

int Settings::Number(std::string_view name) const {
    if (const auto number = engine::ParseInt(Text(name))) return *number;
    WarnOfType(name, "a whole number");
    // Zero is left only for a default that is not a whole number either.
    return engine::ParseInt(DefaultOf(name)).value_or(0);
}

bool Settings::Switch(std::string_view name) const {
    if (const auto value = SwitchOf(Text(name))) return *value;
    WarnOfType(name, "true or false");
    return SwitchOf(DefaultOf(name)).value_or(false);
}

Settings& GetSettings() {
    return engine::Use<Settings>();
}

}  // namespace platform
