/*
 * Plays a level by repeated looking and tapping. PlayFor waits for a kitchen, maps it once, then
 * on each turn either answers a prompt or has the planner list moves and makes the first one
 * within reach. Taps go through Tap, which counts them and steps the driver through the pause, so
 * game time only moves on while the bot taps, steps or waits. OpenKitchen sets a level up without
 * playing it, so PlayLevel or FollowTutorials comes after it.
 */
#include "playtest/bot/bot.h"

#include "core/data/data_controller.h"
#include "core/data/level_data_controller.h"
#include "core/data/saturating.h"
#include "core/scene_controller.h"
#include "guidance/triggered/event_manager.h"
#include "level/game_controller.h"
#include "playtest/bot/planner.h"
#include "playtest/progress.h"
#include "ui/pointing.h"

namespace playtest {

using level::GameController;

namespace {

// Limits in seconds of engine::Time().real, which runs on while a prompt holds the time scale at
// 0.
constexpr double LONGEST_LEVEL = 900, LONGEST_TUTORIAL = 60;
// Frames to let pass when a look found nothing to tap.
constexpr int FRAMES_BETWEEN_LOOKS = 4;

// An object without a Selectable counts as out of reach, so Cook passes on to its next move.
std::optional<engine::Vec2> Reach(const Driver& driver, const engine::Object& object) {
    const auto* tapArea = object.Get<engine::Selectable>();
    return tapArea ? driver.Reach(*tapArea) : std::nullopt;
}

// The arrays are indexed by the enums' numeric values, so a new objective or condition needs an
// entry here; at() throws for one beyond the end.
std::string Summarise(const GameController& game) {
    constexpr std::array OBJECTIVES{"", "gold", "hearts", "dishes"};
    constexpr std::array CONDITIONS{"", " (no burning)", " (no throwing)", " (no leavers)"};
    const level::LevelTally& tally = game.Tally();
    return fmt::format("{} {}/{}, {} burned, {} thrown, {} unserved{}", OBJECTIVES.at(int(game.Goal().objectiveType)),
                       game.ObjectiveGain(), game.Goal().objective, tally.burnedFoods.size(), tally.throwFoods.size(),
                       tally.totalUnservedCustomer, CONDITIONS.at(int(game.Goal().condition)));
}

}  // namespace

// The count starts afresh here, so taps made earlier by FollowTutorials are left out of the
// result. Running out of time is a failed requirement, not a lost level.
LevelResult Bot::PlayLevel() {
    taps = 0;
    PlayFor(LONGEST_LEVEL);
    const GameController* game = GameController::TryInstance();
    Require(game && game->IsEndGame(), "the level did not end");
    return {game->IsGameWin(), core::SaturatedSum(game->GetGoldsReward(), game->GetValueCombo()), taps,
            Summarise(*game)};
}

// The map is built once and holds pointers into the kitchen, so the kitchen must stay loaded for
// the whole call.
void Bot::PlayFor(double seconds) {
    driver.WaitUntil([] { return engine::Find<kitchen::Kitchen>() && !core::SceneController::Instance().IsLoading(); },
                     "a kitchen");
    const engine::Ref game = GameController::TryInstance();
    const KitchenMap map(*engine::Find<kitchen::Kitchen>());
    const double end = engine::Time().real + seconds;
    while (game && !game->IsEndGame() && engine::Time().real < end) {
        // While time stands still, the loop has not started or a spotlight is up, cooking taps are
        // held back and the prompt is dealt with first.
        const bool isHeld = engine::Time().scale == 0 || !game->HasLoopStarted() || engine::Find<ui::Spotlight>();
        // A successful answer or move has already stepped the driver during its pause. Without the
        // step here, a turn that taps nothing would never let the clock reach the end.
        if (!(isHeld ? AnswerPrompt() : Cook(map))) driver.Step(FRAMES_BETWEEN_LOOKS);
    }
}

void Bot::FollowTutorials() {
    const auto isTutoring = [] {
        const auto* game = GameController::TryInstance();
        // A tutorial level whose loop has not started still counts as tutoring, which bridges
        // moments when no overlay is pending.
        return guidance::TutorialOverlay::IsAnyPending() || (game && game->IsTut() && !game->HasLoopStarted());
    };
    const double end = engine::Time().real + LONGEST_TUTORIAL;
    while (isTutoring()) {
        Require(engine::Time().real < end, "the tutorial does not end");
        const auto point = driver.Reach("tutorial_tap");
        point ? Tap(*point, TAP_GAP) : driver.Step();
    }
}

// Makes one move at most and then returns, because a tap changes the kitchen and the rest of the
// list would be out of date.
bool Bot::Cook(const KitchenMap& map) {
    for (const Move& move : PlanMoves(map, tapGap)) {
        const std::optional<engine::Vec2> point = Reach(driver, *move.target);
        if (!point) continue;
        // The first of the two taps waits no longer than TAP_GAP: with a tapGap of 1 they come
        // 0.35 apart, and the full second follows the last one.
        if (move.isDoubleTap) Tap(*point, std::min(tapGap, TAP_GAP));
        Tap(*point, tapGap);
        return true;
    }
    return false;
}

// A pointing hand comes first, then a button named "close", then a lone remaining choice. With
// several choices and no "close" it taps nothing, and PlayFor looks again some frames later.
bool Bot::AnswerPrompt() {
    std::vector<engine::PointerTarget*> choices = driver.Tappable();
    for (const ui::Hand* hand : engine::FindAll<ui::Hand>()) {
        const engine::Vec2 fingertip = hand->GetObject().WorldPosition();
        const engine::PointerTarget* pointedAt = engine::GetInput().TargetAt(fingertip);
        if (!pointedAt || !pointedAt->IsTappable()) continue;
        Tap(fingertip, TAP_GAP);
        return true;
    }
    // Outside a panel, the interface and the kitchen are no answer to anything.
    std::erase_if(choices, [](const engine::PointerTarget* choice) {
        return choice->GetObject().GetInParents<kitchen::Kitchen>() || choice->GetObject().name == "pause";
    });
    const auto refusal =
        std::ranges::find(choices, "close", [](const auto* choice) { return choice->GetObject().name; });
    if (refusal == choices.end() && choices.size() != 1) return false;
    Tap(*driver.Reach(refusal == choices.end() ? *choices.front() : **refusal), TAP_GAP);
    return true;
}

void Bot::Tap(engine::Vec2 point, double pause) {
    // The deadline is set before the tap, so time spent inside TapAt counts towards the pause.
    // Half a frame is taken off so that rounding does not cost an extra step.
    const double next = engine::Time().real + pause - Driver::FRAME / 2;
    driver.TapAt(point);
    ++taps;
    while (engine::Time().real < next) driver.Step();
}

void OpenKitchen(Driver& driver, core::LevelId level) {
    EnsureLoaded();
    auto& levels = core::LevelDataController::Instance();
    OpenKitchen(driver, core::IsEventChapter(level.chapter) ? levels.GetEventLevelData(level.chapter, level.level)
                                                            : levels.GetLevelData(level.chapter, level.level));
}

// The level has to be current before the scene loads. The call returns after a single step, so the
// caller still has to wait for the kitchen, as PlayFor does.
void OpenKitchen(Driver& driver, const core::LevelPtr& level, const std::string& scene) {
    Require(level != nullptr, "there is no such level");
    driver.WaitUntil([] { return !core::SceneController::Instance().IsLoading(); }, "the scene");
    auto& levels = core::LevelDataController::Instance();
    levels.currentLevel = level;
    levels.lastestPassedLevel = nullptr;

    core::RestaurantStore& store = core::RestaurantStore::Of(level->chapter);
    store.currentChapter = level->chapter;
    guidance::EventManager::Instance().UnRegisterGameEvent();
    // A scale of 0 left over from an earlier level would make PlayFor take the new one for held.
    engine::Time().scale = 1;
    engine::GetScenes().Load(scene.empty() ? store.GetGamePlayScene(level->chapter) : scene);
    driver.Step();
}

}  // namespace playtest
