/*
 * Builds the loading screen and drives its progress bar. BuildScene puts the canvas and this
 * controller on one root, and OnCreate lays out the art and stores the bar's fill in
 * loadingForground. UpdateLoadingBar needs that reference, so it can run only after OnCreate.
 */
#include "core/loading_scene_controller.h"

#include "ui/kit.h"

namespace core {
namespace {

using namespace engine;

constexpr Vec2 BAR_SIZE{1386, 43.8f};
constexpr float BAR_RIM = 11;
constexpr float FLIP_SECONDS = 0.7f;
constexpr float FADE_SECONDS = 0.35f;
// Shorter than the fade, so the scene may go after 0.25 of its 0.35 seconds.
constexpr float LINGER_SECONDS = 0.25f;

/// Returns the bar's fill.
Object& BuildBar(Object& canvas) {
    Object& frame = canvas.AddChild("loading_bar", {0, -400}, BAR_SIZE + Vec2{BAR_RIM, BAR_RIM} * 2);
    frame.Add<Box>(BoxStyle{Color::Hex(0x6b4032), Color::Hex(0x8a5742), frame.size.y / 2, ui::INK, 5});
    Object& fill = frame.AddChild("loading_fill").Anchored(anchor::LEFT);
    fill.Add<Box>(BoxStyle{Color::Hex(0xb4ea62), Color::Hex(0x55b02e), BAR_SIZE.y / 2});
    return fill;
}

}  // namespace

void LoadingSceneController::BuildScene(Scene& scene) {
    Object& root = scene.AddRoot("loading");
    root.Add<Canvas>(layer::LOADING);
    root.Add<LoadingSceneController>();
}

void LoadingSceneController::OnCreate() {
    ui::Backdrop(GetObject(), "loading/backdrop");
    GetObject().AddChild("loading_blocker").FillParent().Add<Blocker>();
    GetInput().HandleBack(
        *this, [] {}, layer::LOADING);

    ui::Picture(GetObject(), "loading/pan", {60, -108});
    Object& pancake = ui::Picture(GetObject(), "loading/pancake", {-40, -60}).GetObject();
    // Each leg takes half a flip, so the rise and fall together last 0.7 seconds, exactly one full
    // turn.
    Tweens().Move(pancake, {-40, 250}, FLIP_SECONDS / 2).Loops(Tween::FOREVER, Loop::Yoyo).RealTime();
    Tweens().Rotate(pancake, 360, FLIP_SECONDS).Eased(Ease::InOutSine).Loops(Tween::FOREVER).RealTime();
    ui::Label(GetObject(), "loading_caption"_tr, {0, -305}, {900, 90}, ui::Heading(64));

    loadingForground = BuildBar(GetObject());
    UpdateLoadingBar(0);
}

void LoadingSceneController::UpdateLoadingBar(float fillPercent) {
    progress = fillPercent;
    // The argument is a fraction, not a percentage: 1 gives the full 1386 units.
    const float width = fillPercent * BAR_SIZE.x;
    // Moving the centre by half the width keeps the left edge at the rim: at 0.5 the width is 693
    // and the centre sits at 357.5.
    loadingForground->Sized({width, BAR_SIZE.y}).At(BAR_RIM + width / 2, 0).SetActive(width > 0);
}

float LoadingSceneController::FadeOutScene() {
    Tweens().Fade(GetObject(), 0, FADE_SECONDS).Eased(Ease::OutQuad).RealTime();
    return LINGER_SECONDS;
}

}  // namespace core
