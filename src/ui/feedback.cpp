/*
 * Gives buttons their press and click feedback, sending sounds to whichever `Feedback` the world
 * holds at that moment.
 */
#include "ui/feedback.h"

#include "engine/controls.h"
#include "engine/world.h"

namespace ui {

void PlaySound(const std::string& clip) {
    auto* feedback = engine::Find<Feedback>();
    if (feedback && !clip.empty()) feedback->PlaySfx(clip);
}

void ButtonClickAudio::OnCreate() {
    constexpr float PRESSED_SCALE = 0.85f;
    const engine::Ref button(GetObject().Get<engine::Button>());
    button->onPressed.Connect(*this, [this](bool pressed) {
        const float scale = pressed ? PRESSED_SCALE : 1;
        // The flag is read at each press, so it can be set after creation. `pose.scale` is
        // separate from the object's own `scale`, which stays untouched.
        if (!isNotScale) GetObject().pose.scale = {scale, scale};
    });
    button->onClick.Connect(*this, [this] { PlaySound(btnClickAudio); });
}

void ButtonScaler::OnStart() {
    originScale = GetObject().scale;
}

}  // namespace ui
