/*
 * Drives each overlay from OnUpdate: Show stores a prompt, Reveal puts it up once its target is on
 * screen and no other overlay is revealed, and FollowPrompt then aims the view anew on each
 * update. A target that stays away too long ends the overlay through Dismiss. Holds on the clock
 * and the back key are flags of each overlay, and the shared state is given back only when no
 * pending overlay holds it any more.
 */
#include "guidance/overlays/tutorial_overlay.h"

#include <algorithm>

#include "core/ui_controller.h"
#include "engine/rig.h"
#include "level/game_controller.h"

namespace guidance {

using engine::Rect;

namespace {

constexpr float HOLE_MARGIN = 12;
/// How long a target may take to arrive, and how long one that was there may be away, in real seconds.
constexpr double LONGEST_ARRIVAL = 2, LONGEST_ABSENCE = 0.1;

/// Those that have not been dismissed, oldest first.
std::vector<TutorialOverlay*> PendingOverlays() {
    auto overlays = engine::FindAll<TutorialOverlay>();
    std::erase_if(overlays, [](const TutorialOverlay* each) { return each->IsClosing(); });
    return overlays;
}

bool IsOnScreen(const std::optional<Rect>& rect) {
    // The centre decides, so a target that is partly cut off still counts.
    return rect && engine::Screen().Bounds().Contains(rect->Centre());
}

}  // namespace

Locator Locate(engine::Ref<engine::Object> object) {
    // Evaluated at each call, so a moving object is followed, and one that is gone or inactive
    // gives no rectangle.
    return [object] { return object && object->IsActive() ? std::optional(ui::TapRect(*object)) : std::nullopt; };
}

Locator Locate(Rect world) {
    return [world] { return world; };
}

bool TutorialOverlay::IsAnyPending() {
    return !PendingOverlays().empty();
}

void TutorialOverlay::OnCreate() {
    GetObject().Add<engine::Blocker>();
    view = BuildOverlayView(GetObject());
    view.SetShown(false);
    for (const auto& button : {view.okBtn, view.focusBtn}) button->onClick.Connect(*this, [this] { OnClick(); });
}

void TutorialOverlay::Show(Prompt next) {
    prompt = std::move(next);
    isRevealed = false;
    // Restarts the arrival time for the new target. Updating at once lets a prompt whose target is
    // ready replace the last one without a gap.
    lastSeen = engine::Time().real;
    OnUpdate();
}

void TutorialOverlay::OnUpdate() {
    // A panel that was opened on the frame of the freeze restarts the clock when it closes.
    if (holdsTime) engine::Time().scale = 0;
    if (!prompt || IsClosing()) return;

    const double now = engine::Time().real;
    if (!IsItsTurn()) {
        // Waiting behind another overlay does not use up the arrival time.
        lastSeen = now;
    } else if (!prompt->target || IsOnScreen(prompt->target())) {
        lastSeen = now;
        isRevealed ? void(FollowPrompt()) : Reveal();
    } else if (now - lastSeen > (isRevealed ? LONGEST_ABSENCE : LONGEST_ARRIVAL)) {
        Dismiss();
    }
}

bool TutorialOverlay::IsItsTurn() const {
    return isRevealed || std::ranges::none_of(PendingOverlays(), &TutorialOverlay::isRevealed);
}

void TutorialOverlay::Reveal() {
    isRevealed = true;
    GetObject().blocksTaps = true;
    GetObject().z = -1;  // in front of those that are waiting their turn
    view.SetShown(true);
    view.tutorialMessage->Set(prompt->says);
    view.chef->Play(prompt->chefClip, true);
    view.hand->Play(prompt->handClip);
    // FollowPrompt runs first and sets the hand and the buttons that PlaceSpeaker goes by.
    view.PlaceSpeaker(FollowPrompt());
    // An overlay that is already open is on a further step, so it only gives the speaker a nudge
    // instead of appearing again.
    if (IsOpen()) {
        Tweens().Punch(*view.speaker, 0.06f).RealTime();
        ui::PlaySound(appearSound);
    } else {
        Appear();
    }
}

std::vector<Rect> TutorialOverlay::FollowPrompt() {
    std::vector<Rect> holes;
    if (prompt->target) {
        // Read without a test, so the caller must have just found the target, as OnUpdate does.
        holes.push_back(*prompt->target());
        view.Aim(holes.front(), prompt->handOffset);
    } else {
        view.AimAtOk();
    }
    for (const Locator& locate : prompt->lit) {
        // A lit extra that is missing merely gets no hole; only the target's absence can end the
        // overlay.
        if (const auto rect = locate()) holes.push_back(*rect);
    }
    view.mask->Clear();
    for (const Rect& hole : holes) view.mask->Reveal(hole.Grown(HOLE_MARGIN));
    return holes;
}

void TutorialOverlay::Dismiss() {
    // The holds are released before the closing animation, so the game goes on at once.
    Thaw();
    AllowBackKey();
    LetTapsThrough();
    engine::SetActive(view.hand, false);
    engine::SetActive(view.focusBtn, false);
    Disappear();
}

void TutorialOverlay::PopAtOnce() {
    ui::PlaySound(appearSound);
    // Clearing the name keeps Reveal from playing the sound a second time.
    appearSound.clear();
}

void TutorialOverlay::OnDestroy() {
    // Covers an overlay destroyed without Dismiss. After a Dismiss both calls find their flags
    // cleared and do nothing.
    Thaw();
    AllowBackKey();
}

void TutorialOverlay::Freeze() {
    holdsTime = true;
    engine::Time().scale = 0;
}

void TutorialOverlay::Thaw() {
    // The flag is cleared before the others are asked, since this overlay may still be among the
    // pending ones and would count itself as a holder.
    if (!std::exchange(holdsTime, false)) return;
    if (std::ranges::none_of(PendingOverlays(), &TutorialOverlay::holdsTime)) engine::Time().scale = 1;
}

void TutorialOverlay::BlockBackKey() {
    holdsBackKey = true;
    core::UIController::Instance().CanBack = false;
}

void TutorialOverlay::AllowBackKey() {
    if (!std::exchange(holdsBackKey, false)) return;
    if (std::ranges::none_of(PendingOverlays(), &TutorialOverlay::holdsBackKey)) level::GameController::AllowBackKey();
}

}  // namespace guidance
