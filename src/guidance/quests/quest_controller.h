#pragma once

#include <array>
#include <vector>

#include "core/config/level_id.h"
#include "guidance/quests/quest.h"

namespace guidance {

/// Keeps the three current quests, one of each tier. Whether their twelve hours are over is tested once per run of
/// the app, when the home screen first shows the quest button.
class QuestController : public core::Service<QuestController, core::LaterCopy::DestroysItself> {
public:
    static constexpr core::LevelId GATE{2, 1};
    static constexpr int TIERS = 3;
    /// The quota of videos that replace the quest of each row.
    static constexpr std::array<const char*, TIERS> AD_PLACEMENTS{"quest_ads_1", "quest_ads_2", "quest_ads_3"};

    static bool IsQuestUnlocked() { return GATE.IsPassed(); }
    /// Until the current set ends; never negative.
    static float SecondsLeft();
    /// Whether the chest of the current set has been taken.
    static bool ClaimState();
    static void SetClaimState(bool claimed);

    void InitiateQuest();
    /// In registration order; empty until the start-up has read the files.
    const std::vector<Quest*>& ActiveQuests() const { return activeQuests; }
    bool HasClaimableQuest() const;
    bool HasUncompletedQuest() const;

    void ClaimQuest(int index);
    bool CanRenewQuest(int index) const;
    /// Swaps in another quest of the same tier, if there is one.
    void RenewQuest(int index);

    /// Returns the quests that had a readable file.
    std::vector<Quest*> LoadFromJson();
    /// Does nothing before the files have been read, when it would write the definitions over the player's progress.
    void SaveToJson() const;

    /// A set was drawn in this run, and the quest button has not been tapped since.
    bool newQuestActived = false;

private:
    void OnRegister() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override { SaveToJson(); }
    void OnDestroy() override { SaveToJson(); }

    engine::Sequence IEInitiate();
    engine::Sequence IEDraw();
    void KeepOnePerTier(const std::vector<Quest*>& stored);
    std::vector<Quest*> Activated() const;
    std::vector<Quest*> Candidates(int tier, const Quest* except = nullptr) const;
    /// Null when there is no candidate.
    Quest* Draw(int tier, const Quest* except = nullptr) const;

    std::vector<std::unique_ptr<Quest>> registerQuests;
    std::vector<Quest*> activeQuests;
    bool hasInit = false;
    bool hasLoaded = false;
};

}  // namespace guidance
