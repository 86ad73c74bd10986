/*
 * Gives kitchen objects their sounds, vibration and short movements. TapPulse and HintJump each
 * pass a function of t to ThereAndBack, which tweens it out and back. Both compute the object's
 * state from the origin they are given, never from its present one, so overlapping runs cannot add
 * up.
 */
#include "kitchen/feedback.h"

#include "core/audio_controller.h"

namespace kitchen {

using engine::Ease;
using engine::Vec2;

namespace {

constexpr float PULSE_SCALE = 1.05f;
constexpr Vec2 JUMP = engine::Units(0, 0.32f);
constexpr float JUMP_Z = -2;
constexpr float JUMP_SECONDS = 0.1f;

/// Calls `apply` from 0 up to 1 and back.
void ThereAndBack(engine::Component& owner, float there, float back, const std::function<void(float)>& apply) {
    const engine::Tweener tweens = owner.Tweens();
    tweens.Value(0, 1, there, apply).Eased(Ease::OutQuint).Then(tweens.Value(1, 0, back, apply).Eased(Ease::InQuint));
}

}  // namespace

void PlaySfx(std::string_view clip) {
    core::PlaySfx(std::string(clip));
}

void Vibrate() {
    core::AudioController::Instance().Vibrate();
}

void TapPulse(engine::Component& owner, Vec2 originScale, float swellSeconds, float settleSeconds) {
    ThereAndBack(owner, swellSeconds, settleSeconds, [&object = owner.GetObject(), originScale](float t) {
        // Lerp(1, 1.05, t) makes the object 5% larger at t = 1 and gives originScale at t = 0.
        object.scale = originScale * engine::Lerp(1, PULSE_SCALE, t);
    });
}

void HintJump(engine::Component& owner, RestingPlace origin) {
    ThereAndBack(owner, JUMP_SECONDS, JUMP_SECONDS, [&object = owner.GetObject(), origin](float t) {
        object.position = origin.position + JUMP * t;
        object.z = engine::Lerp(origin.z, JUMP_Z, t);
    });
    Vibrate();
}

}  // namespace kitchen
