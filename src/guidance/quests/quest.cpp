#include "guidance/quests/quest.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "core/data/data_controller.h"
#include "core/data/saturating.h"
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

    bool MeetUnlockRequirement() const override { return core::Data().IsItemUnlocked(definition.itemType); }
    int Score(const Message& message) const override { return message.Int(0) == definition.itemType; }
    void DescribeOwnField(Fields& field) override { field("itemType", definition.itemType); }
};

/// Counts the wins that meet a condition.
class LevelQuest : public Quest {
    using Quest::Quest;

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
        return 0;
    }
    void DescribeOwnField(Fields& field) override { field("questType", definition.questType); }
};

/// Counts the upgrades to the top level, or else the gold spent on upgrades.
class UpgradeQuest : public Quest {
    using Quest::Quest;

    enum UpgradeValue { NEW_LEVEL, COST };

    int Score(const Message& upgrade) const override {
        return definition.isLevelQuest ? upgrade.Int(NEW_LEVEL) == core::MAX_UPGRADE_LEVEL : upgrade.Int(COST);
    }
    void DescribeOwnField(Fields& field) override { field("isLevelQuest", definition.isLevelQuest); }
};

}  // namespace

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

std::string Quest::Progress() const {
    return IsCompleted() ? TextOr("achi_complete", "Completed")
                         : fmt::format("{}/{}", State().count, RewardThreshold());
}

int Quest::CompareTo(const Quest* other) const {
    if (!other || State().id > other->State().id) return 1;
    return State().id < other->State().id ? -1 : 0;
}

void Quest::Register() {
    core::MessageManager::Instance().AddSubcriber(State().messageType, *this);
}

void Quest::UnRegister() {
    core::MessageManager::Instance().RemoveSubcriber(State().messageType, *this);
}

void Quest::Handle(const Message& message) {
    definition.data.count = core::SaturatedSum(State().count, Score(message));
}

void Quest::Active() {
    definition.data.isActivated = true;
    SaveToJson();
}

void Quest::Deactive() {
    UnRegister();
    Reset();
    SaveToJson();
}

void Quest::Claim() {
    definition.data.isClaimed = true;
    SaveToJson();
}

void Quest::Reset() {
    QuestData& data = definition.data;
    data.count = data.tmpCount = 0;
    data.isClaimed = data.isActivated = false;
}

std::string Quest::FileName() const {
    return SAVE_FOLDER + engine::ReplaceAll(definition.assetName, " ", "_") + ".quest";
}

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
        changes.push_back(fmt::format("{} {} brought to {}", place, value, least));
        value = least;
    });
}

bool Quest::LoadFromJson() {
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
        const auto copy = files.Exists(backup) ? files.Read(backup) : std::nullopt;
        platform::SetAside(files, name);
        filled.clear();
        if (!copy || !(stored = ReadProgress(*copy, error, filled))) return false;
        engine::log::Warning("The quest {} is taken from its second copy", name);
    }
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
    data.count = data.tmpCount = stored->count;
    // Written again as the game writes it, so that the next start finds a whole file.
    if (!IsWholeFile(*text)) SaveToJson();
    return true;
}

namespace {

/// A quest's file as the game writes it: its record, and the one field of its kind.
struct QuestFile {
    QuestData data;
    std::optional<int> itemType;
    std::optional<LevelQuestType> questType;
    std::optional<bool> isLevelQuest;

    void Describe(Fields& field) {
        data.Describe(field);
        if (field.IsReading() || itemType) field("itemType", itemType);
        if (field.IsReading() || questType) field("questType", questType);
        if (field.IsReading() || isLevelQuest) field("isLevelQuest", isLevelQuest);
    }
};

/// What play never leaves in a quest's file.
std::optional<std::string> FirstUnreachable(const QuestFile& file) {
    std::optional<std::string> found;
    ForEachBoundedCount(file.data, [&](std::string_view place, int value, int least) {
        if (!found && value < least) found = std::string(place);
    });
    if (found) return found;
    if (int(file.itemType.has_value()) + file.questType.has_value() + file.isLevelQuest.has_value() > 1) {
        return "the field of another kind";
    }
    const auto type = file.questType.value_or(LevelQuestType::AnyWin);
    if (type < LevelQuestType::AnyWin || type > LevelQuestType::ReplayThreeStars) return "questType";
    return std::nullopt;
}

}  // namespace

bool Quest::IsWholeFile(const std::string& bytes, std::string* why) {
    std::string error;
    const auto file = engine::json::Parse<QuestFile>(bytes, &error);
    std::optional<std::string> flaw = error;
    if (file) {
        flaw = engine::json::FirstChange(bytes, *file);
        if (const auto place = flaw ? std::nullopt : FirstUnreachable(*file)) flaw = *place + " is out of reach";
    }
    if (why && flaw) *why = *flaw;
    return !flaw;
}

std::optional<QuestData> Quest::ReadProgress(const std::string& text, std::string& error,
                                             std::vector<std::string>& filled) {
    std::vector<std::string> defaulted;
    auto stored = engine::json::ParseNotingDefaults<QuestData>(text, defaulted, &error);
    if (!stored) return std::nullopt;
    filled = std::move(defaulted);
    return stored;
}

bool Quest::ReadsAsFile(const std::string& bytes) {
    std::string error;
    std::vector<std::string> filled;
    return ReadProgress(bytes, error, filled).has_value();
}

void Quest::Describe(Fields& field) {
    definition.data.Describe(field);
    DescribeOwnField(field);
}

void QuestData::Describe(Fields& field) {
    field("id", id)("tier", tier)("coinReward", coinReward)("rewardThreshold", rewardThreshold)("count", count);
    field("tmpCount", tmpCount)("isClaimed", isClaimed)("isActivated", isActivated)("nameKey", nameKey);
    field("defaultName", defaultName)("descriptionKey", descriptionKey)("description", description);
    field("messageType", messageType);
}

void QuestDefinition::Describe(Fields& field) {
    field("assetName", assetName)("kind", kind)("icon", icon);
    data.Describe(field);
    field("itemType", itemType)("questType", questType)("isLevelQuest", isLevelQuest);
}

}  // namespace guidance
