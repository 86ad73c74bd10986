/*
 * Shows a pointing hand once the player has gone six seconds of game time without a press. OnPress
 * restarts the wait, allows a new hint and puts the hand away; OnUpdate checks the wait and places
 * the hand.
 */
#include "menu/home/idle_hint.h"

#include "menu/detail/detail_panel_controller.h"
#include "menu/home/main_menu_controller.h"
#include "guidance/overlays/hints.h"

namespace menu {
namespace {

constexpr double IDLE_SECONDS = 6;

}  // namespace

void IdleHint::OnCreate() {
    hand = GetObject().AddChild("idle_hand").Add<guidance::InstructionCanvasController>();
    instructionTime = engine::Time().game;
    engine::GetInput().onAnyPress.Connect(*this, [this](engine::Vec2) { OnPress(); });
}

void IdleHint::OnUpdate() {
    if (!canInstruction || engine::Time().game - instructionTime < IDLE_SECONDS || !WantsIdleHints()) return;
    // Cleared before the tab is checked, so a stretch of idling gets a single try. On another tab,
    // or with no target, nothing more is tried until the next press.
    canInstruction = false;
    if (home.TabIndex() != core::home_tab::INGREDIENTS && home.TabIndex() != core::home_tab::MACHINES) return;
    if (engine::Object* target = home.DetailPanel().IdleHintTarget()) {
        hand->InitUI(target->WorldPosition(), &home.CameraCanvas());
    }
}

void IdleHint::OnPress() {
    instructionTime = engine::Time().game;
    canInstruction = true;
    hand->TurnOff();
}

}  // namespace menu
