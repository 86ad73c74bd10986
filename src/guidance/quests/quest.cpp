/*
 * Turns messages from the bus into progress on short goals and keeps that progress in one file per
 * quest. A definition's kind picks the subclass, `Handle` adds the subclass's `Score` to a count
 * in memory, and the file changes when the quest is activated, dropped, claimed or saved outright.
 * Loading takes the progress alone from the file and leaves the rest to the definition, so a new
 * reward or text reaches players who already have a file. The loaded bytes are then held against
 * rules built from the same definitions, and a file that departs from them is written again.
 */
#include "guidance/quests/quest.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/data/data_controller.h"
#include "core/data/saturating.h"
#include "engine/assets.h"
#include "engine/json.h"
#include "engine/string_tools.h"
#include "guidance/goal_parts.h"
#include "platform/files.h"

namespace guidance {

using core::Message;
using engine::json::Fields;

namespace {

/// Counts the gold earned; spending takes none of it back.
class CoinQuest : public Quest {
    using Quest::Quest;

    // A message of 50 followed by one of -30 leaves the count at 50, not 20.
    int Score(const Message& message) const override { return std::max(message.Int(0), 0); }
};

/// Counts every message of its type.
class CommonQuest : public Quest {
    using Quest::Quest;

    int Score(const Message&) const override { return 1; }
};

/// Counts the uses of one item, and is offered only once that item is unlocked.
class ItemQuest : public Quest {
    using Quest::Quest;

    // Asked when candidates for a draw are gathered; a quest that is already active is not tested
    // again.
    bool MeetUnlockRequirement() const override { return core::Data().IsItemUnlocked(definition.itemType); }
    // The comparison turns into 1 or 0, so each matching message adds one use.
    int Score(const Message& message) const override { return message.Int(0) == definition.itemType; }
    void DescribeOwnField(Fields& field) override { field("itemType", definition.itemType); }
};

/// Counts the wins that meet a condition.
class LevelQuest : public Quest {
    using Quest::Quest;

    // The places of the values in the win message: BURNED reads `Int(1)`, UNSERVED reads `Int(3)`.
    // The order must match the sender's, because moving an enumerator changes which value a quest
    // tests.
    enum WinValue { STARS_BEFORE, BURNED, THROWN, UNSERVED };

    int Score(const Message& win) const override {
        switch (definition.questType) {
            case LevelQuestType::AnyWin:
                return 1;
            case LevelQuestType::NoBurning:
                return win.Int(BURNED) == 0;
            case LevelQuestType::NoThrowing:
                return win.Int(THROWN) == 0;
            case LevelQuestType::NobodyUnserved:
                return win.Int(UNSERVED) == 0;
            case LevelQuestType::ReplayThreeStars:
                return win.Int(STARS_BEFORE) == core::MAX_STARS;
        }
        // Reached only with a number outside the enum, which then scores nothing. Since the switch
        // has no default, a compiler can warn when a new enumerator is left out.
        return 0;
    }
    void DescribeOwnField(Fields& field) override { field("questType", definition.questType); }
};

/// Counts the upgrades to the top level, or else the gold spent on upgrades.
class UpgradeQuest : public Quest {
    using Quest::Quest;

    enum UpgradeValue { NEW_LEVEL, COST };

    int Score(const Message& upgrade) const override {
        // The two modes give `count` different units. An upgrade to the top level that costs 300
        // adds 1 in the first and 300 in the second, so the definition's threshold must be written
        // to suit its flag.
        return definition.isLevelQuest ? upgrade.Int(NEW_LEVEL) == core::MAX_UPGRADE_LEVEL : upgrade.Int(COST);
    }
    void DescribeOwnField(Fields& field) override { field("isLevelQuest", definition.isLevelQuest); }
};

}  // namespace

// The name must match exactly, and callers have to test for null. A new kind that writes a field
// of its own also needs an entry in `OwnFieldOf` and a member in `QuestFile`, or its saved files
// will not be judged by the right field.
std::unique_ptr<Quest> Quest::Create(QuestDefinition definition) {
    if (definition.kind == "CoinQuest") return std::make_unique<CoinQuest>(std::move(definition));
    if (definition.kind == "CommonQuest") return std::make_unique<CommonQuest>(std::move(definition));
    if (definition.kind == "ItemQuest") return std::make_unique<ItemQuest>(std::move(definition));
    if (definition.kind == "LevelQuest") return std::make_unique<LevelQuest>(std::move(definition));
    if (definition.kind == "UpgradeQuest") return std::make_unique<UpgradeQuest>(std::move(definition));
    return nullptr;
}

std::string Quest::Name() const {
    return TextOr(State().nameKey, State().defaultName);
}

std::string Quest::Description() const {
    return engine::FillIn(TextOr(State().descriptionKey, State().description),
                          {engine::ToTextValue(RewardThreshold())});
}

// The count may run past the threshold. With 12 of 10 the player reads the completed text and
// never "12/10".
std::string Quest::Progress() const {
    return IsCompleted() ? TextOr("achi_complete", "Completed")
                         : fmt::format("{}/{}", State().count, RewardThreshold());
}

// Without an `other` the result is never 0, which lets `Candidates` pass null to exclude nothing.
// Id 3 against id 5 gives -1.
int Quest::CompareTo(const Quest* other) const {
    if (!other || State().id > other->State().id) return 1;
    return State().id < other->State().id ? -1 : 0;
}

// The type comes from the definition and loading never overwrites it, so `UnRegister` names the
// same type that was subscribed here.
void Quest::Register() {
    core::MessageManager::Instance().AddSubcriber(State().messageType, *this);
}

void Quest::UnRegister() {
    core::MessageManager::Instance().RemoveSubcriber(State().messageType, *this);
}

// Neither activation nor completion is tested here: being registered is what makes a quest count.
// The sum saturates, so a long run of large scores cannot wrap round to a negative count.
void Quest::Handle(const Message& message) {
    definition.data.count = core::SaturatedSum(State().count, Score(message));
}

// Neither clears the count nor subscribes. The count starts at zero because `Deactive` cleared it
// earlier, and the caller must call `Register` before messages arrive.
void Quest::Active() {
    definition.data.isActivated = true;
    SaveToJson();
}

// Unsubscribes first, so that nothing counts towards a dropped quest, and saves last, so that the
// file holds the cleared state. A draw calls this on quests that were never registered, so
// removing an absent subscriber has to be harmless.
void Quest::Deactive() {
    UnRegister();
    Reset();
    SaveToJson();
}

void Quest::Claim() {
    definition.data.isClaimed = true;
    SaveToJson();
}

// Changes memory only; a caller that wants the cleared state kept must save it, as `Deactive`
// does.
void Quest::Reset() {
    QuestData& data = definition.data;
    data.count = data.tmpCount = 0;
    data.isClaimed = data.isActivated = false;
}

// An asset named "Big Win" is kept in "Big_Win.quest". Names that differ only by a space against
// an underscore would share a file, so definitions must not differ by that alone.
// `QuestFiles::ownFields` uses the same names as keys.
std::string Quest::FileName() const {
    return SAVE_FOLDER + engine::ReplaceAll(definition.assetName, " ", "_") + ".quest";
}

// The text is made at the moment of the call, so later counting needs another save. It holds the
// whole record, but a load takes only the progress from it.
void Quest::SaveToJson() const {
    platform::GetFiles().WriteBehind(FileName(), engine::json::Write(*this));
}

namespace {

/// The counts of a quest's file that play keeps within bounds, with their places and least values: what says whether
/// the file is whole, and what brings one that is not into reach.
template <class Data, class Visit>
void ForEachBoundedCount(Data& data, const Visit& visit) {
    visit("count", data.count, 0);
    visit("tmpCount", data.tmpCount, 0);
}

}  // namespace

void Quest::BringIntoReach(QuestData& data, std::vector<std::string>& changes) {
    ForEachBoundedCount(data, [&](std::string_view place, int& value, int least) {
        if (value >= least) return;
        // The line is made before the value is overwritten, so it can name both: a count of -4 is
        // noted as "count -4 brought to 0".
        changes.push_back(fmt::format("{} {} brought to {}", place, value, least));
        value = least;
    });
}

// Works on a separate record and touches the definition only once a readable one is in hand, so
// each early return leaves the quest as it was.
bool Quest::LoadFromJson(const QuestFiles& rules) {
    platform::Files& files = platform::GetFiles();
    const std::string name = FileName();
    const auto text = files.Read(name);
    if (!text) return false;
    std::string error;
    std::vector<std::string> filled;
    auto stored = ReadProgress(*text, error, filled);
    if (!stored) {
        engine::log::Warning("Ignoring the damaged file {}: {}", name, error);
        // The data folder keeps a second copy, which is sound unless both were damaged.
        const std::string backup = name + ".bak";
        // The copy is read into memory before the damaged file is set aside, so the recovery does
        // not depend on what that step does to the files.
        const auto copy = files.Exists(backup) ? files.Read(backup) : std::nullopt;
        platform::SetAside(files, name);
        filled.clear();
        // Without a copy the second parse is skipped. With one, its result replaces `stored`, and
        // the steps below treat it like a first-time success.
        if (!copy || !(stored = ReadProgress(*copy, error, filled))) return false;
        engine::log::Warning("The quest {} is taken from its second copy", name);
    }
    // A missing key is no reason to reject the file: one without "count" loads with a count of 0
    // and is only logged.
    if (!filled.empty()) {
        engine::log::Warning("The quest file {} has no value at {}; {} read as the defaults", name,
                             engine::json::NamePlaces(filled), filled.size() > 1 ? "they are" : "it is");
    }
    std::vector<std::string> changes;
    BringIntoReach(*stored, changes);
    if (!changes.empty()) {
        engine::log::Warning("The quest file {} holds what play never reaches: {}", name, fmt::join(changes, ", "));
    }
    QuestData& data = definition.data;
    data.isActivated = stored->isActivated;
    data.isClaimed = stored->isClaimed;
    // The seen count is taken from `count`, not from the file's own "tmpCount", so progress made
    // before this start is treated as already shown.
    data.count = data.tmpCount = stored->count;
    // Written again as the game writes it, so that the next start finds a whole file.
    if (!IsWholeFile(name, *text, rules)) SaveToJson();
    return true;
}

namespace {

/// A quest's file as the game writes it: its record, and the one field of its kind.
struct QuestFile {
    QuestData data;
    std::optional<int> itemType;
    std::optional<LevelQuestType> questType;
    std::optional<bool> isLevelQuest;

    // Reading asks for all three fields to learn which ones the file holds. Writing leaves out the
    // absent ones, so that comparing the file with its rewritten form does not report fields it
    // never had.
    void Describe(Fields& field) {
        data.Describe(field);
        if (field.IsReading() || itemType) field("itemType", itemType);
        if (field.IsReading() || questType) field("questType", questType);
        if (field.IsReading() || isLevelQuest) field("isLevelQuest", isLevelQuest);
    }
};

/// The field of its own that a quest's kind writes, or "".
std::string OwnFieldOf(std::string_view kind) {
    if (kind == "ItemQuest") return "itemType";
    if (kind == "LevelQuest") return "questType";
    return kind == "UpgradeQuest" ? "isLevelQuest" : "";
}

/// Whether the file holds the field of its own kind and no other's: a file of an unknown quest holds at most one.
std::optional<std::string> FirstForeignField(std::string_view name, const QuestFile& file, const QuestFiles& files) {
    const std::pair<std::string_view, bool> held[] = {{"itemType", file.itemType.has_value()},
                                                      {"questType", file.questType.has_value()},
                                                      {"isLevelQuest", file.isLevelQuest.has_value()}};
    if (std::ranges::count(held, true, &std::pair<std::string_view, bool>::second) > 1) {
        return "it holds the fields of two kinds";
    }
    const auto own = files.ownFields.find(name);
    // No built-in quest has this file name, so there is no kind to hold it to.
    if (own == files.ownFields.end()) return std::nullopt;
    // With at most one held, a file that holds its own holds no other's.
    for (const auto& [field, isHeld] : held) {
        // Also catches a wrong field: an ItemQuest file that holds only "questType" fails because
        // its "itemType" is missing.
        if (!isHeld && field == own->second) return fmt::format("its \"{}\" is missing", field);
    }
    // The loop above cannot catch this case, because no field is named "". A CoinQuest file that
    // holds "itemType" is rejected here.
    if (own->second.empty() && std::ranges::count(held, true, &std::pair<std::string_view, bool>::second) > 0) {
        return "it holds the field of another kind";
    }
    return std::nullopt;
}

}  // namespace

// Gathers the values of all definitions field by field, then makes one row of each list. If the
// definitions are missing or cannot be parsed, the lists and `ownFields` stay empty and no error
// is raised.
QuestFiles QuestFiles::BuiltIn(const engine::Assets& assets) {
    using engine::json::Kind;
    using engine::json::Row;
    // A double holds the largest int, 2147483647, exactly, so the bound is not rounded.
    constexpr double INT_MOST = std::numeric_limits<int>::max();
    const auto text = assets.Read("config/quests.json");
    const auto definitions = text ? engine::json::Parse<std::vector<QuestDefinition>>(*text) : std::nullopt;
    QuestFiles files;
    std::vector<std::int64_t> ids, tiers, rewards, thresholds, messages, items, levelTypes;
    for (const QuestDefinition& definition : definitions.value_or(std::vector<QuestDefinition>{})) {
        const QuestData& data = definition.data;
        ids.push_back(data.id);
        tiers.push_back(data.tier);
        rewards.push_back(data.coinReward);
        thresholds.push_back(data.rewardThreshold);
        messages.push_back(int(data.messageType));
        if (definition.kind == "ItemQuest") items.push_back(definition.itemType);
        if (definition.kind == "LevelQuest") levelTypes.push_back(int(definition.questType));
        // The quest is made only to ask for its file name, which keeps the key the same as the
        // name used for saving. An unknown kind gets no entry.
        if (const auto quest = Quest::Create(definition))
            files.ownFields[quest->FileName()] = OwnFieldOf(definition.kind);
    }
    // What a definition says stands in its file as it is: each of these is one of the definitions' values.
    const auto oneOf = [](std::string place, std::vector<std::int64_t> values) {
        return Row{.place = std::move(place), .among = std::move(values), .areIds = true};
    };
    files.table.Add(oneOf(".id", ids))
        .Add(oneOf(".tier", tiers))
        .Add(oneOf(".coinReward", rewards))
        .Add(oneOf(".rewardThreshold", thresholds))
        .Add(oneOf(".messageType", messages))
        .Add(oneOf(".itemType", items))
        .Add(oneOf(".questType", levelTypes))
        .Add(Row{.place = ".isLevelQuest", .kind = Kind::Flag})
        .Add(Row{.place = ".count", .least = 0, .most = INT_MOST})
        .Add(Row{.place = ".tmpCount", .least = 0, .most = INT_MOST})
        .Add(Row{.place = ".isClaimed", .kind = Kind::Flag})
        .Add(Row{.place = ".isActivated", .kind = Kind::Flag});
    // The wording is only required to be text; unlike the numbers above, it is not compared with
    // the definitions.
    for (const char* words : {".nameKey", ".defaultName", ".descriptionKey", ".description"}) {
        files.table.Add(Row{.place = words, .kind = Kind::Text});
    }
    return files;
}

bool Quest::IsWholeFile(std::string_view name, const std::string& bytes, const QuestFiles& files, std::string* why) {
    std::string error;
    const auto file = engine::json::Parse<QuestFile>(bytes, &error);
    // The optional holds a value even if the error text is empty, so a failed parse always counts
    // as a flaw. After a good parse the next assignment replaces it.
    std::optional<std::string> flaw = error;
    if (file) {
        flaw = engine::json::FirstChange(bytes, *file);
        if (!flaw) flaw = FirstForeignField(name, *file, files);
        // Each check runs only if the ones before found nothing, so `why` names the first flaw. By
        // now the bytes have parsed once, and this second parse meets well-formed JSON.
        if (!flaw) flaw = files.table.FirstOutside(engine::json::Json::parse(bytes));
    }
    if (why && flaw) *why = *flaw;
    return !flaw;
}

// `filled` is assigned only on success, so after a failure the caller's list is as it was.
std::optional<QuestData> Quest::ReadProgress(const std::string& text, std::string& error,
                                             std::vector<std::string>& filled) {
    std::vector<std::string> defaulted;
    auto stored = engine::json::ParseNotingDefaults<QuestData>(text, defaulted, &error);
    if (!stored) return std::nullopt;
    filled = std::move(defaulted);
    return stored;
}

// Looser than `IsWholeFile`: no rules are applied, so a count of -4 still reads.
bool Quest::ReadsAsFile(const std::string& bytes) {
    std::string error;
    std::vector<std::string> filled;
    return ReadProgress(bytes, error, filled).has_value();
}

// The kind's field stands beside the record's keys, not in an object of its own, which is the
// layout `QuestFile` reads back.
void Quest::Describe(Fields& field) {
    definition.data.Describe(field);
    DescribeOwnField(field);
}

// These keys are the format of files already on players' devices. If "count" were renamed, old
// files would read as lacking it and their progress would start from 0.
void QuestData::Describe(Fields& field) {
    field("id", id)("tier", tier)("coinReward", coinReward)("rewardThreshold", rewardThreshold)("count", count);
    field("tmpCount", tmpCount)("isClaimed", isClaimed)("isActivated", isActivated)("nameKey", nameKey);
    field("defaultName", defaultName)("descriptionKey", descriptionKey)("description", description);
    field("messageType", messageType);
}

// The record's keys stand on the same level as the definition's own, so no name may be used in
// both. Fields of other kinds keep their defaults.
void QuestDefinition::Describe(Fields& field) {
    field("assetName", assetName)("kind", kind)("icon", icon);
    data.Describe(field);
    field("itemType", itemType)("questType", questType)("isLevelQuest", isLevelQuest);
}

}  // namespace guidance
