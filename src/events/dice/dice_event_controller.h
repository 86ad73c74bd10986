#pragma once

#include "events/common/event_panel.h"
#include "events/common/timed_window.h"
#include "events/event_2day_controller.h"

namespace events {

/// The dice event on the home screen: its button, its hint and its time. Every won level earns one roll on the board.
class DiceEventController : public Event2DayController, public engine::Single<DiceEventController> {
public:
    DiceEventController();

    void StartEvent() override;
    bool CheckActiveEvent() const override;
    double GetTimeActive() const override;
    engine::Object& TransformIcon() const override { return view.button->GetObject(); }
    bool CanShowTut() override;
    bool IsInUse() const override { return screen && screen->IsOpen(); }

    /// Of the player's run; 0 while the event is closed to them.
    double SecondsLeft() const;
    /// Shows the dot while there is a die to roll.
    void CheckNotification();
    void OnOpenDiceEventUI();

private:
    void OnCreate() override;
    void OnStart() override;

    void Refresh();

    TimedWindow window;
    EventButtonView view;
    engine::Ref<engine::Object> firstTutorialObject;
    engine::Ref<EventPanel> screen;
};

}  // namespace events
