/*
 * Runs the level map of one event, from listing a stage to starting a level or paying for an
 * opened box. OnStart brings the map back after a level of this event, and Init lists the current
 * stage and chooses the focus. Play locks the map, waits a second, pays the energy and leaves for
 * the game scene. The box calls OnClickOpenLevelBox, which marks the stage as rewarded, moves on
 * to the next one and shows the reward.
 */
#include "menu/event_map/event_level_selector_controller.h"

#include "core/data/event_data_controller.h"
#include "core/pref_keys.h"
#include "core/restaurant_window.h"
#include "menu/effects.h"
#include "menu/event_map/event_level_box_controller.h"
#include "menu/event_map/event_stages.h"
#include "menu/notices/notices.h"
#include "menu/progress.h"
#include "passes/barbecue/bbq_event_pack_controller.h"
#include "platform/preferences.h"
#include "services/analytics/api_controller.h"

namespace menu {

using core::EventDataController;
using platform::Prefs;

namespace {

constexpr const char* FURTHEST_LEVEL = "current_level";
constexpr int BARBECUE_LAST_LEVEL = 10;
constexpr float REOPEN_DELAY = 0.25f;

void ReportFurthestLevel(const core::LevelData& level) {
    // Puts chapter and level into one rising number: chapter 2, level 5 gives 105. The order holds
    // while level ids stay within 1 to 100.
    const int number = (level.chapter - 1) * 100 + level.id;
    // A level at or below the saved number is not reported, so replaying or going back never
    // lowers the property.
    if (Prefs().GetInt(FURTHEST_LEVEL) >= number) return;
    Prefs().SetInt(FURTHEST_LEVEL, number);
    services::APIController::Instance().SetProperty(FURTHEST_LEVEL, fmt::format("{}_{}", level.chapter, level.id));
}

}  // namespace

EventLevelSelectorController& EventLevelSelectorController::Create(engine::Object& parent, int eventResId) {
    return ui::AddPanel<EventLevelSelectorController>(parent, fmt::format("event_window_{}", eventResId), eventResId);
}

void EventLevelSelectorController::OnCreate() {
    // Made without an action for the back key, which the panel therefore ignores. Only this child
    // is hidden, so the controller can still run IEReopen.
    panel = ui::AddPanel<ReusedPanel>(GetObject(), "event_map");
    const ui::WindowParts window =
        ui::Window(panel->GetObject(), " ", {1500, 820}, {.ribbon = ui::Tone::Green, .at = {0, -76}});
    engine::Object& page = window.body.AddChild("level_page", {0, -12}, core::UPGRADE_PAGE_SIZE);
    // Takes the ribbon's place among the siblings, so that the ribbon stays in front of the page.
    page.SetSiblingIndex(window.body.FindChild("Ribbon")->SiblingIndex());
    restaurantText = window.title;
    board = page.Add<LevelBoard>(true);

    window.close->onClick.Connect(*this, [this] { HidePanel(); });
    board->onSelected.Connect(*this, [this](const core::LevelData& level) { OnSelectLevel(level); });
    board->View().playBtn->onClick.Connect(*this, [this] { OnClickPlay(); });
}

void EventLevelSelectorController::OnStart() {
    Start(IEReopen());
}

engine::Sequence EventLevelSelectorController::IEReopen() {
    co_await engine::Seconds(REOPEN_DELAY);
    // The map takes no back key: opened with a notice on show, it would keep that key from the notice, and cover the
    // one that asks for a connection.
    while (engine::Find<UpdateVersionPanel>() || engine::Find<InternetChecked>()) co_await engine::NextFrame();
    // Checked after the waits, so it sees the state of that moment. The map reopens only if an
    // event was current and the level last chosen belongs to this one.
    const core::LevelPtr& played = Levels().currentLevel;
    if (EventDataController::Instance().currentChapter > 0 && played && played->chapter == eventResId) Init();
}

void EventLevelSelectorController::Init() {
    // Marks this event as the current one, which IEReopen looks for when the player returns.
    EventDataController::Instance().currentChapter = eventResId;
    restaurantText->Set(NameOf(eventResId));
    GetObject().BringToFront();
    panel->Open();

    // A copy taken before the layout: creating an EventLevelBoxController clears the shared
    // pointer after an event win, and the focus below still needs it.
    const core::LevelPtr last = Levels().lastestPassedLevel;
    const EventStage stage = CurrentStage(eventResId);
    const bool isFull = stage.keys == stage.shownEnd;
    board->LayOut<EventLevelBtnContainer>(eventResId, stage.shownEnd, !(isFull && stage.isOpened),
                                          LevelToFocus(eventResId, stage.shownEnd));
    // A full box still waiting to be opened takes the focus ahead of the level just won. With
    // neither, the focus given to LayOut stands.
    if (isFull && !stage.isOpened) {
        board->FocusLevel(stage.shownEnd);
    } else if (last && last->chapter == eventResId) {
        board->FocusLevel(last->id);
    }
}

void EventLevelSelectorController::HidePanel() {
    // The lock also keeps the map open during the second between Play and the change of scene.
    if (!IsShowing() || isLockUI) return;
    panel->Close(core::UIView::CLOSE_SECONDS, ui::Fate::Hide);
}

void EventLevelSelectorController::OnSelectLevel(const core::LevelData& level) {
    // Only a level whose state is 0 can be played here.
    board->SetPlayable(EventDataController::Instance().GetLevelState(level.chapter, level.id) == 0);
    Tweens().Punch(board->View().playBtn->GetObject(), 0.08f, 0.3f);
}

void EventLevelSelectorController::OnClickPlay() {
    if (isLockUI || !board->CanPlay()) return;
    // Blocks a second Play, which would start another sequence and pay energy again. It is lifted
    // only when the energy cannot be paid.
    isLockUI = true;
    SpawnSparkles(board->View().playBtn->GetObject());
    ReportFurthestLevel(*Levels().currentLevel);
    // The sequence takes its own pointer, so it starts the level chosen at the tap even if the
    // selection changes during the wait.
    Start(DelayLoadLevel(Levels().currentLevel));
}

engine::Sequence EventLevelSelectorController::DelayLoadLevel(core::LevelPtr level) {
    co_await engine::Seconds(1);
    Levels().lastestPassedLevel = nullptr;
    Levels().collectedGold = 0;
    if (!TryPayEnergy()) {
        // Without energy the map stays, so it has to answer taps again.
        isLockUI = false;
        co_return;
    }
    // Comes after the energy is paid, so a refused start charges no items.
    if (!core::Data().IsUnlimitedEnergy()) Levels().ChargeItemsAtStart("event_selector");
    Levels().currentLevel = level;
    LeaveFor(EventDataController::Instance().GetGamePlayScene(eventResId));
}

void EventLevelSelectorController::OnClickOpenLevelBox() {
    auto& store = EventDataController::Instance();
    // Read once, so the stage marked, the barbecue's end and the reward all go by the same level.
    const int highest = store.GetHighestLevel(eventResId);
    store.SetRestaurantRewarded(eventResId, StageIndexOf(highest));

    // The barbecue's last level ends the event: the map closes and the pack's controller, if there
    // is one, makes its check instead of a next stage being listed.
    if (eventResId == BARBECUE_CHAPTER && highest == BARBECUE_LAST_LEVEL) {
        Prefs().SetInt(core::pref::BBQ_EVENT_FINISH, 1);
        HidePanel();
        // Lists the next stage only if there is one and the map is still on show.
        if (auto* barbecue = engine::Find<passes::BBQEventPackController>()) barbecue->CheckBuyPack();
    } else if (const Segment segment = CurrentSegment(eventResId); !segment.IsLast() && IsShowing()) {
        const int next = store.GetNextLevel(eventResId);
        board->LayOut<EventLevelBtnContainer>(eventResId, segment.nextEnd, true, next);
        board->FocusLevel(next);
    }
    // Comes after the stage has been marked as rewarded and the board renewed. A level without a
    // reward shows nothing.
    if (const auto reward = StageReward(highest)) economy::ShowReward(*reward);
}

}  // namespace menu
