#pragma once

#include <optional>

#include "core/live/event_stores.h"
#include "core/tap_guard.h"
#include "events/common/event_panel.h"
#include "events/event_2day_controller.h"

namespace events {

/// An event that the player joins by tapping its introduction, and that then runs to a personal end behind a button
/// with a countdown.
class EventButtonController : public Event2DayController {
public:
    struct Keys {
        const char* start;
        const char* hasShow;
        const char* hash;  ///< the personal end
        const char* done;
        const char* count;
        const char* firstTutorial;
    };

    engine::Object& TransformIcon() const override { return button.button->GetObject(); }
    bool CanShowTut() override;

    /// Until the personal end.
    double SecondsLeft() const;
    /// A panel that is opened after the personal end gives the player that many seconds more.
    void ExtendIfOver(int seconds);
    int Count() const;
    void AddCount(int amount);
    const Keys& GetKeys() const { return keys; }

    /// Ignores a tap that follows the last one too closely.
    void OnClickOpenPanel();
    /// Does nothing while the panel is open.
    virtual void OpenPackPanel();
    bool IsPanelOpen() const { return panel && panel->IsOpen(); }
    bool IsInUse() const override { return IsPanelOpen(); }

protected:
    EventButtonController(TypeEvent2Day type, const Keys& keys, const EventLook& look, core::HomeSlot slot);

    void OnCreate() override;

    virtual const core::LiveEventStore& Store() const = 0;
    virtual EventPanel& CreatePanel(Object& root) = 0;
    /// The introduction is about to show: fixes the personal end.
    virtual void OnIntroduce() = 0;
    /// The introduction was tapped, and the panel is about to start.
    virtual void OnJoin() {}

    bool IsDone() const;
    bool IsInWindow() const;
    void ShowButton(bool shown) const { SetActive(button.button, shown); }
    /// Writes the time left on the button, and on the introduction's when that counts down too.
    void ShowCountdown(std::string (*format)(double)) const;
    const EventButtonView& ButtonView() const { return button; }
    Object& Slot() const { return *button.button->GetObject().Parent(); }

    engine::DateTime timeStart, timeEnd;
    /// Whether the introduction's button carries the countdown as well; set before the controller is created.
    bool introCountsDown = true;

private:
    void Join();

    const Keys& keys;
    const EventLook& look;
    core::HomeSlot slot;
    EventButtonView button, firstTimeButton;
    engine::Ref<EventPanel> panel;
    core::TapGuard taps;
};

/// The three events in which won levels fill a counter: hearts, puzzle pieces and oranges.
class CollectionEventController : public EventButtonController {
public:
    /// When true, the event is withdrawn as soon as its configured window has closed.
    bool isDoneEvent = false;

    void StartEvent() override;
    bool CheckActiveEvent() const override;
    double GetTimeActive() const override;

    bool CanDisplayPack() const { return IsInWindow() || !isDoneEvent; }
    /// Notices a personal end that has passed, and shows or hides the button.
    void CheckDoneEvent();

protected:
    using EventButtonController::EventButtonController;

    bool IsOver() const { return SecondsLeft() <= 0 || IsDone(); }
    /// The configured window closed on an event that does not outlive it.
    virtual void Withdraw();
    /// The button has been shown or brought up to date.
    virtual void OnButtonShown() {}
};

}  // namespace events
