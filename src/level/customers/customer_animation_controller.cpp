/*
 * Picks a waiting customer's clip from the share of patience left and changes it between loops.
 * PlayAnimation clears isCompleted and the rig's signal sets it again, so UpdateWaitingAnimation
 * can be called on every frame and still acts only once the current clip has played through.
 */
#include "level/customers/customer_animation_controller.h"

#include "core/audio_controller.h"
#include "engine/random.h"
#include "level/level_sounds.h"

namespace level {
namespace {

namespace clip = customer_clip;

constexpr float CALM_ABOVE = 0.5f, UNEASY_ABOVE = 0.25f;
/// A roll of a hundred above this varies the calm loop.
constexpr int VARIATION_ROLL = 75;

}  // namespace

void CustomerAnimationController::OnCreate() {
    skeleton = GetObject().Add<engine::Rig>("customer", std::to_string(customerId));
    skeleton->onComplete.Connect(*this, [this](const std::string&) { OnAnimationComplete(); });
}

void CustomerAnimationController::PlayAnimation(const std::string& anim) {
    currentAnim = anim;
    isCompleted = false;
    skeleton->Play(anim, true);
}

void CustomerAnimationController::OnAnimationComplete() {
    isCompleted = true;
    // The variation lasts one loop: when it completes, the next calm update finds a clip other
    // than IDLE and goes back to it.
    if (currentAnim == clip::IDLE && engine::Random().Range(0, 100) > VARIATION_ROLL) PlayAnimation(clip::IDLE_VARIATION);
}

void CustomerAnimationController::UpdateWaitingAnimation(float percentTimeRemain) {
    if (!isCompleted) return;
    if (percentTimeRemain > CALM_ABOVE) {
        if (currentAnim != clip::IDLE) PlayAnimation(clip::IDLE);
        return;
    }
    const bool isUneasy = percentTimeRemain > UNEASY_ABOVE;
    const char* mood = isUneasy ? clip::DISCOMFORT : clip::FRUSTRATING;
    // An unchanged mood returns before the voice, so the customer complains once per change and
    // not once per loop.
    if (currentAnim == mood) return;
    Say(isUneasy ? "angry" : "sad");
    PlayAnimation(mood);
}

void CustomerAnimationController::Say(std::string_view mood) const {
    core::PlaySfx(sound::Voice(customerId, mood));
}

}  // namespace level
