/*
 * Builds the quest window and keeps its footer in step with the quests. Each row handles its own
 * quest and reports a claim through onClaimed, which makes the panel work out the footer afresh
 * from the shared quest controller, while a timer rewrites the countdown. The panel keeps no
 * progress of its own, so UpdatePanelDisplay can be run again after a change.
 */
#include "guidance/quests/quest_panel_controller.h"

#include "core/data/data_controller.h"
#include "core/home_screen.h"
#include "core/ui_controller.h"
#include "economy/countdown.h"
#include "economy/rewards/reward.h"
#include "engine/rig.h"
#include "guidance/quests/quest_controller.h"
#include "guidance/quests/quest_element_controller.h"

namespace guidance {

using namespace engine;
using core::DataController;

namespace {

constexpr int CHEST_ENERGY_MINUTES = 30;

}  // namespace

void QuestPanelController::OnCreate() {
    view = BuildQuestPanelView(GetObject());
    view.claimBtn->onClick.Connect(*this, [this] { OnClickClaim(); });
    view.close->onClick.Connect(*this, [this] { OnClickClose(); });
    // With nothing stacked above the window, the back key would otherwise ask to quit the game.
    GetInput().HandleBack(
        *this, [this] { core::UIController::Instance().Back([this] { OnClickClose(); }); }, layer::HUD);
    const int rows = std::min(int(QuestController::Instance().ActiveQuests().size()), QuestController::TIERS);
    for (int index = 0; index < rows; ++index) {
        const QuestRowView row = BuildQuestRowView(*view.body, index, QuestElementController::REFRESH_RUBIES);
        row.root->Add<QuestElementController>(home, index, row).onClaimed.Connect(*this, [this] {
            UpdatePanelDisplay();
        });
    }

    // Set before UpdatePanelDisplay runs, because that replaces this title once the chest has been
    // taken.
    view.questTittle->Set(TextOr("daily_tittle_mission_end", "MISSION END IN"));
    economy::EverySecond(*this, [this] { ShowCountdown(); });
    UpdatePanelDisplay();
    Appear();
}

void QuestPanelController::ShowCountdown() {
    const float left = QuestController::SecondsLeft();
    view.countDownText->Set(fmt::format("{}h {}m {}s", DataController::GetHours(left), DataController::GetMinutes(left),
                                        DataController::GetSeconds(left)));
}

void QuestPanelController::UpdatePanelDisplay() {
    const auto& quests = QuestController::Instance();
    // The footer has three states that exclude each other: quests still open or waiting to be
    // claimed show the guide text, a chest already taken shows the tick, and otherwise the chest's
    // claim button shows.
    const bool isUnderWay = quests.HasUncompletedQuest() || quests.HasClaimableQuest();
    const bool isTaken = !isUnderWay && QuestController::ClaimState();
    SetActive(view.guideText, isUnderWay);
    SetActive(view.tick, isTaken);
    SetActive(view.claimBtn, !isUnderWay && !isTaken);
    view.giftBox->Play(isTaken ? "open" : "idle_click", true);
    if (isTaken) view.questTittle->Set(TextOr("daily_tittle_mission_next", "NEXT MISSION IN"));

    const auto claimed = std::ranges::count_if(
        quests.ActiveQuests(), [](const Quest* quest) { return quest->IsCompleted() && quest->State().isClaimed; });
    // The cast avoids integer division, which would leave the bar empty until the last claim. The
    // divisor is TIERS and not the number of rows, so with TIERS at 3 two claims fill two thirds
    // even if only two quests are active.
    view.progress->SetFill(float(claimed) / QuestController::TIERS);
    view.progress->label->Set(
        fmt::format("{} {}/{}", TextOr("achi_complete", "Completed"), claimed, QuestController::TIERS));
}

void QuestPanelController::OnClickClaim() {
    // The claim is recorded before the reward is shown. The window then closes instead of
    // refreshing, and the next opening reads this state and shows the open chest.
    QuestController::SetClaimState(true);
    ui::PlaySound("chest_open");
    economy::ShowReward({.energyMinutes = CHEST_ENERGY_MINUTES, .items = {{core::Data().GetRandomItemId(), 1}}});
    OnClickClose();
}

void QuestPanelController::OnClickClose() {
    Disappear();
}

}  // namespace guidance
