/*
 * Checks how message patterns are filled with values in a given language: plural forms, number
 * formats and the fallback for faulty patterns. FormatText reports a fault to its caller, FillIn
 * logs it and still returns a text, and a Caption keeps its pattern until it is resolved.
 */
#include "engine/localization.h"
#include "support/fixtures.h"

namespace {

using namespace engine;

constexpr std::string_view DISHES = "{0, plural, one {# plat} other {# plats}}";

class Texts : public support::EngineTest {};

TEST_F(Texts, CountsTakeTheFormsAndTheDigitsOfTheLanguage) {
    struct Case {
        std::string_view pattern, locale;
        TextValue count;
        std::string_view expected;
    };
    // Russian takes one for 21, few for 22, many for 11 and other for the fraction 1.5. French,
    // unlike English, counts 0 as one.
    const std::string_view russian = "{0, plural, one {# ключ} few {# ключа} many {# ключей} other {# ключа}}";
    for (const auto& [pattern, locale, count, expected] : std::initializer_list<Case>{
             {DISHES, "en", std::int64_t(0), "0 plats"},
             {DISHES, "fr", std::int64_t(0), "0 plat"},
             {DISHES, "fr", std::int64_t(2), "2 plats"},
             {russian, "ru", std::int64_t(21), "21 ключ"},
             {russian, "ru", std::int64_t(22), "22 ключа"},
             {russian, "ru", std::int64_t(11), "11 ключей"},
             {russian, "ru", 1.5, "1,5 ключа"},
             {"{0} / {1}", "de", std::int64_t(12500), "12.500 / {1}"},
             {"{0}", "en", std::string("{1}"), "{1}"},
         }) {
        // One value is passed, so a {1} in the pattern stays as it is. A {1} inside the value
        // stays too: inserted text is not read as a pattern.
        EXPECT_EQ(FormatText(pattern, {count}, locale), expected) << pattern << " " << locale;
    }
}

TEST_F(Texts, AFaultyPatternIsLoggedAndFilledInPlainly) {
    std::string error;
    EXPECT_FALSE(FormatText("{1}/{0} {2} {", {"a", "b"}, "en", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(FormatText(DISHES, {"a"}, "en", &error)) << "a text cannot choose a plural form";

    driver.AllowError("cannot be formatted");
    // Places that have a value are still filled; {2} has none and the open brace is no place, so
    // both remain.
    EXPECT_EQ(FillIn("{1}/{0} {2} {", {"a", "b"}), "b/a {2} {");
    EXPECT_TRUE(driver.HasLogged("{1}/{0} {2} {"));
}

TEST_F(Texts, ACaptionFollowsTheLanguage) {
    const Caption caption = Caption(std::string(DISHES)).With(0);
    EXPECT_EQ(caption.Resolve(), "0 plats");
    // The same caption must give the new form, so its text cannot be fixed when it is built. The
    // language code is accepted in capitals.
    GetLocalization().SetLanguage("FR");
    EXPECT_EQ(caption.Resolve(), "0 plat");
}

}  // namespace
