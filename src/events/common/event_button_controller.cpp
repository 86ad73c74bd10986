/*
 * Runs events that a player joins by tapping an introduction: CanShowTut fixes the personal end
 * and shows the introduction, and Join records the tap and opens the panel. The end, the counter
 * and the done flag live in preferences under the event's keys, so the methods read them afresh
 * instead of caching them. CollectionEventController adds CheckDoneEvent, which works out from
 * those values and the configured window whether the button shows.
 */
#include "events/common/event_button_controller.h"

#include "events/common/event_clock.h"
#include "events/common/event_keys.h"
#include "events/common/event_tutorial.h"
#include "platform/clock.h"

namespace events {

using platform::Prefs;

// Both references are kept, not copied, so the keys and the look must outlive the controller.
EventButtonController::EventButtonController(TypeEvent2Day type, const Keys& keys, const EventLook& look,
                                             core::HomeSlot slot)
    : Event2DayController(type, keys.start, keys.hasShow), keys(keys), look(look), slot(slot) {}

void EventButtonController::OnCreate() {
    Object& cell = Home().AddButtonSlot(slot);
    button = BuildEventButton(cell, look);
    firstTimeButton = BuildEventButton(cell, look, "intro");
    if (!introCountsDown) firstTimeButton.button->label->GetObject().Parent()->SetActive(false);
    button.button->onClick.Connect(*this, [this] { OnClickOpenPanel(); });
    timeStart = Store().StartTime();
    timeEnd = Store().EndTime();
}

bool EventButtonController::CanShowTut() {
    if (!Store().GetActiveEvent() || !Store().CheckLevelUnlock() || !AwaitsIntroduction() || !IsInWindow())
        return false;
    // Comes before Show because the introduction's button may already count down to the end that
    // this fixes.
    OnIntroduce();
    EventTutorial::Show({look.Text("title"), look.Text("intro"), look.icon, look.tone}, *firstTimeButton.button,
                        Guarded([this] { Join(); }));
    return true;
}

void EventButtonController::Join() {
    // Written before the panel opens, so that a ShowFirstTutorial call made while it opens finds
    // the lesson due.
    Prefs().SetInt(keys.firstTutorial, lesson::DUE);
    SetJoined(true);
    OpenPackPanel();
    OnJoin();
}

double EventButtonController::SecondsLeft() const {
    return StoredInstant(keys.hash) - Now();
}

void EventButtonController::ExtendIfOver(int seconds) {
    if (SecondsLeft() <= 0) StoreInstant(keys.hash, StoredInstant(keys.hash) + seconds);
}

int EventButtonController::Count() const {
    return Prefs().GetInt(keys.count);
}

void EventButtonController::AddCount(int amount) {
    Prefs().AddInt(keys.count, amount);
}

void EventButtonController::OnClickOpenPanel() {
    if (taps.Accept()) OpenPackPanel();
}

void EventButtonController::OpenPackPanel() {
    if (IsPanelOpen()) return;
    panel = CreatePanel(Home().CameraCanvas().AddChild(look.Name("panel")).FillParent());
    panel->Open();
}

bool EventButtonController::IsDone() const {
    return IsSet(keys.done);
}

bool EventButtonController::IsInWindow() const {
    const engine::DateTime now = platform::LocalNow();
    return timeStart <= now && now < timeEnd;
}

void EventButtonController::ShowCountdown(std::string (*format)(double)) const {
    if (button.button->IsRunning()) button.button->label->Set(format(SecondsLeft()));
    if (introCountsDown && firstTimeButton.button->IsRunning())
        firstTimeButton.button->label->Set(countdown::TwoUnitsTight(SecondsLeft()));
}

void CollectionEventController::StartEvent() {
    EventButtonController::StartEvent();
    Prefs().SetInt(GetKeys().done, 0);
    Prefs().SetInt(GetKeys().count, 0);
    ShowButton(false);
}

bool CollectionEventController::CheckActiveEvent() const {
    return IsWithin(TWO_DAYS);
}

double CollectionEventController::GetTimeActive() const {
    return double(TimeStartEvent()) + TWO_DAYS - NowStamp();
}

void CollectionEventController::CheckDoneEvent() {
    if (!CanDisplayPack()) {
        ShowButton(false);
        return Withdraw();
    }
    // Only a joined event is marked done. The flag then keeps IsOver true even if ExtendIfOver
    // moves the end, until StartEvent clears it.
    if (SecondsLeft() <= 0 && IsJoined()) {
        Prefs().SetInt(GetKeys().done, 1);
        Prefs().SetInt(GetKeys().count, 0);
    }
    // The window's end is not tested here: with isDoneEvent false, a joined player keeps the
    // button after the window closes, until the personal end.
    const bool shown = Store().GetActiveEvent() && platform::LocalNow() > timeStart && IsJoined() && !IsOver();
    ShowButton(shown);
    if (shown) OnButtonShown();
}

void CollectionEventController::Withdraw() {
    SetJoined(false);
    ResetEvent();
}

}  // namespace events
