#pragma once

#include <fmt/core.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/signal.h"

namespace engine {

class Assets;

struct Language {
    std::string_view name;
    std::string_view code;
    std::string_view ownName;
    std::string_view locale;  ///< whose plural rules and digit grouping the texts follow
};

inline constexpr std::array<Language, 12> LANGUAGES{{
    {"English", "EN", "English", "en"},
    {"French", "FR", "Français", "fr"},
    {"Indonesian", "ID", "Indonesia", "id"},
    {"German", "DE", "Deutsch", "de"},
    {"Spanish", "ES", "Español", "es"},
    {"Italian", "IT", "Italiano", "it"},
    {"Chinese", "CN", "中文", "zh_Hans"},
    {"Korean", "KR", "한국어", "ko"},
    {"Japanese", "JP", "日本語", "ja"},
    {"Russian", "RU", "Русский", "ru"},
    {"Portuguese", "PT", "Português", "pt_BR"},
    {"Vietnamese", "VN", "Tiếng Việt", "vi"},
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

/// What fills a slot of a text. A number takes the plural forms and the digit grouping of the language.
using TextValue = std::variant<std::string, std::int64_t, double>;

template <class Value>
TextValue ToTextValue(const Value& value) {
    if constexpr (std::is_integral_v<Value> && !std::is_same_v<Value, bool> && !std::is_same_v<Value, char>) {
        return std::int64_t(value);
    } else if constexpr (std::is_floating_point_v<Value>) {
        return double(value);
    } else if constexpr (std::is_convertible_v<const Value&, std::string_view>) {
        return std::string(std::string_view(value));
    } else {
        return fmt::format("{}", value);
    }
}

/// Formats a text for a language given by its `locale`. "{0}", "{1}", ... take the values, and a count chooses the
/// words that suit it: "{0, plural, one {# dish} other {# dishes}}". Null, with the reason in `error`, for a pattern
/// that cannot be read or a value that does not suit its slot.
std::optional<std::string> FormatText(std::string_view pattern, const std::vector<TextValue>& values,
                                      std::string_view locale, std::string* error = nullptr);

/// `FormatText` in the current language. A faulty pattern is logged and has its plain slots filled in, so it cannot
/// fail.
std::string FillIn(std::string_view pattern, const std::vector<TextValue>& values);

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
        filled.values = {ToTextValue(values)...};
        return filled;
    }

    std::string Resolve() const;
    bool IsEmpty() const { return text.empty(); }

private:
    /// Labels resolve their caption every frame, so the last formatted text is kept for as long as it holds.
    struct Formatted {
        std::string pattern;
        std::string_view locale;
        std::string text;
    };

    std::string text;
    std::vector<TextValue> values;
    bool isKey = false;
    mutable Formatted formatted;
};

inline namespace literals {
inline Caption operator""_tr(const char* key, std::size_t length) {
    return Caption::Key({key, length});
}
}  // namespace literals

}  // namespace engine
