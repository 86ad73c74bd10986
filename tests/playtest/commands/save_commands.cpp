// Looking at the save, and setting it up. A FIELD is a key of the save or a path into it
// ("dataDailyTask.hasClaimBonus", "gameResultRecords.4"), or one of: keys, tier, stars.C_L, item.ID, machine.ID,
// ingredient.ID.

#include <nlohmann/json.hpp>

#include "core/data/data_controller.h"
#include "engine/json.h"
#include "engine/string_tools.h"
#include "platform/local/local_cloud.h"
#include "playtest/progress.h"
#include "playtest/script.h"

namespace playtest {
namespace {

using core::Data;
using engine::json::Json;

/// A field that is not simply a place in the save's JSON. `set` is empty for one that is only computed.
struct Shortcut {
    // Both functions read or change the live data when called, not when the shortcut is found.
    std::function<int()> get;
    std::function<void(int)> set;
};

// Returns nothing for a field that is to be looked up in the save's JSON instead. A path such as
// "dataDailyTask.hasClaimBonus" also has two parts, but its first part matches none of the kinds
// below and it falls through to the end.
std::optional<Shortcut> FindShortcut(const std::string& field) {
    if (field == "keys") return Shortcut{[] { return Data().GetTotalKeyGranted(); }};
    if (field == "tier") return Shortcut{[] { return Data().GetGameData().PlayerTier(); }};

    const auto parts = engine::Split(field, '.');
    if (parts.size() != 2) return std::nullopt;
    if (const auto level = core::LevelId::Parse(parts[1]); level && parts[0] == "stars") {
        // Captured by reference in both functions, so the store has to outlive the shortcut. The
        // callers here use the shortcut at once and drop it.
        auto& store = core::RestaurantStore::Of(level->chapter);
        return Shortcut{[&store, level] { return store.GetLevelState(level->chapter, level->level); },
                        [&store, level](int stars) {
                            // An event chapter's stars go to the store and to its game data; those
                            // of other chapters go to the game data alone.
                            if (core::IsEventChapter(level->chapter))
                                store.SetLevelState(level->chapter, level->level, stars);
                            store.GetGameData().SetLevelState(level->chapter, level->level, stars);
                        }};
    }
    // A second part that is no number becomes 0, which goes unused when the field is an ordinary
    // path.
    const int id = engine::ParseInt(parts[1]).value_or(0);
    if (parts[0] == "item") {
        // `AddItem` takes a difference, so the wanted count is turned into one: going from 5 to 3
        // adds -2.
        return Shortcut{[id] { return Data().GetItemQuantity(id); },
                        [id](int count) { Data().AddItem(id, count - Data().GetItemQuantity(id)); }};
    }
    if (parts[0] == "machine") {
        return Shortcut{[id] { return Data().GetMachineLevel(id); }, [id](int to) { Data().SetMachineLevel(id, to); }};
    }
    if (parts[0] == "ingredient") {
        return Shortcut{[id] { return Data().GetIngredientLevel(id); },
                        [id](int to) { Data().SetIngredientLevel(id, to); }};
    }
    return std::nullopt;
}

Json SaveAsJson() {
    // Goes through text to get a tree of its own. Edits to that tree do not reach the live record
    // until `WriteField` reads them back.
    return Json::parse(engine::json::Write(Data().GetGameData()));
}

Json& Place(Json& save, const std::string& field) {
    // A path with dots becomes a JSON pointer: "gameResultRecords.4" turns into
    // "/gameResultRecords/4".
    const Json::json_pointer path("/" + engine::ReplaceAll(field, ".", "/"));
    // Checked first, because indexing a tree that can be changed may create the missing member,
    // and a misspelt field would then pass unnoticed. The reference returned points into `save`,
    // so the caller has to keep that tree.
    if (!save.contains(path)) throw ScriptError(fmt::format("the save has no field \"{}\"", field));
    return save[path];
}

/// Anything that is not JSON is a string.
Json ValueOf(const std::string& text) {
    // The `false` turns exceptions off, and bad input comes back as a discarded value. So `12` is
    // a number, `true` a boolean and `abc` the string "abc".
    Json value = Json::parse(text, nullptr, false);
    return value.is_discarded() ? Json(text) : value;
}

Json ReadField(const std::string& field) {
    if (const auto shortcut = FindShortcut(field)) return shortcut->get();
    Json save = SaveAsJson();
    // Returned by value, so the piece is copied out before the local tree is gone.
    return Place(save, field);
}

void WriteField(const std::string& field, const Json& value) {
    if (const auto shortcut = FindShortcut(field)) {
        // Shortcuts take whole numbers only, and one without a setter, such as `keys` or `tier`,
        // is refused.
        if (!shortcut->set || !value.is_number_integer()) throw ScriptError("that cannot be set");
        return shortcut->set(value.get<int>());
    }
    Json save = SaveAsJson();
    Place(save, field) = value;
    // Only the one key is read back, over the live record, so that the rest of it stays as it is.
    const std::string key = engine::Split(field, '.').front();
    // Takes the whole top-level value, even for a deeper path: a change to
    // "dataDailyTask.hasClaimBonus" sends back all of "dataDailyTask". The inner braces make an
    // object with that one member.
    const Json change{{key, save[key]}};
    // A trial run into a fresh record. The real one below moves the live record in, so a wrong
    // type has to be found before that.
    if (!engine::json::FromTree<core::GameData>(change)) throw ScriptError("the value has the wrong type");
    core::GameData& record = Data().GetGameData();
    record = *engine::json::FromTree<core::GameData>(change, nullptr, std::move(record));
}

bool Holds(const Json& actual, const std::string& expected) {
    // The longer signs come first, since ">=5" also starts with ">" and would otherwise leave "=5"
    // as the bound.
    for (const std::string_view sign : {">=", "<=", ">", "<"}) {
        if (!expected.starts_with(sign)) continue;
        const Json bound = ValueOf(expected.substr(sign.size()));
        if (!bound.is_number() || !actual.is_number()) throw ScriptError("only numbers can be compared");
        // Equal values pass only if the sign has an "=": 5 holds for ">=5" but not for ">5".
        // Otherwise the direction decides: for 3 against "<5", "greater" is false and "starts with
        // >" is false, so they agree and it holds.
        return actual == bound ? sign.ends_with('=') : (actual > bound) == sign.starts_with('>');
    }
    // Types count here: a string "12" in the save does not equal a bare 12, so the script has to
    // write it in quotes.
    return actual == ValueOf(expected);
}

const Command EXPECT("expect", "FIELD [> < >= <=] VALUE",
                     "a field of the save; also keys, tier, stars.C_L, item.ID, machine.ID, ingredient.ID",
                     [](Driver&, Arguments& arguments) {
                         EnsureLoaded();
                         const Json actual = ReadField(arguments.Word());
                         // The raw rest of the line is compared, so that a JSON value may contain
                         // blanks. A blank after the sign, as in `>= 5`, is skipped by the JSON
                         // parser.
                         Require(Holds(actual, arguments.Raw()), "it is {}", actual.dump());
                     });

const Command SET("set", "FIELD VALUE", "set-up: changes a field of the save, and writes it",
                  [](Driver&, Arguments& arguments) {
                      EnsureLoaded();
                      const std::string field = arguments.Word();
                      WriteField(field, ValueOf(arguments.Raw()));
                      // Announced after the field has changed, so that listeners read the new
                      // value, and before the save is written.
                      Data().onDataChange();
                      WriteSaveNow();
                  });

const Command PROGRESS("progress", "C_L", "set-up: the save of a player with every key up to that level",
                       [](Driver&, Arguments& arguments) {
                           const auto [chapter, level] = arguments.Level();
                           SetProgress({chapter, level});
                       });

const Command REMOTE("remote", "KEY JSON", "set-up: a remote value, which the game reads at its next load",
                     [](Driver&, Arguments& arguments) {
                         const std::string key = arguments.Word();
                         engine::Use<platform::LocalRemoteConfig>().Publish(key, arguments.Raw());
                     });

const DumpSection SAVE("save", [](Driver&) {
    // `TryInstance` allows for there being no controller yet; the dump then says "null", as it
    // does before the data is loaded.
    auto* data = core::DataController::TryInstance();
    return data && data->IsLoaded() ? engine::json::Write(data->GetGameData()) : "null";
});

}  // namespace
}  // namespace playtest
