#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/item_type.h"
#include "core/message_manager.h"
#include "engine/json_table.h"

namespace engine {
class Assets;
}

namespace guidance {

/// What every quest's file holds. Only `isActivated`, `isClaimed` and `count` are ever read back from it.
struct QuestData {
    int id = 0;
    int tier = 1;
    int coinReward = 0;
    int rewardThreshold = 0;
    int count = 0;
    int tmpCount = 0;  ///< the count that the player last saw on the floating card
    bool isClaimed = false;
    bool isActivated = false;
    std::string nameKey, defaultName;
    std::string descriptionKey, description;  ///< "{0}" takes `rewardThreshold`
    core::CookingMessageType messageType{};

    void Describe(engine::json::Fields& field);
};

/// The wins that a `LevelQuest` counts.
enum class LevelQuestType { AnyWin = 0, NoBurning = 1, NoThrowing = 2, NobodyUnserved = 3, ReplayThreeStars = 4 };

/// One entry of "quests.json".
struct QuestDefinition {
    std::string assetName;  ///< names the quest's file
    std::string kind;       ///< the class: "CoinQuest", "LevelQuest", ...
    std::string icon;
    QuestData data;
    // Each of these belongs to one kind.
    int itemType = core::ItemType::Anti_OverCook;
    LevelQuestType questType = LevelQuestType::AnyWin;
    bool isLevelQuest = false;

    void Describe(engine::json::Fields& field);
};

/// What play writes in the quests' files: a row for each field, with the values of the built-in definitions, and the
/// field of its own that each quest's kind writes, by the file's name ("" for a kind that has none).
struct QuestFiles {
    engine::json::Table table;
    std::map<std::string, std::string, std::less<>> ownFields;

    static QuestFiles BuiltIn(const engine::Assets& assets);
};

/// A short goal that counts one kind of message from the bus. Counting changes memory only.
class Quest : public core::IMessageHandle {
public:
    /// In the data folder. The files change with the save, in one commit.
    static constexpr const char* SAVE_FOLDER = "GameEvent/Quests/";

    explicit Quest(QuestDefinition definition) : definition(std::move(definition)) {}
    /// Null for an unknown kind.
    static std::unique_ptr<Quest> Create(QuestDefinition definition);

    const QuestData& State() const { return definition.data; }
    const std::string& Icon() const { return definition.icon; }
    int RewardThreshold() const { return State().rewardThreshold; }
    std::string Name() const;
    std::string Description() const;
    /// "3/10", or "Completed".
    std::string Progress() const;
    bool IsCompleted() const { return State().count >= RewardThreshold(); }
    /// By id; positive when there is no `other`.
    int CompareTo(const Quest* other) const;
    /// Whether it may be offered now.
    virtual bool MeetUnlockRequirement() const { return true; }

    void Register();
    void UnRegister();
    void Handle(const core::Message& message) final;

    /// These three write the file.
    void Active();
    void Deactive();
    void Claim();
    void Reset();
    void MarkProgressSeen() { definition.data.tmpCount = State().count; }

    /// In the data folder, named after the definition.
    std::string FileName() const;
    void SaveToJson() const;
    /// False, changing nothing, when the file is missing or cannot be parsed. `rules` says what play writes in it.
    bool LoadFromJson(const QuestFiles& rules);
    /// Whether a quest file's bytes are as the game writes them: what it reads of them, written again, is what they
    /// say, with no key twice, the field of its own kind alone (by the file's `name`), and each value one that its row
    /// of `files` lets play write. `why` gets the first flaw.
    static bool IsWholeFile(std::string_view name, const std::string& bytes, const QuestFiles& files,
                            std::string* why = nullptr);
    /// Whether the bytes can be read as a quest's file at all, with what they lack at its default.
    static bool ReadsAsFile(const std::string& bytes);
    /// Brings each count that play keeps within bounds to the nearest value in them; `changes` gets a line for each.
    static void BringIntoReach(QuestData& data, std::vector<std::string>& changes);

    void Describe(engine::json::Fields& field);

protected:
    QuestDefinition definition;

private:
    /// What the message adds to the count.
    virtual int Score(const core::Message& message) const = 0;
    virtual void DescribeOwnField(engine::json::Fields&) {}

    /// What a file holds of the progress, or none when it cannot be read; `filled` gets the places of the keys that it
    /// lacks, which are read as their defaults.
    static std::optional<QuestData> ReadProgress(const std::string& text, std::string& error,
                                                 std::vector<std::string>& filled);
};

}  // namespace guidance
