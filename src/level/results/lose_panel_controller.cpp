/*
 * Shows that a level was lost and offers a paid replay or the way to the main menu. `Init` builds
 * the view, resets the daily win streak and starts the reveal; a player who has joined a running
 * orange harvest also sees the water sequence beside it. Both ways out pass through
 * `BeginLeaving`, the replay by way of `PayForReplay`, which the event's lose panel uses too.
 */
#include "level/results/lose_panel_controller.h"

#include "core/audio_controller.h"
#include "core/data/data_controller.h"
#include "core/data/level_data_controller.h"
#include "core/live/event_stores.h"
#include "core/scene_names.h"
#include "core/task_ids.h"
#include "level/collaborators.h"
#include "level/game_controller.h"
#include "services/analytics/api_controller.h"

namespace level {
namespace {

namespace orange = events::orange;
using core::Data;
using engine::Seconds;
using engine::Sequence;

/// More than any streak that the daily task counts.
constexpr int STREAK_RESET = -10;
// Fill lost per second, so a fill of 1 is gone after about 2.9 seconds.
constexpr float ORANGE_DRAIN_RATE = 0.35f;

void ChooseUnlimitedBoosters() {
    auto& levels = core::LevelDataController::Instance();
    for (int id : BOOSTERS) {
        // Skips boosters that are already active, so none is added twice for the replay.
        if (Data().IsUnlimited(id) && !levels.CheckItemActive(id)) levels.AddItem(id);
    }
}

}  // namespace

void LosePanelController::Init(const std::string& objectiveProgress, bool isConditionViolate) {
    const bool withOrange = orange::IsJoined() && core::OrangeHarvestDataController::Instance().GetActiveEvent();
    view = BuildLoseView(GetObject(), GameController::Instance().Goal(), objectiveProgress, isConditionViolate,
                         withOrange);
    view.frame.Dress();
    view.replay->onClick.Connect(*this, [this] { OnClickReplay(); });
    view.upgrade->onClick.Connect(*this, [this] { OnClickUpgrade(); });
    Data().SetProgressDailyTask(core::DailyTaskId::WinStreak, STREAK_RESET);

    Open();
    // The two sequences overlap: the water waits a second of its own while the reveal takes two to
    // settle.
    if (withOrange) Start(IEWater());
    Start(IEReveal());
    services::APIController::Instance().LogEventLevelFaile();
}

Sequence LosePanelController::IEReveal() {
    view.frame.Play("start_lose", false);
    co_await Seconds(0.05);
    view.endPanelFrame->SetActive(true);
    co_await Seconds(1.95);
    view.frame.decor->Play("idle_lose", true);
    view.frame.title->Play("idle_lose", false);
}

Sequence LosePanelController::IEWater() {
    co_await Seconds(1);
    const OrangeView& harvest = view.orange;
    const orange::Progress progress = orange::CurrentProgress();
    const int lives = orange::Lives();
    // Only a level that has never been won costs a life.
    const bool lostOne = GameController::Instance().Goal().stars == 0;
    CheckBoxRewardEnable();
    harvest.ShowProgress(progress);
    // `lives` is taken as the count after the loss, so the water first shows one more and then
    // drops. With 2 lives left it goes from 3 to 2, and the slot with index 2 is marked as lost.
    // The cap keeps the first skin within `LIVES`.
    harvest.water->SetSkin(std::to_string(lostOne ? std::min(lives + 1, orange::LIVES) : lives));
    harvest.root->SetActive(true);
    ui::Animate(*harvest.root, "Pop");
    co_await Seconds(1);

    if (lives > 0) {
        if (!lostOne) co_return;
        harvest.water->SetSkin(std::to_string(lives));
        harvest.MarkLostLife(std::min(lives, orange::LIVES - 1));
        core::PlaySfx("water");
        co_return;
    }

    // No lives are left: the water shows the full set again and the bar runs empty frame by frame.
    harvest.water->SetSkin(std::to_string(orange::LIVES));
    while (harvest.bar->Fill() > 0) {
        harvest.bar->SetFill(harvest.bar->Fill() - ORANGE_DRAIN_RATE * engine::Time().delta);
        co_await engine::NextFrame();
    }
    // The last step can take the fill below 0, so the bar is set to exactly 0 at the end.
    harvest.bar->Show(0, progress.fillMax);
}

void LosePanelController::CheckBoxRewardEnable() const {
    view.orange.ShowBox(orange::CurrentProgress().box);
}

bool LosePanelController::PayForReplay() {
    // Tested before anything is charged, so a click while the panel is already leaving costs no
    // energy.
    if (IsLeaving()) return false;
    if (!Data().IsUnlimitedEnergy()) {
        // With no energy the player stays on the panel and the energy shop opens if there is a
        // seller. With 1 energy the replay goes ahead and leaves 0.
        if (Data().Energy() <= 0) {
            if (auto* seller = engine::Find<EnergySeller>()) seller->OpenEnergyPanel(*GetObject().Parent());
            return false;
        }
        Data().SetEnergy(Data().Energy() - 1);
    }
    // Comes after the charge, so a refused replay activates no boosters.
    ChooseUnlimitedBoosters();
    return BeginLeaving();
}

void LosePanelController::OnClickReplay() {
    if (PayForReplay()) LeaveFor(Data().GetGamePlayScene(CurrentLevel().chapter));
    CheckCountLevelLose();
}

void LosePanelController::OnClickUpgrade() {
    if (!BeginLeaving()) return;
    LeaveFor(core::scene::MAIN_MENU, ResultAdPlace("lose_panel"));
    CheckCountLevelLose();
}

void LosePanelController::CheckCountLevelLose() {
    if (orange::IsJoined()) orange::RefillLives();
}

}  // namespace level
