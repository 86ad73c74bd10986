/*
 * Finds texts by key in the chosen language, with English behind it, and fills values into them.
 * The English table stays loaded, while SetLanguage swaps the other one. Tr copies a text out of
 * the tables, FillIn formats a pattern for the current locale, and Caption::Resolve joins the two
 * and keeps its last result.
 */
#include "engine/localization.h"

#include "engine/assets.h"
#include "engine/json.h"
#include "engine/log.h"
#include "engine/string_tools.h"
#include "engine/world.h"

namespace engine {

Assets& GetAssets() {
    return Use<Assets>();
}

Localization& GetLocalization() {
    return Use<Localization>();
}

// Load reads through the assets member, which must therefore stay declared before the tables, as
// members are initialised in that order.
Localization::Localization(const Assets& assets) : assets(assets), english(Load(LANGUAGES[0].code)) {}

Localization::Table Localization::Load(std::string_view code) const {
    Table table;
    for (const std::string& path : assets.List(fmt::format("text/{}", code))) {
        std::string error;
        auto texts = json::Parse<std::map<std::string, std::string>>(assets.Read(path).value_or(""), &error);
        if (!texts) {
            log::Error("{} cannot be read: {}", path, error);
            continue;
        }
        for (auto& [key, text] : *texts) {
            // Each file is already a map, so a repeat here is between files, and the one listed
            // first keeps its text.
            if (!table.emplace(key, std::move(text)).second) log::Warning("{} repeats the key \"{}\"", path, key);
        }
    }
    return table;
}

bool Localization::SetLanguage(std::string_view nameOrCode) {
    const auto found = std::ranges::find_if(
        LANGUAGES, [&](const Language& language) { return language.name == nameOrCode || language.code == nameOrCode; });
    if (found == LANGUAGES.end()) return false;
    const Language* previous = std::exchange(current, &*found);
    if (previous == current) return true;
    // English leaves this table empty, as Lookup falls through to the other one. The signal waits
    // until both the language and its texts are in place.
    translated = found == LANGUAGES.begin() ? Table{} : Load(current->code);
    onLanguageChanged();
    return true;
}

// A pointer into the translated table lasts only until the language changes.
const std::string* Localization::Lookup(const std::string& key) const {
    for (const Table* table : {&translated, &english}) {
        if (const auto found = table->find(key); found != table->end()) return &found->second;
    }
    return nullptr;
}

std::string Tr(const std::string& key) {
    const std::string* text = GetLocalization().Lookup(key);
    if (!text) log::Error("There is no text with the key \"{}\"", key);
    return text ? *text : key;
}

std::string Tr(const std::string& key, std::string_view fallback) {
    const std::string* text = GetLocalization().Lookup(key);
    return text ? *text : std::string(fallback);
}

namespace {

std::string PlainText(const TextValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return std::visit([](const auto& number) { return fmt::format("{}", number); }, value);
}

/// Only "{0}" to "{9}", with nothing inside them: what a pattern that cannot be formatted falls back on.
std::string FillInPlainly(std::string_view pattern, const std::vector<TextValue>& values) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool isSlot = pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}';
        // A character below '0' becomes a huge unsigned number, so this comparison rejects it
        // along with slots past the values: with two values, "{1}" is filled and "{2}" is copied
        // as it stands.
        if (isSlot && std::size_t(pattern[i + 1] - '0') < values.size()) {
            text += PlainText(values[pattern[i + 1] - '0']);
            i += 2;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::string_view CurrentLocale() {
    const Localization* localization = TryUse<Localization>();
    return (localization ? localization->Current() : LANGUAGES[0]).locale;
}

}  // namespace

std::string FillIn(std::string_view pattern, const std::vector<TextValue>& values) {
    std::string error;
    if (auto text = FormatText(pattern, values, CurrentLocale(), &error)) return *std::move(text);
    log::Error("The text \"{}\" cannot be formatted: {}", pattern, error);
    return FillInPlainly(pattern, values);
}

Caption Caption::Key(std::string key) {
    Caption caption(std::move(key));
    caption.isKey = true;
    return caption;
}

std::string Caption::Resolve() const {
    std::string pattern = isKey ? Tr(text) : text;
    // Without values the braces are never parsed, so a plain caption may contain them.
    if (values.empty()) return pattern;
    const std::string_view locale = CurrentLocale();
    // The locale counts too, because a key missing from two languages gives the same English
    // pattern, which each may format differently. The plain result of a faulty pattern is kept as
    // well, so its error is not logged again on each call.
    if (pattern != formatted.pattern || locale != formatted.locale) {
        formatted.text = FillIn(pattern, values);
        formatted.pattern = std::move(pattern);
        formatted.locale = locale;
    }
    return formatted.text;
}

}  // namespace engine
