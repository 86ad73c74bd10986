#include "core/data/save_file.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <limits>

#include "core/data/data_controller.h"
#include "engine/json.h"
#include "engine/log.h"
#include "platform/files.h"
#include "platform/string_record.h"

namespace core {
namespace {

/// The game has written every key of the record, at every depth, since its first version, except these two records,
/// which a record that was never set may leave out, whole or in part; nothing that the player has won is in them. A
/// key added later belongs here too, or every earlier save would count as damaged, or as not whole.
constexpr std::string_view KEYS_THAT_MAY_BE_MISSING[] = {"achivementDatas", "profileDatas"};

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
SaveFileRead Mended(const std::string& name, const std::string& bytes, GameData record,
                    const std::vector<std::string>& filled) {
    std::vector<std::string> changes;
    BringIntoReach(record, changes);
    if (!changes.empty()) {
        engine::log::Warning("The save \"{}\" holds what play never reaches: {}", name, fmt::join(changes, ", "));
    }
    const bool isPartLost = std::ranges::any_of(filled, [](std::string_view place) {
        return TopLevelKey(place).size() + 1 == place.size() && !MayBeMissing(place);
    });
    return {.record = std::move(record), .isMended = !IsWholeSave(bytes), .isPartLost = isPartLost};
}

}  // namespace

SaveFileRead ReadSaveFile(const std::string& name) {
    platform::Files& files = platform::GetFiles();
    if (!files.Exists(name)) return {};
    const auto bytes = files.Read(name);
    if (!bytes) {
        engine::log::Error("The save \"{}\" cannot be opened", name);
        return {.isBlocked = true};
    }

    std::string error;
    std::vector<std::string> filled;
    if (auto record = Load(name, *bytes, error, filled)) return Mended(name, *bytes, std::move(*record), filled);
    engine::log::Error("The save \"{}\" is damaged: {}", name, error);

    // The data folder keeps a second copy of each save, which is sound unless both were damaged.
    const std::string backup = name + ".bak";
    auto copy = files.Exists(backup) ? files.Read(backup) : std::nullopt;
    if (!platform::SetAside(files, name)) return {.isBlocked = true};
    if (!copy) return {};
    filled.clear();
    if (auto record = Load(backup, *copy, error, filled)) {
        engine::log::Error("The save \"{}\" is taken from its second copy", name);
        SaveFileRead read = Mended(backup, *copy, std::move(*record), filled);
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

bool IsWholeSave(const std::string& bytes, std::string* why) {
    const auto text = platform::DecodeStringRecord(bytes);
    std::string error = "it is not a string record";
    auto record = text ? engine::json::Parse<GameData>(*text, &error) : std::nullopt;
    std::optional<std::string> flaw = error;
    if (record) {
        // Of what the load changes, only this needs no configuration; the rest is what the record holds, as written.
        record->CheckUpdateLevelState();
        flaw = engine::json::FirstChange(*text, *record, MayBeMissing);
        if (const auto place = flaw ? std::nullopt : FirstUnreachable(*record)) flaw = *place + " is out of reach";
    }
    if (why && flaw) *why = *flaw;
    return !flaw;
}

namespace {

struct Bounds {
    int least, most = std::numeric_limits<int>::max();
};

/// Every count of the record that play keeps within bounds, each with its place and its bounds: what says whether a
/// save is whole, and what brings one that is not into reach.
template <class Record, class Visit>
void ForEachBoundedCount(Record& record, const Visit& visit) {
    constexpr Bounds COUNT{0}, STARS{0, MAX_STARS}, UPGRADE{1, MAX_UPGRADE_LEVEL};
    // A piggy bank that was never filled is at 0, and read as its first level.
    constexpr Bounds PIGGY_LEVEL{0, int(DataController::pbStorageMilestone.size())};
    constexpr Bounds RANK{0, DataController::TOP_RANK}, TIER{0, TaskAndAchievementProgressData::TIERS};
    visit("xp", record.xp, COUNT);
    visit("gold", record.gold, COUNT);
    visit("ruby", record.ruby, COUNT);
    visit("energy", record.energy, COUNT);
    visit("pbRuby", record.pbRuby, COUNT);
    visit("IceCreamLevel", record.IceCreamLevel, COUNT);
    visit("rank", record.rank, RANK);
    visit("pbLevel", record.pbLevel, PIGGY_LEVEL);
    visit("IapDaily", record.IapDaily, COUNT);
    visit("userIapValue", record.userIapValue, COUNT);
    for (auto& item : record.itemStates) visit("itemStates.quantity", item.quantity, COUNT);
    for (auto& machine : record.machineStates) visit("machineStates.level", machine.level, UPGRADE);
    for (auto& ingredient : record.ingredientStates) visit("ingredientStates.level", ingredient.level, UPGRADE);
    for (auto& level : record.levelStates) visit("levelStates.level", level.level, STARS);
    for (auto& achievement : record.achivementDatas.ListAchivementData) {
        visit("achivementDatas.ListAchivementData.CurrentValue", achievement.CurrentValue, COUNT);
        visit("achivementDatas.ListAchivementData.idDone", achievement.idDone, COUNT);
    }
    auto& daily = record.dataDailyTask;
    visit("dataDailyTask.countCompeltedTask", daily.countCompeltedTask, COUNT);
    for (const auto& [place, list] :
         {std::pair{"achievementProgressDatas", &record.achievementProgressDatas},
          {"taskProgressData", &record.taskProgressData},
          {"dataDailyTask.listCurrentTask", &daily.listCurrentTask},
          {"dataDailyTask.listTempProgressCurrentTask", &daily.listTempProgressCurrentTask}}) {
        for (const TaskProgressPtr& task : *list) {
            if (!task) continue;  // no whole record holds one
            visit(place, task->Progress, COUNT);
            visit(place, task->curentLevel, TIER);
        }
    }
}

}  // namespace

std::optional<std::string> FirstUnreachable(const GameData& record) {
    std::optional<std::string> found;
    ForEachBoundedCount(record, [&](std::string_view place, auto value, Bounds bounds) {
        if (!found && (value < bounds.least || value > bounds.most)) found = std::string(place);
    });
    return found;
}

void BringIntoReach(GameData& record, std::vector<std::string>& changes) {
    ForEachBoundedCount(record, [&](std::string_view place, auto& value, Bounds bounds) {
        using Value = std::remove_reference_t<decltype(value)>;
        const Value nearest = std::clamp(value, Value(bounds.least), Value(bounds.most));
        if (nearest == value) return;
        changes.push_back(fmt::format("{} {} brought to {}", place, value, nearest));
        value = nearest;
    });
}

void WriteSaveFile(const std::string& name, const GameData& record, std::function<void(bool)> done) {
    platform::GetFiles().WriteBehind(name, platform::EncodeStringRecord(engine::json::Write(record)), std::move(done));
}

}  // namespace core
