#pragma once

#include "ui/kit.h"

namespace events {

/// The introduction of an event: it darkens the home screen, presents the event, and leaves nothing to tap but the
/// event's first-time button, which it shows for as long as it lasts.
class EventTutorial : public ui::Panel {
public:
    struct Content {
        engine::Caption title;
        engine::Caption text;
        std::string picture;
        ui::Tone tone;
    };

    /// The tap on `button` runs `onTap` and ends the introduction.
    static EventTutorial& Show(const Content& content, engine::Button& button, engine::Action onTap);

    explicit EventTutorial(engine::Button& button) : button(button) {}

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void Present(const Content& content);

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Object> focus;
};

using SuperChefTutorial = EventTutorial;
using CollectHeartTutorial = EventTutorial;
using CollectPuzzleTutorial = EventTutorial;
using OrangeHarvestTutorial = EventTutorial;

}  // namespace events
