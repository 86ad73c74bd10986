// Every language says all that English says, with the same values filled in.
#include <fmt/core.h>

#include <set>

#include "engine/assets.h"
#include "engine/json.h"
#include "engine/localization.h"
#include "support/fixtures.h"

namespace {

using Table = std::map<std::string, std::string>;

/// Parsing keeps only one of a file's repeated keys, so they are looked for in its source.
bool RepeatsKey(std::string_view source, const std::string& key) {
    const std::string definition = fmt::format("\"{}\":", key);
    return source.find(definition) != source.rfind(definition);
}

Table ReadTexts(std::string_view code) {
    Table texts;
    for (const std::string& path : engine::GetAssets().List(fmt::format("text/{}", code))) {
        const std::string source = engine::GetAssets().Read(path).value_or("");
        std::string error;
        const auto file = engine::json::Parse<Table>(source, &error);
        EXPECT_TRUE(file) << path << ": " << error;
        for (const auto& [key, text] : file.value_or(Table{})) {
            EXPECT_TRUE(texts.emplace(key, text).second && !RepeatsKey(source, key)) << path << " repeats " << key;
        }
    }
    return texts;
}

std::set<std::string> SlotsOf(const std::string& text) {
    std::set<std::string> slots;
    for (auto open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
        slots.insert(text.substr(open, text.find('}', open) - open + 1));
    }
    return slots;
}

class Texts : public support::EngineTest {};

TEST_F(Texts, EveryLanguageHasTheEnglishKeysOnceWithTheSameSlots) {
    const Table english = ReadTexts("EN");
    ASSERT_FALSE(english.empty());
    for (const engine::Language& language : engine::LANGUAGES) {
        SCOPED_TRACE(language.name);
        const Table texts = ReadTexts(language.code);
        for (const auto& [key, text] : english) EXPECT_TRUE(texts.contains(key)) << "lacks " << key;
        for (const auto& [key, text] : texts) {
            if (english.contains(key)) {
                EXPECT_EQ(SlotsOf(text), SlotsOf(english.at(key))) << key;
            } else {
                ADD_FAILURE() << "English has no " << key;
            }
        }
    }
}

}  // namespace
