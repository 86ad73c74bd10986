#pragma once

#include <fmt/core.h>

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/signal.h"

namespace engine {

class Assets;

struct Language {
    std::string_view name;
    std::string_view code;
    std::string_view ownName;
};

inline constexpr std::array<Language, 12> LANGUAGES{{
    {"English", "EN", "English"},
    {"French", "FR", "Français"},
    {"Indonesian", "ID", "Indonesia"},
    {"German", "DE", "Deutsch"},
    {"Spanish", "ES", "Español"},
    {"Italian", "IT", "Italiano"},
    {"Chinese", "CN", "中文"},
    {"Korean", "KR", "한국어"},
    {"Japanese", "JP", "日本語"},
    {"Russian", "RU", "Русский"},
    {"Portuguese", "PT", "Português"},
    {"Vietnamese", "VN", "Tiếng Việt"},
}};

/// Texts by key, from every file of text/<CODE>/. A key that a language lacks reads in English.
class Localization {
public:
    explicit Localization(const Assets& assets);

    const Language& Current() const { return *current; }
    /// By name or by code; returns false, changing nothing, for a language that the game lacks.
    bool SetLanguage(std::string_view nameOrCode);
    /// Null when not even English has the key.
    const std::string* Lookup(const std::string& key) const;

    Signal<> onLanguageChanged;

private:
    using Table = std::unordered_map<std::string, std::string>;

    Table Load(std::string_view code) const;

    const Assets& assets;
    const Language* current = &LANGUAGES[0];
    Table english, translated;
};

Localization& GetLocalization();

/// The text of a key. A missing key is a logged error and reads as itself.
std::string Tr(const std::string& key);
std::string Tr(const std::string& key, std::string_view fallback);

/// Puts the values in place of "{0}", "{1}", ... Unlike a format string, a faulty pattern cannot fail.
std::string FillIn(std::string_view pattern, const std::vector<std::string>& values);

/// What a label shows: either plain text, or a key that follows the current language.
///
///     label.Set("120/300");  label.Set("shop_title"_tr);  label.Set("keys_owned"_tr.With(7, 15));
class Caption {
public:
    Caption() = default;
    Caption(std::string text) : text(std::move(text)) {}
    Caption(const char* text) : text(text) {}
    static Caption Key(std::string key);

    /// Values for "{0}", "{1}", ...
    template <class... Values>
    Caption With(const Values&... values) const {
        Caption filled = *this;
        filled.values = {fmt::format("{}", values)...};
        return filled;
    }

    std::string Resolve() const;
    bool IsEmpty() const { return text.empty(); }

private:
    std::string text;
    std::vector<std::string> values;
    bool isKey = false;
};

inline namespace literals {
inline Caption operator""_tr(const char* key, std::size_t length) {
    return Caption::Key({key, length});
}
}  // namespace literals

}  // namespace engine
