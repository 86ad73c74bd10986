/*
 * Runs one row of the quest panel: it shows the quest in its slot and offers a claim or a
 * replacement, paid for with a video or with rubies. A click changes the data through
 * `QuestController`, and the row then redraws itself from the new state. The quest is looked up
 * again on each use, because a replacement puts another one in the same slot.
 */
#include "guidance/quests/quest_element_controller.h"

#include "core/data/data_controller.h"
#include "core/home_screen.h"
#include "economy/home_access.h"
#include "guidance/quests/quest_controller.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/resource_log.h"
#include "services/backend/pexa_controller.h"

namespace guidance {

using core::Data;
using engine::SetActive;
using services::AdsController;

namespace {

/// One more than it costs.
constexpr int RUBIES_NEEDED = QuestElementController::REFRESH_RUBIES + 1;
constexpr float AFTER_AD_SECONDS = 0.1f;
constexpr const char* PLACE = "quest";

}  // namespace

void QuestElementController::OnCreate() {
    view.claimBtn->onClick.Connect(*this, [this] { OnClickClaim(); });
    view.adsRefreshBtn->onClick.Connect(*this, [this] { OnClickAdsRefresh(); });
    view.rubyRefreshBtn->onClick.Connect(*this, [this] { OnClickRubyRefresh(); });
    // Reads the quest at once, so `questIndex` must be set and the set of quests loaded before the
    // row is created.
    UpdateElementDetail();
}

const Quest& QuestElementController::GetQuest() const {
    return *QuestController::Instance().ActiveQuests().at(questIndex);
}

const char* QuestElementController::AdsName() const {
    // The quota belongs to the row, not to the quest, so replacing the quest does not renew it.
    return QuestController::AD_PLACEMENTS.at(questIndex);
}

void QuestElementController::UpdateElementDetail() {
    const Quest& quest = GetQuest();
    const QuestData& state = quest.State();
    view.icon->picture = quest.Icon();
    view.lines.name->Set(quest.Name());
    view.lines.description->Set(quest.Description());
    view.lines.progress->Show(state.count, state.rewardThreshold);
    view.lines.progress->label->Set(quest.Progress());
    view.rewardText->Set(state.coinReward);

    // At 10 of 10 and unclaimed the row is not open and shows the claim button; once claimed it
    // shows the tick alone. An open row shows one replacement button, with rubies offered only
    // when no video is.
    const bool isOpen = !state.isClaimed && !quest.IsCompleted();
    const bool offersVideo = isOpen && AdsController::Instance().CanOffer(AdsName());
    SetActive(view.tickIcon, state.isClaimed);
    SetActive(view.claimBtn, !state.isClaimed && !isOpen);
    SetActive(view.adsRefreshBtn, offersVideo);
    SetActive(view.rubyRefreshBtn, isOpen && !offersVideo);
}

void QuestElementController::OnClickClaim() {
    const int gold = GetQuest().State().coinReward;
    home.IncreaseCoin(view.claimBtn->GetObject().WorldPosition(), gold);
    Data().AddGold(gold);
    services::LogGoldFlow(services::FlowType::Source, "quest_panel", gold);
    Data().SaveData(true);
    QuestController::Instance().ClaimQuest(questIndex);
    Data().FlushSave();  // the claim's file and the gold land at once, in one commit
    ui::PlaySound("reward");
    // The gold may have moved another row's quest on.
    for (auto* row : GetObject().Parent()->GetAllInChildren<QuestElementController>()) row->UpdateElementDetail();
    // Raised after the rows are redrawn, so listeners find the claim already stored and shown.
    onClaimed();
}

void QuestElementController::OnClickRubyRefresh() {
    // Tested before any payment, so rubies are not taken when the tier has nothing else to offer.
    if (!QuestController::Instance().CanRenewQuest(questIndex)) return;
    if (Data().Ruby() < RUBIES_NEEDED) return economy::OpenRubyShop();
    Data().AddRuby(-REFRESH_RUBIES);
    services::LogRubyFlow(services::FlowType::Sink, PLACE, REFRESH_RUBIES);
    Data().SaveData(true);
    Renew();
}

void QuestElementController::OnClickAdsRefresh() {
    // Tested before the video starts, so the player does not watch one that could change nothing.
    if (!QuestController::Instance().CanRenewQuest(questIndex)) return;
    AdsController::Instance().ShowVideoReward(Guarded([this] { OnEarnReward(); }), {}, PLACE);
    services::PexaController::Instance().AdsLogReward(PLACE);
}

void QuestElementController::OnEarnReward() {
    After(AFTER_AD_SECONDS, [this] {
        // Counted before `Renew`, whose redraw asks `CanOffer` again and needs the updated quota
        // to choose between the video and ruby buttons.
        AdsController::Instance().OnWatchAdsCompleted(AdsName());
        Renew();
    });
}

void QuestElementController::Renew() {
    // If no candidate is left by now, the slot keeps its quest and the lines below redraw the same
    // one.
    QuestController::Instance().RenewQuest(questIndex);
    UpdateElementDetail();
    Tweens().Punch(GetObject(), 0.04f);
    ui::PlaySound("page");
}

}  // namespace guidance
