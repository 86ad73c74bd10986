// Every language says all that English says, with the same values filled in, and counts the way it counts.
#include <fmt/core.h>
#include <unicode/locid.h>
#include <unicode/plurrule.h>

#include <regex>
#include <set>

#include "engine/assets.h"
#include "engine/json.h"
#include "engine/localization.h"
#include "support/fixtures.h"

namespace {

using Table = std::map<std::string, std::string>;

/// Parsing keeps only one of a file's repeated keys, so they are looked for in its source.
bool RepeatsKey(std::string_view source, const std::string& key) {
    // The opening quote is part of the search, so a key never matches the tail of a longer one.
    // Two different positions mean two definitions, and a key found nowhere gives npos twice,
    // which counts as not repeated.
    const std::string definition = fmt::format("\"{}\":", key);
    return source.find(definition) != source.rfind(definition);
}

// Merges every file of one language into a single table. Problems are reported with EXPECT, so one
// bad file does not hide those in the files after it.
Table ReadTexts(std::string_view code) {
    Table texts;
    for (const std::string& path : engine::GetAssets().List(fmt::format("text/{}", code))) {
        const std::string source = engine::GetAssets().Read(path).value_or("");
        std::string error;
        const auto file = engine::json::Parse<Table>(source, &error);
        EXPECT_TRUE(file) << path << ": " << error;
        for (const auto& [key, text] : file.value_or(Table{})) {
            // The failed emplace catches a key that an earlier file already gave, and RepeatsKey
            // one that this file gives twice. The first text found is the one kept.
            EXPECT_TRUE(texts.emplace(key, text).second && !RepeatsKey(source, key)) << path << " repeats " << key;
        }
    }
    return texts;
}

/// The numbers of the values that a text takes: "{0}", or "{0, plural, ...}".
std::set<int> SlotsOf(const std::string& text) {
    // A comma or closing brace must follow the number, so the form "{1 coin}" inside a plural is
    // not taken for slot 1.
    static const std::regex SLOT(R"(\{\s*(\d+)\s*[,}])");
    std::set<int> slots;
    for (std::sregex_iterator each(text.begin(), text.end(), SLOT), end; each != end; ++each) {
        slots.insert(std::stoi((*each)[1]));
    }
    return slots;
}

/// "one", "few", ... : the forms that a text gives its count.
std::set<std::string> FormsOf(const std::string& text) {
    // A form's name follows either "plural," or the brace that closes the form before it. In "{0,
    // plural, one {# level} other {# levels}}" the first way finds "one" and the second finds
    // "other".
    static const std::regex FORM(R"((?:plural\s*,|\})\s*(zero|one|two|few|many|other)\s*\{)");
    std::set<std::string> forms;
    for (std::sregex_iterator each(text.begin(), text.end(), FORM), end; each != end; ++each) forms.insert((*each)[1]);
    return forms;
}

/// The forms that a language gives the counts a player meets, from none to a thousand.
std::set<std::string> FormsOfCounts(std::string_view locale) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::PluralRules> rules(
        icu::PluralRules::forLocale(icu::Locale(std::string(locale).c_str()), status));
    std::set<std::string> forms;
    // The status is tested before each use of the rules, because a failed forLocale may leave no
    // object to call. Russian yields one, few and many here; its "other" is for fractions, which
    // no whole count reaches.
    for (int count = 0; count <= 1000 && U_SUCCESS(status); ++count) {
        std::string form;
        forms.insert(rules->select(count).toUTF8String(form));
    }
    EXPECT_TRUE(U_SUCCESS(status)) << locale << ": " << u_errorName(status);
    return forms;
}

bool TakesACount(const std::string& text) {
    return text.find("plural") != text.npos;
}

// In Russian these counts need many, one, few, many and one. 21 is the case where English takes
// the plural and Russian the singular.
constexpr std::array COUNTS{0, 1, 2, 5, 21};

class Texts : public support::EngineTest {};

TEST_F(Texts, EveryTextCanBeFormattedWithAnyCount) {
    for (const engine::Language& language : engine::LANGUAGES) {
        for (const auto& [key, text] : ReadTexts(language.code)) {
            for (const int count : COUNTS) {
                std::string error;
                const auto formatted =
                    engine::FormatText(text, std::vector<engine::TextValue>(10, count), language.locale, &error);
                ASSERT_TRUE(formatted) << language.code << " " << key << ": " << error;
                // A brace left in the result means that part of the pattern came through as plain
                // text.
                EXPECT_EQ(formatted->find_first_of("{}"), std::string::npos) << language.code << " " << key;
            }
        }
    }
}

TEST_F(Texts, EveryCountHasAllTheFormsOfItsLanguage) {
    const Table english = ReadTexts("EN");
    for (const engine::Language& language : engine::LANGUAGES) {
        SCOPED_TRACE(language.name);
        const std::set<std::string> needed = FormsOfCounts(language.locale);
        for (const auto& [key, text] : ReadTexts(language.code)) {
            if (TakesACount(text)) {
                // includes needs both ranges sorted, which std::set guarantees. Only missing forms
                // fail: a Russian text may also give "other", though no whole count asks for it.
                EXPECT_TRUE(std::ranges::includes(FormsOf(text), needed)) << key << ": " << text;
            } else {
                // Russian has a word for each of its forms wherever English counts.
                EXPECT_FALSE(language.code == "RU" && TakesACount(english.at(key))) << key << " does not count";
            }
        }
    }
}

TEST_F(Texts, CountsReadRightInEnglishAndRussian) {
    struct Case {
        std::string_view key;
        int count;
        std::string_view english, russian;
    };
    // The last case checks digit grouping instead of word forms: 2400 gets a comma in English and
    // a no-break space in Russian.
    for (const auto& [key, count, english, russian] : std::initializer_list<Case>{
             {"33308_Detail", 1, "Bring 1 upgrade to its top level", "Доведите до максимума 1 улучшение"},
             {"33308_Detail", 2, "Bring 2 upgrades to their top level", "Доведите до максимума 2 улучшения"},
             {"33309_Detail", 5, "Collect from the ice-cream truck 5 times", "Заберите мороженое из фургона 5 раз"},
             {"33316_Detail", 21, "Earn the third star on 21 levels", "Получите третью звезду на 21 уровне"},
             {"quest_orders_description", 1, "Complete 1 order", "Выполните 1 заказ"},
             {"event_map_minutes", 1, "1 min", "1 минута"},
             {"event_map_minutes", 0, "0 mins", "0 минут"},
             {"tooltip_earn_coin", 2400, "Earn 2,400 coins.", "Заработайте 2\u00a0400 монет."},
         }) {
        for (const auto& [code, expected] : {std::pair{"EN", english}, std::pair{"RU", russian}}) {
            engine::GetLocalization().SetLanguage(code);
            EXPECT_EQ(engine::Caption::Key(std::string(key)).With(count).Resolve(), expected) << key;
        }
    }
}

TEST_F(Texts, EveryLanguageHasTheEnglishKeysOnceWithTheSameSlots) {
    const Table english = ReadTexts("EN");
    // Without this, an empty English table would leave the search for missing keys with nothing to
    // check.
    ASSERT_FALSE(english.empty());
    for (const engine::Language& language : engine::LANGUAGES) {
        SCOPED_TRACE(language.name);
        const Table texts = ReadTexts(language.code);
        for (const auto& [key, text] : english) EXPECT_TRUE(texts.contains(key)) << "lacks " << key;
        for (const auto& [key, text] : texts) {
            if (english.contains(key)) {
                // Sets are compared, so a translation may reorder its slots or use one twice, but
                // may not drop or add any.
                EXPECT_EQ(SlotsOf(text), SlotsOf(english.at(key))) << key;
            } else {
                ADD_FAILURE() << "English has no " << key;
            }
        }
    }
}

}  // namespace
