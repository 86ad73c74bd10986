#pragma once

#include "core/ui_view.h"
#include "events/common/event_views.h"

namespace events {

/// What every event's panel does with its frame: the countdown, the information page, the way to the levels, the
/// developers' button and the two steps of the first visit.
class EventPanel : public core::UIView {
public:
    static constexpr float SLOW_CLOSE_SECONDS = 0.3f;

    void OnHide() override { Close(); }

    void BTN_Click_OpenInfoLayer();
    virtual void BTN_Click_CloseInfoLayer();
    void BTN_Click_GO();
    /// Adds progress out of nothing; only developers see its button.
    virtual void CheatCount() {}

protected:
    explicit EventPanel(const EventLook& look) : look(look) {}

    void BindFrame(const EventFrame& built);
    const EventFrame& Frame() const { return frame; }
    void ShowCountdown(const std::string& text) const;
    /// While `lessonKey` says that they are due, explains the two subjects in turn.
    void ShowFirstTutorial(const char* lessonKey, Object& first, Object& second);
    /// Explains one thing with the text "<name>_<what>", and runs `onDone` after the tap that ends it.
    void ShowTip(std::string_view what, Object& subject, engine::Action onDone);
    /// Told of each use of the frame's controls and of the tips.
    virtual void OnAction() {}

private:
    void BTN_Click_FirstTut0_DONE(const char* lessonKey, Object& second);
    static void BTN_Click_FirstTut1_DONE(const char* lessonKey);

    const EventLook& look;
    EventFrame frame;
};

}  // namespace events
