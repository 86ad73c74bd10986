/*
 * Slides an object to a position, killing the slide before it first.
 */
#include "core/effects/hud_parts.h"

namespace core {

void AnimHideUI::SlideTo(engine::Vec2 position) {
    constexpr float SLIDE_SECONDS = 0.25f;
    slide.Kill();
    slide = Tweens().Move(GetObject(), position, SLIDE_SECONDS).Eased(engine::Ease::InOutBack).RealTime();
}

}  // namespace core
