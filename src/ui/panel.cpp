/*
 * Opens and closes panels with an animation, and keeps the flags and the pending end of a closing
 * in step.
 */
#include "ui/panel.h"

#include "engine/rig.h"
#include "ui/feedback.h"

namespace ui {

void Panel::Appear() {
    // Otherwise the end of an earlier closing would still come and destroy or hide the reopened
    // panel.
    ending.Kill();
    isOpen = true;
    isClosing = false;
    GetObject().interactable = true;
    GetObject().BringToFront();
    GetObject().SetActive(true);
    GetAnimator().Play("Appear");
    PlaySound(appearSound);
}

void Panel::Disappear(float seconds, Fate fate) {
    // The first call decides the delay and the fate; later ones change neither.
    if (std::exchange(isClosing, true)) return;
    isOpen = false;
    GetObject().interactable = false;
    GetAnimator().Play("Disappear");
    ending = AfterReal(seconds, [this, fate] {
        if (fate == Fate::Destroy) return GetObject().Destroy();
        // A hidden panel is put back in order so that it can appear again.
        isClosing = false;
        GetAnimator().Stop();
        GetObject().interactable = true;
        GetObject().SetActive(false);
    });
}

engine::Animator& Panel::GetAnimator() {
    auto* animator = GetObject().Get<engine::Animator>();
    return animator ? *animator : GetObject().Add<engine::Animator>();
}

}  // namespace ui
