#include "level/hud/goals_target.h"

#include "core/audio_controller.h"
#include "core/message_manager.h"
#include "core/ui_controller.h"
#include "level/game_controller.h"
#include "level/hud/hud_view.h"
#include "level/level_sounds.h"

namespace level {
namespace {

constexpr double CARD_SECONDS = 4;
/// A tutorial's customer is seated at once, right behind the card.
constexpr float TUTORIAL_PACE = 2.5f;

}  // namespace

void GoalsTarget::OnStart() {
    const GameController& game = GameController::Instance();
    BuildGoalCard(GetObject(), game.Goal()).speed = game.IsTut() ? TUTORIAL_PACE : 1;
    core::PlaySfx(sound::GOAL_CARD);
    Start(IEClose());
}

engine::Sequence GoalsTarget::IEClose() {
    core::UIController::Instance().CanBack = false;
    holdsBackKey = true;
    co_await engine::Seconds(CARD_SECONDS);

    holdsBackKey = false;
    GameController::AllowBackKey();
    const LevelGoal& goal = GameController::Instance().Goal();
    core::MessageManager::Instance().SendMessage(
        {core::CookingMessageType::OnGameStart,
         {int(goal.objectiveType), int(goal.limitType), int(goal.condition), goal.chapter, goal.id}});
    GetObject().Destroy();
}

void GoalsTarget::OnDestroy() {
    // The level was left early, and nothing in the next scene would switch the key back on.
    if (auto* ui = core::UIController::TryInstance(); ui && holdsBackKey) ui->CanBack = true;
}

}  // namespace level
