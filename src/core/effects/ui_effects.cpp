/*
 * Drives small visual behaviours, mostly by recomputing a pose or offset from the clock in every
 * frame. The plane controller alone is a state machine: scrolling decides whether it is in view,
 * and its update then steps through a table of timed clips. The upgrade sparkle is a plain
 * function that builds a short-lived object.
 */
#include "core/effects/ui_effects.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/particles.h"
#include "engine/rig.h"
#include "engine/string_tools.h"

namespace core {
namespace {

using engine::Time;

constexpr float BOUNCE_CYCLE = 2, BOUNCE_HEIGHT = 8.05f, BOUNCE_SWELL = 0.05f;
constexpr float NARROWEST_ASPECT = 4.f / 3, WIDEST_ASPECT = 19.f / 9;
constexpr int FRAMES_PER_SECOND = 60;
constexpr float DEGREES_PER_SECOND = 100;

struct PlanePhase {
    const char* clip;
    float seconds;
};
// Played in this order and then from the top again, 24 seconds for a full round.
constexpr std::array<PlanePhase, 3> PLANE_PHASES{{{"idle", 5}, {"on", 12}, {"off", 7}}};
constexpr float PLANE_IN_VIEW_FROM = 0.6f;

}  // namespace

void TextMeshProAnimator::OnUpdate() {
    auto* text = GetObject().Get<engine::Text>();
    if (!text) return;
    // Tags are stripped and the text decoded first, so that there is one offset for each visible
    // character and not for each byte. Neighbours are one radian apart, which makes a wave a
    // little over six letters long.
    text->glyphOffsets.resize(engine::DecodeUtf8(engine::StripTags(text->Get())).size());
    for (std::size_t i = 0; i < text->glyphOffsets.size(); ++i) {
        text->glyphOffsets[i] = waveIntensity * float(std::sin(Time().game * waveSpeed + double(i)));
    }
}

void SpineTextWave::OnUpdate() {
    timer += Time().delta;
    if (timer > BOUNCE_CYCLE) timer = 0;
    // A triangle wave: at 0.25 s lift is 0.5, at 0.5 s it peaks at 1, and at 1 s it is back to 0.
    // Lift is also 0 at the end of the cycle, so resetting the timer there causes no visible jump.
    const float lift = 1 - std::abs(2 * std::fmod(timer, 1.f) - 1);  // up and down once a second
    GetObject().pose.position.y = lift * BOUNCE_HEIGHT;
    GetObject().pose.scale = engine::Vec2{1, 1} * (1 + lift * BOUNCE_SWELL);
}

void CanvasDynamicAdjust::OnStart() {
    if (auto* canvas = GetObject().Get<engine::Canvas>()) {
        // Maps the aspect linearly, with 0 at 4:3 and 1 at 19:9. A 16:9 screen gives (16/9 - 12/9)
        // / (7/9), about 0.57.
        canvas->SetMatch((engine::Screen().Aspect() - NARROWEST_ASPECT) / (WIDEST_ASPECT - NARROWEST_ASPECT));
    }
}

void TargetFPS::OnCreate() {
    Time().targetFrameRate = FRAMES_PER_SECOND;
}

void Rotate::OnUpdate() {
    const float turn = DEGREES_PER_SECOND * (ignoreTimeScale ? Time().realDelta : Time().delta);
    // The remainder keeps the angle below a full turn, so it does not grow and lose float
    // precision over a long session.
    GetObject().rotation = std::fmod(GetObject().rotation + turn, 360.f);
}

void AirPlaneAnimationController::OnScrollValueChange(engine::Vec2 value) {
    isVisible = value.x > PLANE_IN_VIEW_FROM;
    // Every scroll event in view restarts the current phase's clock, so a clip changes only once
    // the map has rested for that phase's full time. Out of view the phase is kept.
    if (isVisible) timeStamp = Time().game;
}

void AirPlaneAnimationController::OnUpdate() {
    if (!isPlanesRuning || !isVisible || Time().game - timeStamp <= PLANE_PHASES[phase].seconds) return;
    phase = (phase + 1) % PLANE_PHASES.size();
    timeStamp = Time().game;
    PlayAnimation(PLANE_PHASES[phase].clip, false);
}

void AirPlaneAnimationController::PlayAnimation(const std::string& anim, bool isLoop) {
    Skeleton().Play(anim, isLoop);
}

void AirPlaneAnimationController::Pause() {
    // Stops only the rig; the phase clock runs on game time and is not touched.
    Skeleton().speed = 0;
}

void AirPlaneAnimationController::Resume() {
    Skeleton().speed = originTimeScale;
}

engine::Rig& AirPlaneAnimationController::Skeleton() const {
    return *engine::Ref(GetObject().GetInChildren<engine::Rig>());
}

engine::Object& SpawnUpgradeEffect(engine::Object& parent, engine::Vec2 at) {
    constexpr float SECONDS = 2.5f;
    engine::Object& effect = parent.AddChild("upgrade_effect", at);
    effect.z = -2;
    effect.Add<engine::Particles>(engine::ParticleStyle{.pictures = {"effects/sparkle"},
                                                        .burst = 10,
                                                        .rate = 9,
                                                        .life = 0.8f,
                                                        .size = 54,
                                                        .endScale = 0.2f,
                                                        .minSpeed = 60,
                                                        .maxSpeed = 170,
                                                        .spread = 110,
                                                        .spin = 120,
                                                        .area = {130, 70}});
    // The object lives 2.5 seconds, so a caller must not hold on to the returned reference for
    // longer.
    effect.Destroy(SECONDS);
    return effect;
}

}  // namespace core
