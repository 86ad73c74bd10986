/*
 * Plays the scene of a piggy bank that has become full: the pig jumps in, swallows gems while the
 * bar fills, celebrates, and flies to its icon. Init builds the stage and starts Play, which runs
 * about 4.9 seconds, calls the callback and destroys the panel.
 */
#include "economy/piggy_bank/full_piggy_bank_panel_controller.h"

#include "core/audio_controller.h"
#include "core/data/data_controller.h"
#include "ui/kit.h"

namespace economy {

using namespace engine;

void FullPiggyBankPanelController::Init(Object& piggyIcon, Action callback) {
    ui::Dim(GetObject());
    stage = BuildPiggyStage(GetObject(), core::Data().PbLevel());
    // The empty handler takes the back key, so it does nothing while the scene plays.
    GetInput().HandleBack(
        *this, [] {}, layer::OVERLAY);
    Start(Play(piggyIcon, std::move(callback)));
}

// The arguments are taken by value because the coroutine goes on after Init has returned.
Sequence FullPiggyBankPanelController::Play(Ref<Object> piggyIcon, Action callback) {
    constexpr float HOP_SECONDS = 0.75f;
    stage.pig->Play("jumpin_x", false);
    co_await Seconds(1.3);
    stage.pig->Play("suckindiamond_x", false);
    co_await Seconds(0.3);
    Sequence filling = FillBar();
    co_await filling;

    stage.confetti->SetActive(true);
    stage.pig->Play("jumpin_loop", false);
    SetActive(stage.bar, false);
    co_await Seconds(1);

    stage.confetti->SetActive(false);
    Object& pig = stage.pig->GetObject();
    Tweens().MoveWorld(pig, piggyIcon->WorldPosition() + Units(0, -0.25f), HOP_SECONDS).Eased(Ease::OutQuint);
    Tweens().Scale(pig, 0.3f, HOP_SECONDS).Eased(Ease::OutQuint);
    co_await Seconds(HOP_SECONDS + 0.25);
    callback();
    GetObject().Destroy();
}

Sequence FullPiggyBankPanelController::FillBar() {
    constexpr int CLINKS = 24;
    SetActive(stage.bar, true);
    // The tween lasts 2 seconds but this sequence only 1.26. The easing has the bar over 99
    // percent full by then, and the rest runs out while it is hidden.
    Tweens().Value(0, 1, 2, [this](float fill) { stage.bar->SetFill(fill); }).Eased(Ease::OutQuint);
    for (int clink = 0; clink < CLINKS; ++clink) {
        core::PlaySfx("tick");
        co_await Seconds(0.04);
    }
    co_await Seconds(0.3);
}

}  // namespace economy
