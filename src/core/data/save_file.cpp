#include "core/data/save_file.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/data/data_controller.h"
#include "engine/json.h"
#include "engine/log.h"
#include "platform/files.h"
#include "platform/string_record.h"

namespace core {
namespace {

/// The game has written every key of the record, at every depth, since its first version, except these: two records
/// that a record which never set them may leave out, whole or in part, and two lists that a save may leave unset, which
/// the load reads as empty; nothing that the player has won is lost with them. A key added later belongs here too, or
/// every earlier save would count as damaged, or as not whole.
constexpr std::string_view KEYS_THAT_MAY_BE_MISSING[] = {"achivementDatas", "profileDatas", "customerCollection",
                                                         "restaurantRewardRecords"};

/// The top-level key of a place such as ".ruby" or ".levelStates[3].id".
std::string_view TopLevelKey(std::string_view place) {
    place.remove_prefix(1);
    return place.substr(0, place.find_first_of(".["));
}

bool MayBeMissing(std::string_view place) {
    return std::ranges::count(KEYS_THAT_MAY_BE_MISSING, TopLevelKey(place)) > 0;
}

/// `filled` gets the places that the load left at their defaults.
std::optional<GameData> Decode(const std::string& bytes, std::string& error, std::vector<std::string>& filled) {
    error = "it is not a string record";
    const auto text = platform::DecodeStringRecord(bytes);
    if (!text) return std::nullopt;
    return engine::json::ParseNotingDefaults<GameData>(*text, filled, &error);
}

std::optional<GameData> Load(const std::string& name, const std::string& bytes, std::string& error,
                             std::vector<std::string>& filled) {
    auto record = Decode(bytes, error, filled);
    if (record && !filled.empty()) {
        engine::log::Warning("The save \"{}\" has no value at {}; {} read as the defaults", name,
                             engine::json::NamePlaces(filled), filled.size() > 1 ? "they are" : "it is");
    }
    return record;
}

/// What play never reaches is brought into reach; a file that is not whole is marked to be written again, so that
/// the next start finds a whole one.
SaveFileRead Mended(const std::string& name, const std::string& bytes, const engine::json::Table& table, GameData record,
                    const std::vector<std::string>& filled) {
    std::vector<std::string> changes;
    BringIntoReach(record, table, changes);
    if (!changes.empty()) {
        engine::log::Warning("The save \"{}\" holds what play never reaches: {}", name, fmt::join(changes, ", "));
    }
    const bool isPartLost = std::ranges::any_of(filled, [](std::string_view place) {
        return TopLevelKey(place).size() + 1 == place.size() && !MayBeMissing(place);
    });
    return {.record = std::move(record), .isMended = !IsWholeSave(bytes, table), .isPartLost = isPartLost};
}

}  // namespace

SaveFileRead ReadSaveFile(const std::string& name, const engine::json::Table& table) {
    platform::Files& files = platform::GetFiles();
    if (!files.Exists(name)) return {};
    const auto bytes = files.Read(name);
    if (!bytes) {
        engine::log::Error("The save \"{}\" cannot be opened", name);
        return {.isBlocked = true};
    }

    std::string error;
    std::vector<std::string> filled;
    if (auto record = Load(name, *bytes, error, filled)) return Mended(name, *bytes, table, std::move(*record), filled);
    engine::log::Error("The save \"{}\" is damaged: {}", name, error);

    // The data folder keeps a second copy of each save, which is sound unless both were damaged.
    const std::string backup = name + ".bak";
    auto copy = files.Exists(backup) ? files.Read(backup) : std::nullopt;
    if (!platform::SetAside(files, name)) return {.isBlocked = true};
    if (!copy) return {};
    filled.clear();
    if (auto record = Load(backup, *copy, error, filled)) {
        engine::log::Error("The save \"{}\" is taken from its second copy", name);
        SaveFileRead read = Mended(backup, *copy, table, std::move(*record), filled);
        read.isMended = true;  // the first copy is gone
        return read;
    }
    engine::log::Error("The second copy of the save \"{}\" is damaged too: {}", name, error);
    return {};
}

bool ReadsAsSave(const std::string& bytes) {
    std::string error;
    std::vector<std::string> filled;
    return Decode(bytes, error, filled).has_value();
}

bool IsAnotherSave(const std::string& copy, const std::string& named) {
    const auto timeOf = [](const std::string& bytes) -> std::optional<std::int64_t> {
        const auto text = platform::DecodeStringRecord(bytes);
        const auto record = text ? engine::json::Parse<GameData>(*text) : std::nullopt;
        return record ? std::optional(record->SaveTime) : std::nullopt;
    };
    const auto time = timeOf(copy);
    return !time || time != timeOf(named);
}

bool IsWholeSave(const std::string& bytes, const engine::json::Table& table, std::string* why) {
    const auto text = platform::DecodeStringRecord(bytes);
    std::string error = "it is not a string record";
    auto record = text ? engine::json::Parse<GameData>(*text, &error) : std::nullopt;
    std::optional<std::string> flaw = error;
    if (record) {
        // Of what the load changes, only this needs no configuration; the rest is what the record holds, as written.
        record->CheckUpdateLevelState();
        flaw = engine::json::FirstChange(*text, *record, MayBeMissing);
        if (!flaw) flaw = table.FirstOutside(engine::json::Json::parse(*text));
    }
    if (why && flaw) *why = *flaw;
    return !flaw;
}

std::optional<std::string> FirstUnreachable(const GameData& record, const engine::json::Table& table) {
    return table.FirstOutside(engine::json::Json::parse(engine::json::Write(record)));
}

void BringIntoReach(GameData& record, const engine::json::Table& table, std::vector<std::string>& changes) {
    auto tree = engine::json::Json::parse(engine::json::Write(record));
    const std::size_t before = changes.size();
    table.BringIntoReach(tree, changes);
    if (changes.size() == before) return;
    if (auto brought = engine::json::FromTree<GameData>(tree)) record = std::move(*brought);
}

void WriteSaveFile(const std::string& name, const GameData& record, std::function<void(bool)> done) {
    platform::GetFiles().WriteBehind(name, platform::EncodeStringRecord(engine::json::Write(record)), std::move(done));
}

}  // namespace core
