/*
 * Takes a thrown dish through one fixed path: a possible alarm, the sound, the report to the game,
 * and last the lid, which the subclass opens in its own way.
 */
#include "kitchen/trash_bins.h"

#include "core/message_manager.h"
#include "kitchen/feedback.h"
#include "level/game_controller.h"

namespace kitchen {

void TrashBin::OnStart() {
    tossTimeStamp = engine::Time().game;
}

void TrashBin::TossTrash(int foodId) {
    level::GameController& game = level::GameController::Instance();
    const level::Condition condition = game.Goal().condition;
    const double now = engine::Time().game;
    // The stamp moves only when an alarm is raised: after one at 10.0 s, a throw at 10.2 is silent
    // and one at 10.3 alarms again. Silent throws are still reported to the game below.
    if (condition == level::Condition::NoThrow && game.IsPlaying() && now - tossTimeStamp > SECONDS_BETWEEN_ALARMS) {
        tossTimeStamp = now;
        Vibrate();
        core::MessageManager::Instance().SendMessage(
            {core::CookingMessageType::OnConditionViolate, {int(condition), GetObject().WorldPosition(), this}});
    }
    PlaySfx(sfx::TRASH);
    game.OnPlayerThrowFood(foodId);
    OpenLid();
}

void TrashBinApplePie::OnStart() {
    // Keeps the base's time stamp set, as this override replaces its OnStart.
    TrashBin::OnStart();
    ShowOpen(false);
}

engine::Sequence TrashBinApplePie::HoldLidOpen() {
    ShowOpen(true);
    co_await engine::Seconds(OPEN_SECONDS);
    ShowOpen(false);
}

void TrashBinApplePie::ShowOpen(bool isOpen) {
    Open->SetActive(isOpen);
    Close->SetActive(!isOpen);
}

}  // namespace kitchen
