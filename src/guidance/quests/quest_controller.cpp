/*
 * Keeps a set of quests, one for each tier, and replaces the set when its period is over.
 * Registration builds every quest from the config; `InitiateQuest` then starts one sequence per
 * run that draws if needed, reads the files, mends the set and subscribes it to messages.
 * `registerQuests` owns the quests and `activeQuests` points into it, so a quest must not be
 * removed while the set is in use. The methods that take an index work only after that sequence
 * has filled `activeQuests`.
 */
#include "guidance/quests/quest_controller.h"

#include <algorithm>

#include "core/config/config_text.h"
#include "engine/assets.h"
#include "engine/engine.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "services/ads/ads_controller.h"

namespace guidance {

using platform::Prefs;

namespace {

constexpr const char* QUEST_TIMESTAMP = "quest_timestamp";
constexpr const char* REWARD_STATE = "quest_reward_state";
constexpr double PERIOD_SECONDS = 43200;
constexpr double READ_DELAY = 0.25;

double SecondsSinceDraw() {
    return platform::UtcNow().SecondsSince2000() - Prefs().GetFloat(QUEST_TIMESTAMP);
}

}  // namespace

float QuestController::SecondsLeft() {
    // 40000 seconds after the draw this gives 3200; after 50000 it gives 0, not -6800.
    return float(std::max(PERIOD_SECONDS - SecondsSinceDraw(), 0.0));
}

bool QuestController::ClaimState() {
    return Prefs().GetInt(REWARD_STATE) == 1;
}

void QuestController::SetClaimState(bool claimed) {
    Prefs().SetInt(REWARD_STATE, claimed);
}

void QuestController::OnRegister() {
    for (const QuestDefinition& definition : core::ConfigText("quests").Parse<std::vector<QuestDefinition>>()) {
        // `Create` takes its own copy, so the definition still has its name for the error message.
        // One unknown kind does not stop the rest from loading.
        if (auto quest = Quest::Create(definition)) {
            registerQuests.push_back(std::move(quest));
        } else {
            engine::log::Error("The quest \"{}\" is of an unknown kind", definition.assetName);
        }
    }
}

void QuestController::OnAppPause(bool paused) {
    // A phone ends a paused app without a word.
    if (paused) SaveToJson();
}

void QuestController::InitiateQuest() {
    // The gate is tested first, so a call made while the quests are locked does not use up the
    // single start; a later call can still begin it.
    if (IsQuestUnlocked() && !std::exchange(hasInit, true)) Start(IEInitiate());
}

engine::Sequence QuestController::IEInitiate() {
    // No file has been read yet: the definitions hold three active quests, so that the time alone decides.
    if (!Prefs().HasKey(QUEST_TIMESTAMP) && !platform::GetFiles().List(Quest::SAVE_FOLDER).empty()) {
        // The quests were drawn before, and the preferences that held when have been lost.
        engine::log::Warning("The time of the last draw of the quests is lost; they are drawn anew");
    }
    if (std::ssize(Activated()) < TIERS || SecondsSinceDraw() > PERIOD_SECONDS) {
        engine::Sequence draw = IEDraw();
        co_await draw;
    }
    co_await engine::Seconds(READ_DELAY);

    // The order matters. The set can be mended only after the files are read, and `activeQuests`
    // is collected after that because mending may drop or draw a quest. After a draw the load
    // reads back what was just written, so `Read` has to see writes made through `WriteBehind`.
    KeepOnePerTier(LoadFromJson());
    hasLoaded = true;
    activeQuests = Activated();
    for (Quest* quest : activeQuests) {
        // A claimed quest stays in the set so that its row can show it, but gets no more messages.
        if (!quest->State().isClaimed) quest->Register();
    }
}

engine::Sequence QuestController::IEDraw() {
    newQuestActived = true;
    SetClaimState(false);
    for (const char* placement : AD_PLACEMENTS) services::AdsController::Instance().ResetAdsCount(placement);
    // Stored before any quest changes: if the app ends midway, the next start does not draw again
    // for lack of time, and `KeepOnePerTier` mends what was left.
    Prefs().SetFloat(QUEST_TIMESTAMP, float(platform::UtcNow().SecondsSince2000()));

    // All quests are dropped before the first is picked, or a new pick could be cleared again. A
    // quest of the last set may return, since nothing is excluded. Waiting a frame after each one
    // spreads the work.
    for (const auto& quest : registerQuests) {
        quest->Deactive();
        co_await engine::NextFrame();
    }
    for (int tier = 1; tier <= TIERS; ++tier) {
        if (Quest* quest = Draw(tier)) quest->Active();
        co_await engine::NextFrame();
    }
}

/// A lost file or an interrupted draw can leave a tier with no quest, or with two. Of two, a stored one stays.
void QuestController::KeepOnePerTier(const std::vector<Quest*>& stored) {
    for (int tier = 1; tier <= TIERS; ++tier) {
        std::vector<Quest*> active = Activated();
        std::erase_if(active, [&](const Quest* quest) { return quest->State().tier != tier; });
        // A quest that its definition marks active comes up active when its file is lost. If it
        // shares a tier with one read from a file, the stored one moves to the front and the loop
        // below drops the other.
        std::ranges::stable_partition(active, [&](Quest* quest) { return std::ranges::count(stored, quest) > 0; });
        for (std::size_t i = 1; i < active.size(); ++i) active[i]->Deactive();
        if (Quest* drawn = active.empty() ? Draw(tier) : nullptr) drawn->Active();
    }
}

std::vector<Quest*> QuestController::Activated() const {
    std::vector<Quest*> quests;
    for (const auto& quest : registerQuests) {
        if (quest->State().isActivated) quests.push_back(quest.get());
    }
    return quests;
}

std::vector<Quest*> QuestController::Candidates(int tier, const Quest* except) const {
    std::vector<Quest*> quests;
    for (const auto& quest : registerQuests) {
        // Active quests are not filtered out; a caller that replaces one must pass it as `except`.
        if (quest->State().tier == tier && quest->CompareTo(except) != 0 && quest->MeetUnlockRequirement())
            quests.push_back(quest.get());
    }
    return quests;
}

Quest* QuestController::Draw(int tier, const Quest* except) const {
    const std::vector<Quest*> candidates = Candidates(tier, except);
    return candidates.empty() ? nullptr : engine::Random().Pick(candidates);
}

bool QuestController::HasClaimableQuest() const {
    return std::ranges::any_of(activeQuests,
                               [](const Quest* quest) { return quest->IsCompleted() && !quest->State().isClaimed; });
}

bool QuestController::HasUncompletedQuest() const {
    return std::ranges::any_of(activeQuests,
                               [](const Quest* quest) { return !quest->IsCompleted() && !quest->State().isClaimed; });
}

void QuestController::ClaimQuest(int index) {
    // Only marks and saves the claim; paying the reward is the caller's part. `at` throws for an
    // index outside the set.
    activeQuests.at(index)->Claim();
}

bool QuestController::CanRenewQuest(int index) const {
    const Quest* current = activeQuests.at(index);
    return !Candidates(current->State().tier, current).empty();
}

void QuestController::RenewQuest(int index) {
    // A reference to the slot, so the final assignment puts the new quest in the same row.
    Quest*& current = activeQuests.at(index);
    Quest* next = Draw(current->State().tier, current);
    // The replacement is picked before the old quest is dropped, so a tier without another
    // candidate keeps what it has.
    if (!next) return;
    current->Deactive();
    next->Active();
    next->Register();
    current = next;
}

std::vector<Quest*> QuestController::LoadFromJson() {
    std::vector<Quest*> stored;
    const QuestFiles rules = QuestFiles::BuiltIn(engine::GetAssets());
    for (const auto& quest : registerQuests) {
        if (quest->LoadFromJson(rules)) stored.push_back(quest.get());
    }
    return stored;
}

void QuestController::SaveToJson() const {
    if (!hasLoaded) return;
    // Inactive quests are written too, not just the current set.
    for (const auto& quest : registerQuests) quest->SaveToJson();
}

}  // namespace guidance
