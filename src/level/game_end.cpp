// The part of `GameController` that closes a level and hands out its results.
#include <fmt/core.h>

#include "core/audio_controller.h"
#include "core/data/data_controller.h"
#include "core/data/level_data_controller.h"
#include "core/data/player_classify_controller.h"
#include "core/data/saturating.h"
#include "core/message_manager.h"
#include "core/pref_keys.h"
#include "level/customers/customer_factory.h"
#include "level/event_progress.h"
#include "level/game_controller.h"
#include "level/hud/level_hud.h"
#include "level/level_reports.h"
#include "level/level_sounds.h"
#include "level/results/event_result_panels.h"
#include "platform/preferences.h"

namespace level {
namespace {

using core::CookingMessageType;
using core::LevelDataController;

constexpr double RESULT_DELAY = 0.25;
// These apply where the goal is not gold: 7 hearts pay 70 and 12 served dishes pay 60.
constexpr int GOLD_PER_HEART = 10, GOLD_PER_DISH = 5;
/// Winning it unlocks the ice cream's tutorial.
constexpr core::LevelId BEFORE_ICE_CREAM{1, 9};

// Both arms must yield one reference type, so OfEvent has to derive from Usual. The caller then
// works through Usual&, and an event panel's own Init is reached only if Usual declares it
// virtual.
template <class Usual, class OfEvent>
Usual& AddResultPanel(engine::Object& parent, const char* name, bool isEvent) {
    return isEvent ? ui::AddPanel<OfEvent>(parent, name) : ui::AddPanel<Usual>(parent, name);
}

}  // namespace

// Runs as a coroutine: play is shut down at once, and the result is shown after a short pause.
// isEndGame is raised first, which also makes KitchenHints take its hand down.
engine::Sequence GameController::GameEnd() {
    core::Data().DataUpgrade().ResetData();
    isEndGame = true;
    LevelHud::Instance().Close();
    CustomerFactory::Instance().StopSpawn();

    auto& levels = LevelDataController::Instance();
    // The boosters are copied before ConsumeItems runs, because RecordPlayedLevel hands
    // activeItems on after the pause.
    activeItems.insert(activeItems.end(), levels.Items().begin(), levels.Items().end());
    levels.ConsumeItems();
    core::MessageManager::Instance().SendMessage({CookingMessageType::OnGameEnd});

    // Decided once, after OnGameEnd has gone out. The record, the choice of panel, the music and
    // the report below all reuse this answer, so it must be set before any of them.
    isGameWin = CheckWin();
    if (!isEvent) core::PlayerClassifyController::Instance().SaveGameResult(isGameWin, itemUsed > 0);
    co_await engine::RealSeconds(RESULT_DELAY);

    engine::Time().scale = 1;
    RecordPlayedLevel();
    isGameWin ? Win() : Lose();
    core::AudioController::Instance().PlayMusic(isGameWin ? sound::WIN_MUSIC : sound::LOSE_MUSIC, false);
    playTimeCounter.Kill();
    report::LevelEnded(goal, isGameWin, timePlayOneLevel);
}

// Combo gold is not added here. Win adds it when it stores collectedGold, while the panel is given
// this figure alone.
int GameController::GetGoldsReward() const {
    if (goal.objectiveType == Objective::Hearts) return tally.totalHeart * GOLD_PER_HEART;
    if (goal.objectiveType == Objective::Dishes) return GetCountServedFood() * GOLD_PER_DISH;
    return tally.totalGold;
}

// Needs isGameWin and the completed activeItems, so GameEnd calls it after both are set. loseType
// is passed on a win as well.
void GameController::RecordPlayedLevel() const {
    using core::PlayedLevelData;
    LevelDataController::Instance().playedLevelData = PlayedLevelData{
        goal.chapter, goal.id, isGameWin ? PlayedLevelData::WON : PlayedLevelData::LOST, loseType, activeItems};
}

void GameController::Win() {
    auto& levels = LevelDataController::Instance();
    const int gold = GetGoldsReward(), rubies = CurrentLevel().GetGemReward();

    platform::Prefs().SetInt(core::pref::CAN_SHOW_UPGRADE, 0);
    core::Data().IncreaseOneEnergy();
    core::MessageManager::Instance().SendMessage(
        {CookingMessageType::OnWinGame,
         {goal.stars, int(tally.burnedFoods.size()), int(tally.throwFoods.size()), tally.totalUnservedCustomer}});
    if (!isEvent) {
        // KeepWin comes after these three are filled in. An event level skips them and KeepWin
        // alike, so the results of the last ordinary win stay as they were.
        levels.lastestPassedLevel = levels.currentLevel;
        levels.collectedGold = core::SaturatedSum(gold, tally.comboGold);
        levels.collectedRuby = rubies;
    }
    AddResultPanel<WinPanelController, EventWinPanelController>(*panels, "win_panel", isEvent).Init(gold, rubies);

    if (core::LevelId{goal.chapter, goal.id} == BEFORE_ICE_CREAM) platform::Prefs().SetInt(core::pref::IS_ICE_TUT, 1);
    if (goal.stars < core::MAX_STARS) report::FirstWin(goal);
    events::CreditWin(goal, tally);

    // The events have counted this win, so it must outlast a kill until the home screen credits it: one commit holds
    // both, and the energy that it gives back.
    if (!isEvent) levels.KeepWin();
    // Comes last and also runs for an event level, where KeepWin is skipped but the energy given
    // above still has to be saved.
    core::Data().SaveData(false);
}

void GameController::Lose() {
    auto& levels = LevelDataController::Instance();
    // Compared before lastestLoseLevel is overwritten below; the other way round, each loss would
    // match itself. Losing level 2-5 twice in a row sets the flag, while 2-5, 2-6, 2-5 does not.
    // Win clears it again.
    if (const auto& last = levels.lastestLoseLevel; last && last->chapter == goal.chapter && last->id == goal.id) {
        platform::Prefs().SetInt(core::pref::CAN_SHOW_UPGRADE, 1);
    }
    goal.SetIsFirstWinState();
    levels.lastestLoseLevel = levels.currentLevel;

    // A level can be lost with its objective met, when its condition was broken. Then 30 of 25
    // reads "30/25"; with 18 of 25 the 18 is wrapped in a red colour tag. The panel is told about
    // the condition separately.
    const std::string progress = CheckObjective()
                                     ? fmt::format("{}/{}", ObjectiveGain(), goal.objective)
                                     : fmt::format("<color=#FF0000>{}</color>/{}", ObjectiveGain(), goal.objective);
    AddResultPanel<LosePanelController, EventLosePanel>(*panels, "lose_panel", isEvent)
        .Init(progress, !CheckGameCondition());
    events::DebitLoss(goal);
}

}  // namespace level
