/*
 * Keeps the dice event's home button, countdown and notification in step with preferences and the
 * configured window. OnStart has Refresh run once a second, and joining or restarting calls it at
 * once. The button's countdown follows the player's run in TimedWindow, while GetTimeActive counts
 * from TimeStartEvent.
 */
#include "events/dice/dice_event_controller.h"

#include "core/data/player_classify_controller.h"
#include "events/common/event_clock.h"
#include "events/dice/dice_event_ui_controller.h"

namespace events {

namespace pref = core::pref;

namespace {

const core::DiceEventData& Record() {
    return core::PlayerClassifyController::Instance().diceEventData;
}

}  // namespace

DiceEventController::DiceEventController()
    : Event2DayController(TypeEvent2Day::DiceEvent, "TimeStartDiceEvent", pref::HAS_SHOW_DICE_EVENT),
      window(Record(), pref::FIRST_TIME_START_DICE_EVENT) {}

void DiceEventController::OnCreate() {
    view = BuildEventButton(Home().AddButtonSlot(core::HomeSlot::DiceEvent), DICE_LOOK);
    view.button->onClick.Connect(*this, [this] { OnOpenDiceEventUI(); });
    firstTutorialObject = AddDiceHint(view.button->GetObject());
}

void DiceEventController::OnStart() {
    Refresh();
    Tweens().Every(1, 1, [this] { Refresh(); });
}

void DiceEventController::StartEvent() {
    Event2DayController::StartEvent();
    // Zero means that no run has begun, so the next Refresh of a joined player in an open window
    // stamps a new one.
    platform::Prefs().SetInt(pref::FIRST_TIME_START_DICE_EVENT, 0);
    for (const PrefCounter& counter : {dice::NumberDiceIAP, dice::NumberRound, dice::NumberDice, dice::CurrentPosition,
                                       dice::FirstTutorialShowed, dice::SecondTutorialShowed})
        counter.Set(0);
    Refresh();
}

bool DiceEventController::CheckActiveEvent() const {
    return Record().active && IsWithin(Record().eventTime);
}

double DiceEventController::GetTimeActive() const {
    return double(TimeStartEvent()) + Record().eventTime - NowStamp();
}

bool DiceEventController::CanShowTut() {
    if (!window.IsOpen() || !AwaitsIntroduction()) return false;
    Home().SetShowUI();
    Home().SetOpenEventPanel(true);
    // Must precede Refresh, which stamps the run and shows the button only for a joined player.
    SetJoined(true);
    Refresh();
    if (dice::FirstTutorialShowed.Get() != 1) {
        firstTutorialObject->SetActive(true);
        dice::FirstTutorialShowed.Set(1);
    }
    return true;
}

double DiceEventController::SecondsLeft() const {
    return IsJoined() && window.IsOpen() ? window.SecondsLeft() : 0;
}

void DiceEventController::Refresh() {
    // Comes before SecondsLeft is read: with the stamp still at 0, the run would be counted from
    // the start of 2000.
    if (IsJoined() && window.IsOpen()) window.StampFirstSight();
    SetActive(view.button, SecondsLeft() > 0);
    view.button->label->Set(countdown::ThreeUnits(SecondsLeft()));
    CheckNotification();
}

void DiceEventController::CheckNotification() {
    SetActive(view.noti, dice::NumberDice.Get() > 0 || dice::NumberDiceIAP.Get() > 0);
}

void DiceEventController::OnOpenDiceEventUI() {
    // The hint goes away on the tap even when no panel opens after it.
    firstTutorialObject->SetActive(false);
    if (IsInUse()) return;
    DiceBoards boards = DiceBoards::Load();
    // Checked before the boards are moved into the panel; invalid ones leave the screen unopened.
    if (!boards.IsValid()) return;
    screen = ui::AddPanel<DiceEventUIController>(Home().CameraCanvas(), "dice_panel", *this, std::move(boards));
    screen->Open();
}

}  // namespace events
