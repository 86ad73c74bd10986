/*
 * Runs the home screen's quest button and replays progress the player has not seen yet. Creation
 * builds the button and a hidden card, has the shared quest controller set up its quests, then
 * starts a sequence that shows the card in turn for each unclaimed quest whose count has moved.
 * Taps on the button and on its hint meet in one handler, which clears the marks and opens the
 * quest window. The marks are read from the quest controller, so DisplayQuestIcon can be called
 * again to bring them up to date.
 */
#include "guidance/quests/quest_menu_controller.h"

#include "core/data/data_controller.h"
#include "core/home_screen.h"
#include "engine/rig.h"
#include "guidance/quests/quest_controller.h"
#include "guidance/quests/quest_panel_controller.h"

namespace guidance {

using namespace engine;

namespace {

constexpr float HINT_DELAY = 1;
// Lead-in, fill and hold take 0.5 + 0.75 + 0.25 = 1.5 seconds, which leaves 0.75 of the 2.25 for
// the closing clip before IEShowCards reuses the card for the next quest.
constexpr float CARD_SECONDS = 2.25f, CARD_LEAD_IN = 0.5f, CARD_FILL_SECONDS = 0.75f, CARD_HOLD = 0.25f;

}  // namespace

void QuestFloatUpNotification::OnCreate() {
    view = BuildGoalCard(GetObject());
    animator = GetObject().Add<Animator>();
    HideFloatNotification();
}

void QuestFloatUpNotification::Init(const Quest& quest) {
    const QuestData& state = quest.State();
    view.rosette->picture = RosettePicture(state.tier - 1);
    view.icon->picture = quest.Icon();
    view.lines.name->Set(quest.Name());
    view.lines.description->Set(quest.Description());
    view.lines.progress->Show(state.tmpCount, state.rewardThreshold);
    view.tick->SetActive(false);
    GetObject().SetActive(true);
    // The counts go in as plain ints, so the sequence does not need the quest again if the player
    // replaces it meanwhile.
    Start(IEShow(state.tmpCount, state.count, state.rewardThreshold));
}

Sequence QuestFloatUpNotification::IEShow(int from, int to, int threshold) {
    animator->Play("Appear");
    co_await Seconds(CARD_LEAD_IN);

    // The animation stops at the goal: from 2 to 7 with a threshold of 5 it fills up to 5, while
    // the last Show below is given the full 7.
    const int shown = std::min(to, threshold);
    Tween filling = Tweens().Value(float(from), float(shown), CARD_FILL_SECONDS, [this, threshold](float count) {
        view.lines.progress->Show(int(count), threshold);
        view.lines.progress->SetFill(count / float(threshold));
    });
    filling.Eased(Ease::OutQuint);
    co_await Seconds(CARD_FILL_SECONDS);

    filling.Kill();
    view.lines.progress->Show(to, threshold);
    view.tick->SetActive(to >= threshold);
    if (to >= threshold) ui::PlaySound("goal");
    co_await Seconds(CARD_HOLD);
    animator->Play("Disappear");
}

void QuestMenuController::OnCreate() {
    view = BuildQuestButtonView(GetObject());
    view.questBtn->onClick.Connect(*this, [this] { OnClickQuestBtn(); });
    floatUpNotification = AddQuestCardPlace(home.CameraCanvas()).Add<QuestFloatUpNotification>();
    DisplayQuestIcon();
    QuestController::Instance().InitiateQuest();
    Start(IEShowCards());
    DisplayQuestTutorial();
}

void QuestMenuController::DisplayQuestIcon() {
    const auto& quests = QuestController::Instance();
    SetActive(view.questBtn, QuestController::IsQuestUnlocked());
    SetActive(view.newQuestNoti, quests.newQuestActived);
    SetActive(view.questCompletedNoti, quests.HasClaimableQuest());
}

void QuestMenuController::OnClickQuestBtn() {
    auto& quests = QuestController::Instance();
    // These resets come before the checks below, so even a tap that opens nothing clears the marks
    // and the hint. The new-quest flag is cleared in the shared controller too, whereas the
    // completed mark comes back with the next DisplayQuestIcon if a quest is still claimable.
    quests.newQuestActived = false;
    SetActive(view.newQuestNoti, false);
    SetActive(view.questCompletedNoti, false);
    if (hint) hint->Destroy();

    if (!taps.Accept() || home.IsRewarding() || quests.ActiveQuests().empty()) return;
    ui::AddPanel<QuestPanelController>(home.CameraCanvas(), "quest_panel", home);
}

void QuestMenuController::DisplayQuestTutorial() {
    if (!QuestController::IsQuestUnlocked() || !core::Data().HasRestaurantTutorial(TUTORIAL)) return;
    core::Data().SaveData(true);
    After(HINT_DELAY, [this] { ShowHint(); });
}

void QuestMenuController::ShowHint() {
    Button& button = AddButtonHint(GetObject(), "quest_hint", "quest_hint"_tr);
    button.onClick.Connect(*this, [this] { OnClickQuestBtn(); });
    hint = button.GetObject();
}

Sequence QuestMenuController::IEShowCards() {
    co_await NextFrame();
    const std::vector<Quest*>& quests = QuestController::Instance().ActiveQuests();
    // By index, since the player may replace a quest while its card is up.
    for (std::size_t i = 0; i < quests.size(); ++i) {
        Quest& quest = *quests[i];
        if (quest.State().isClaimed || quest.State().count == quest.State().tmpCount) continue;
        floatUpNotification->Init(quest);
        co_await Seconds(CARD_SECONDS);
        // Marked only after the card has had its full time, so a sequence cut short earlier does
        // not count the progress as seen.
        quest.MarkProgressSeen();
    }
    floatUpNotification->HideFloatNotification();
}

}  // namespace guidance
